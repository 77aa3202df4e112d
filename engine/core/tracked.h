#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

class Tracked;

/// Names a `Tracked` by slot and generation. Generations only count up, so a handle that has expired
/// stays expired, also in a later `World`. Main thread only.
class Handle {
public:
    static Handle Acquire(Tracked& target);
    /// Expires this handle and all its copies.
    void Release();

    Tracked* Resolve() const {
        return _slot < _slots.size() && _slots[_slot].generation == _generation ? _slots[_slot].target
                                                                                : nullptr;
    }
    explicit operator bool() const { return Resolve() != nullptr; }
    bool operator==(const Handle&) const = default;

private:
    struct Slot {
        Tracked* target;
        uint32_t generation;
    };
    static std::vector<Slot> _slots;
    static std::vector<uint32_t> _freeSlots;

    uint32_t _slot = 0;
    uint32_t _generation = 0;  // no slot has generation 0
};

/// Whatever a `Ref` can point at, and whatever can own a listener or a callback.
class Tracked {
public:
    Tracked() : _handle(Handle::Acquire(*this)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    Handle GetHandle() const { return _handle; }

    /// How the log names this thing.
    virtual std::string Path() const;

protected:
    /// Empties every reference to this thing ahead of its destructor.
    void Expire() { _handle.Release(); }

private:
    Handle _handle;
};

/// Logs the exception that is being handled, under its owner's path.
void LogCurrentException(Handle owner) noexcept;

/// Runs a callback so that an exception is logged and goes no further.
template <class F>
void Guarded(Handle owner, F&& callback) noexcept {
    try {
        callback();
    } catch (...) {
        LogCurrentException(owner);
    }
}

/// Wraps a callback so that it does nothing once its owner is gone.
template <class F>
auto WhileAlive(const Tracked& owner, F callback) {
    return [handle = owner.GetHandle(), callback = std::move(callback)](auto&&... args) mutable {
        if (handle) Guarded(handle, [&] { callback(std::forward<decltype(args)>(args)...); });
    };
}

}  // namespace Engine
