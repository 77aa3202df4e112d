#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/content/codec.h"

/// The members of a described enumeration. Of two names for one number, a map keeps the first.
namespace Orbkit::EnumHelper {

/// Ascending, with the negative numbers last.
struct ByUnsignedBits {
    bool operator()(int a, int b) const { return static_cast<unsigned>(a) < static_cast<unsigned>(b); }
};

template <class E>
std::map<int, std::string, ByUnsignedBits> ConvertToDictionaryKeyInt() {
    std::map<int, std::string, ByUnsignedBits> names;
    for (const auto& [name, value] : Engine::EnumeratorsOf<E>()) names.emplace(value, name);
    return names;
}

template <class E>
std::map<std::string, int> ConvertToDictionaryKeyString() {
    std::map<std::string, int> values;
    for (const auto& [value, name] : ConvertToDictionaryKeyInt<E>()) values.emplace(name, value);
    return values;
}

template <class E>
std::vector<int> ConvertToListInt() {
    std::vector<int> values;
    for (const Engine::Enumerator& member : Engine::EnumeratorsOf<E>()) values.push_back(member.value);
    std::sort(values.begin(), values.end(), ByUnsignedBits());
    return values;
}

}  // namespace Orbkit::EnumHelper
