#pragma once

#include <cstddef>
#include <source_location>
#include <type_traits>

#include "engine/core/tracked.h"

namespace Engine {

/// Throws `std::logic_error`, naming the function and with it the type that was missing.
[[noreturn]] void ThrowEmpty(std::source_location where = std::source_location::current());

/// A weak reference that reads as empty once its target is destroyed; using an empty one throws.
/// `T` is a `Tracked`, or an interface that a `Tracked` implements.
///
/// Keep a `Ref` across frames and waits. Within a frame a plain pointer or reference is safe, because
/// objects and components are only freed at its end.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(U* target) : _target(target) {
        if (const auto* tracked = dynamic_cast<const Tracked*>(target)) _handle = tracked->GetHandle();
    }

    template <class U>
        requires std::is_polymorphic_v<U> && std::is_convertible_v<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : _handle(other.GetHandle()), _target(other.Get()) {}

    T* Get() const { return _handle ? _target : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_handle) ThrowEmpty();
        return *_target;
    }
    explicit operator bool() const { return static_cast<bool>(_handle); }

    Handle GetHandle() const { return _handle; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    Handle _handle;
    T* _target = nullptr;
};

template <class T>
    requires std::is_polymorphic_v<T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
