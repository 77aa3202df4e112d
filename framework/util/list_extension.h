/*
 * Checks for null, empty and out-of-range access, and random picks built on them that draw from
 * the engine's generator.
 */
#pragma once

#include <iterator>
#include <stdexcept>
#include <utility>

#include "engine/world/random.h"

namespace Orbkit {
inline namespace IListExtension {

template <class List>
bool IsNull(const List* list) {
    return list == nullptr;
}

template <class List>
bool IsEmpty(const List& list) {
    return std::empty(list);
}

template <class List>
bool IsNullOrEmpty(const List* list) {
    return IsNull(list) || IsEmpty(*list);
}

template <class List>
bool IsIndexOutOfList(const List& list, int index) {
    // For three items, 0 to 2 are inside and 3 is already out.
    return index < 0 || index >= std::ssize(list);
}

template <class List>
void Swap(List& list, int i, int j) {
    using std::swap;
    // `at` throws on a bad index before anything is swapped, and the unqualified call lets a
    // type's own `swap` be chosen.
    swap(list.at(i), list.at(j));
}

/// Throws `std::out_of_range` if the list is empty.
template <class List>
auto RandomItem(const List& list) {
    if (IsEmpty(list)) throw std::out_of_range("Cannot select a random item from an empty list");
    return Engine::Random().Pick(list);
}

/// Throws `std::out_of_range` if the list is empty.
template <class List>
auto RemoveRandom(List& list) {
    if (IsEmpty(list)) throw std::out_of_range("Cannot remove a random item from an empty list");
    // The list's size is the bound that `Int` must leave out, or `place` could be the end.
    const auto place = list.begin() + Engine::Random().Int(0, static_cast<int>(list.size()));
    // Moved out first because the erase destroys the element. The items behind it move up, so the
    // rest keep their order.
    typename List::value_type item = std::move(*place);
    list.erase(place);
    return item;
}

template <class List>
void Shuffle(List& list) {
    const int count = static_cast<int>(list.size());
    // A Fisher-Yates shuffle: each place draws from itself and those after it. Drawing from the
    // whole list each time would favour some orders.
    for (int i = 0; i < count; ++i) Swap(list, i, Engine::Random().Int(i, count));
}

}  // namespace IListExtension
}  // namespace Orbkit
