#pragma once

#include <optional>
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
    /// The text at the key's last position; "" if there is none.
    std::string TextOf(std::string_view key) const;

private:
    std::vector<std::string> _keyValues;  // the keys once more; written, but not used in reading
    std::vector<std::string> _keys;
    std::vector<std::optional<std::string>> _values;
};

}  // namespace Orbkit
