/*
 * Declares preferences that hold whole numbers and texts in memory, backed by a file. Readers and
 * writers on different threads share the map under one mutex.
 */
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <variant>

#include "platform/files.h"
#include "platform/preferences.h"

namespace Platform::Desktop {

/// One JSON object in the data folder.
class FilePreferences final : public Preferences {
public:
    explicit FilePreferences(Files& files);

    bool Has(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    bool SetInt(const std::string& key, int value) override;
    bool SetString(const std::string& key, const std::string& value) override;
    bool Remove(const std::string& key) override;

private:
    using Value = std::variant<int, std::string>;

    // Gives the fallback also when the key holds the other type.
    template <class T>
    T Get(const std::string& key, const T& fallback) const;
    // Without a value, removes the key. Returns whether the file was written.
    bool Change(const std::string& key, const std::optional<Value>& value);

    // Not owned; must outlive this object.
    Files& _files;
    mutable std::mutex _mutex;
    std::map<std::string, Value> _values;
};

}  // namespace Platform::Desktop
