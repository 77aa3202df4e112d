/*
 * Searches maps by value instead of by key, walking the entries with `==` and copying out the
 * keys, so the time grows with the map's size.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/util/list_extension.h"

namespace Orbkit {
inline namespace DictionaryExtension {

using IListExtension::IsNullOrEmpty;

/// The key of the first entry that holds `value`.
template <class Map>
std::optional<typename Map::key_type> TryGetKeyByValue(const Map& dictionary,
                                                       const typename Map::mapped_type& value) {
    for (const auto& [key, held] : dictionary) {
        // Where several keys hold the value, the map's own order decides, which a hash map leaves
        // unspecified.
        if (held == value) return key;
    }
    return {};
}

// The keys come in the map's iteration order; no match gives an empty vector.
template <class Map>
std::vector<typename Map::key_type> GetKeysByValue(const Map& dictionary,
                                                   const typename Map::mapped_type& value) {
    std::vector<typename Map::key_type> keys;
    for (const auto& [key, held] : dictionary) {
        if (held == value) keys.push_back(key);
    }
    return keys;
}

}  // namespace DictionaryExtension
}  // namespace Orbkit
