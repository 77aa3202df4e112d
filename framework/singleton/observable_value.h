#pragma once

#include <utility>

#include "engine/core/event.h"

namespace Orbkit {

/// Whether putting `value` in the place of `current` is a change. Replacing a null always is.
template <class T>
bool IsChange(const T& current, const T& value) {
    if constexpr (requires { current.Get(); } || requires { *current; }) {
        if (!current) return true;
    }
    return !(current == value);
}

/// A value that tells its listeners when it changes.
template <class T>
class ObservableValue {
public:
    ObservableValue() = default;
    explicit ObservableValue(T initValue) : _value(std::move(initValue)) {}

    const T& Value() const { return _value; }

    void SetValue(T value) {
        if (IsChange(_value, value)) ForceSet(std::move(value));
    }

    /// Raises the event even if nothing changes.
    void ForceSet(T value) {
        _value = value;
        OnValueChanged.Raise(value);
    }

    void SetWithoutNotify(T value) { _value = std::move(value); }

    /// Raised with the value just set. If an earlier listener sets another, `Value` is ahead of it.
    Engine::Event<const T&> OnValueChanged;

private:
    T _value{};
};

}  // namespace Orbkit
