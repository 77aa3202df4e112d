#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <set>

#include "engine/core/scope_guard.h"

namespace Vessa {

/// A map that any thread may use. Changes to one key take turns, and don't hold up the other keys.
template <class Key, class Value>
class VConcurrentDict {
public:
    std::optional<Value> TryGetValue(const Key& key) const {
        const std::scoped_lock lock(_mutex);
        const auto found = _entries.find(key);
        return found == _entries.end() ? std::nullopt : std::optional(found->second);
    }
    bool ContainsKey(const Key& key) const { return TryGetValue(key).has_value(); }
    /// Throws if the key is missing.
    Value operator[](const Key& key) const { return TryGetValue(key).value(); }

    std::map<Key, Value> Snapshot() const {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    /// Replaces the key's optional value with what `compute` makes of it, and returns that. No value removes
    /// the key. `compute` may change other keys, but not this one.
    template <class F>
    std::optional<Value> Compute(const Key& key, F compute) {
        LockKey(key);
        const Engine::ScopeGuard unlock([&] { UnlockKey(key); });
        std::optional<Value> result = compute(TryGetValue(key));

        const std::scoped_lock lock(_mutex);
        if (result) {
            _entries.insert_or_assign(key, *result);
        } else {
            _entries.erase(key);
        }
        return result;
    }

    /// Gives `update` the key's value to change in place, and says whether there was one. `update` must not
    /// use this map. Unlike `Compute`, it copies no key, so a value that is only ever added to costs nothing.
    template <class F>
    bool UpdateIfPresent(const Key& key, F update) {
        std::unique_lock lock(_mutex);
        _keyUnlocked.wait(lock, [&] { return !_lockedKeys.contains(key); });
        const auto found = _entries.find(key);
        if (found == _entries.end()) return false;
        update(found->second);
        return true;
    }

    template <class F>
    Value ComputeIfAbsent(const Key& key, F make) {
        return *Compute(key, [&](const std::optional<Value>& old) { return old ? *old : make(); });
    }

    void Set(const Key& key, Value value) {
        Compute(key, [&](const std::optional<Value>&) { return std::move(value); });
    }

    /// Returns the value that the key had.
    std::optional<Value> Remove(const Key& key) {
        std::optional<Value> removed;
        Compute(key, [&](std::optional<Value> old) {
            removed = std::move(old);
            return std::nullopt;
        });
        return removed;
    }

    void Clear() {
        const std::scoped_lock lock(_mutex);
        _entries.clear();
    }

private:
    void LockKey(const Key& key) {
        std::unique_lock lock(_mutex);
        _keyUnlocked.wait(lock, [&] { return _lockedKeys.insert(key).second; });
    }

    void UnlockKey(const Key& key) {
        const std::scoped_lock lock(_mutex);
        _lockedKeys.erase(key);
        _keyUnlocked.notify_all();
    }

    mutable std::mutex _mutex;
    std::condition_variable _keyUnlocked;
    std::set<Key> _lockedKeys;
    std::map<Key, Value> _entries;
};

}  // namespace Vessa
