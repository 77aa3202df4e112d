#pragma once

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace Vessa {

/// A first-in-first-out queue that any thread may use. It is short, and allocates only to grow.
template <class T>
class VQueue {
public:
    void Enqueue(T item) {
        const std::scoped_lock lock(_mutex);
        if (_items.size() > _limit) _items.erase(_items.begin());
        _items.push_back(std::move(item));
    }

    std::optional<T> TryDequeue() {
        const std::scoped_lock lock(_mutex);
        if (_items.empty()) return std::nullopt;
        std::optional<T> front = std::move(_items.front());
        _items.erase(_items.begin());
        return front;
    }

    /// Removes the first that equals `item`, if there is one.
    void Remove(const T& item) {
        const std::scoped_lock lock(_mutex);
        const auto found = std::ranges::find(_items, item);
        if (found != _items.end()) _items.erase(found);
    }

    std::vector<T> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _items;
    }

    std::vector<T> TakeAll() {
        const std::scoped_lock lock(_mutex);
        return std::exchange(_items, {});
    }

protected:
    size_t _limit = static_cast<size_t>(-1);

private:
    mutable std::mutex _mutex;
    std::vector<T> _items;
};

/// Drops its oldest item when it is over its limit and gets another, so it holds one more than the limit.
template <class T>
class VLimitQueue final : public VQueue<T> {
public:
    explicit VLimitQueue(size_t limit) { this->_limit = limit; }
};

}  // namespace Vessa
