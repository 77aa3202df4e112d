#pragma once

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/singleton/observable_value.h"

namespace Orbkit {

/// A list that tells its listeners of each change. An index outside it throws `std::out_of_range`.
template <class T>
class ObservableList {
public:
    using List = std::vector<T>;

    ObservableList() = default;
    /// Shares the list with the caller.
    explicit ObservableList(std::shared_ptr<List> initList) : _list(std::move(initList)) {}

    const List& ReadOnlyList() const { return *_list; }
    typename List::const_reference operator[](int index) const { return _list->at(index); }
    int Count() const { return static_cast<int>(_list->size()); }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    /// -1 when it is absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(_list->begin(), _list->end(), item);
        return found == _list->end() ? -1 : static_cast<int>(found - _list->begin());
    }

    void ForEach(Engine::FunctionRef<void(const T&)> action) const {
        for (int i = 0; i < Count(); ++i) action((*this)[i]);
    }

    void Set(int index, T value) {
        if (!IsChange<T>((*this)[index], value)) return;
        (*_list)[index] = value;
        Notify({std::move(value)});
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void AddRange(List collection) { InsertRange(Count(), std::move(collection)); }
    void Insert(int index, T item) { InsertRange(index, {std::move(item)}); }

    void InsertRange(int index, List collection) {
        _list->insert(StartOfRange(index, 0), collection.begin(), collection.end());
        Notify(collection);
    }

    /// Removes the first equal item. The event is raised even if there is none.
    void Remmove(T item) {
        Erase(item);
        Notify({std::move(item)});
    }

    void RemoveAt(int index) { RemoveRange(index, 1); }
    void Clear() { RemoveRange(0, Count()); }

    void RemoveRange(int index, int count) {
        const auto first = StartOfRange(index, count);
        const List removed(first, first + count);
        _list->erase(first, first + count);
        Notify(removed);
    }

    void RemoveAll(Engine::FunctionRef<bool(const T&)> predicate) {
        List removed;
        for (const T& item : List(*_list)) {
            if (!predicate(item)) continue;
            Erase(item);
            removed.push_back(item);
        }
        Notify(removed);
    }

    /// The items concerned are the old list.
    void ForceSetList(std::shared_ptr<List> list) { Notify(*std::exchange(_list, std::move(list))); }
    void SetListWithoutNotify(std::shared_ptr<List> list) { _list = std::move(list); }

    /// Raised after a change, with the whole list and the items concerned.
    Engine::Event<const List&, const List&> OnListChanged;

private:
    typename List::iterator StartOfRange(int index, int count) {
        if (index < 0 || count < 0 || count > Count() - index) throw std::out_of_range("outside the list");
        return _list->begin() + index;
    }

    void Erase(const T& item) {
        if (const int index = IndexOf(item); index >= 0) _list->erase(_list->begin() + index);
    }

    void Notify(const List& concerned) const {
        const std::shared_ptr<const List> whole = _list;  // a listener may replace it
        OnListChanged.Raise(*whole, concerned);
    }

    std::shared_ptr<List> _list = std::make_shared<List>();
};

}  // namespace Orbkit
