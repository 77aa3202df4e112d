#pragma once

#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_manager.h"

namespace Orbkit {

/// The save file's top-level object: from save key to the record's text, laid out as parallel lists.
class SaveManager::LoadDictionary {
public:
    static void Describe(Type<LoadDictionary>& type);

    /// Nothing if the text is no such object.
    static std::optional<LoadDictionary> Parse(std::string_view text);

    void Add(const std::string& key, std::string text);
    /// Holds the key and text of each entry, in the memory of those that it held: once its texts have
    /// grown to their size, filling it again allocates nothing.
    template <class Entries, class Key, class Text>
    void Assign(const Entries& entries, Key key, Text text) {
        const size_t count = std::ranges::size(entries);
        _keyValues.resize(count);
        _keys.resize(count);
        _values.resize(count);
        size_t i = 0;
        for (const auto& entry : entries) {
            _keyValues[i] = std::invoke(key, entry);
            _keys[i] = std::invoke(key, entry);
            if (!_values[i]) _values[i].emplace();
            *_values[i] = std::invoke(text, entry);
            ++i;
        }
    }
    /// The text at the key's last position; "" if there is none.
    std::string TextOf(std::string_view key) const;

private:
    std::vector<std::string> _keyValues;  // the keys once more; written, but not used in reading
    std::vector<std::string> _keys;
    std::vector<std::optional<std::string>> _values;
};

}  // namespace Orbkit
