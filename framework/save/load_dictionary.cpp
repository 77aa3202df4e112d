/*
 * Describes the parallel lists for JSON, parses them from text and looks up a record by key,
 * pairing entries by index.
 */
#include "framework/save/load_dictionary.h"

namespace Orbkit {

using LoadDictionary = SaveManager::LoadDictionary;

void LoadDictionary::Describe(Type<LoadDictionary>& type) {
    type.Field("_keyValues", &LoadDictionary::_keyValues);
    type.Field("_keys", &LoadDictionary::_keys);
    type.Field("_values", &LoadDictionary::_values);
}

std::optional<LoadDictionary> LoadDictionary::Parse(std::string_view text) {
    try {
        return FromJsonText<LoadDictionary>(text);
    } catch (const ContentError&) {
        return {};
    }
}

void LoadDictionary::Add(const std::string& key, std::string text) {
    _keyValues.push_back(key);
    _keys.push_back(key);
    _values.emplace_back(std::move(text));
}

std::string LoadDictionary::TextOf(std::string_view key) const {
    // Searching from the back lets the later duplicate win: for keys a, b, a the text at index 2
    // is returned. A null text, or a list of values that is too short, gives an empty string.
    for (size_t i = _keys.size(); i-- > 0;) {
        if (_keys[i] == key) return i < _values.size() ? _values[i].value_or("") : "";
    }
    return "";
}

}  // namespace Orbkit
