#pragma once

#include <string>

namespace Platform {

/// Small values by key, which outlive the run. A change is stored at once. Any thread may call.
/// A key that is missing, or holds the other kind of value, reads as the fallback.
class Preferences {
public:
    virtual ~Preferences() = default;

    virtual bool Has(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = {}) const = 0;

    // These return false, with a warning in the log, if the change will be lost when the app ends.

    virtual bool SetInt(const std::string& key, int value) = 0;
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    virtual bool Remove(const std::string& key) = 0;
};

}  // namespace Platform
