#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// A value whose observers get it when they begin, and then every value that is set, equal or not.
template <class T>
class ReactiveValue {
public:
    T Value() const { return _value; }

    void SetValue(T value) {
        _value = value;
        _onSet.Raise(value);
    }

    /// Observes until the component is next disabled, as a view is when it closes.
    template <class Owner, class F>
    void ObserveWhileEnabled(Owner& owner, F observer) {
        _onSet.WhileEnabled(owner, observer);
        Tell(owner, observer);
    }

    /// Observes until `owner` is destroyed.
    template <class Owner, class F>
    void Observe(Owner& owner, F observer) {
        _onSet.Add(owner, observer);
        Tell(owner, observer);
    }

private:
    template <class Owner, class F>
    void Tell(Owner& owner, F observer) const {
        if constexpr (std::is_member_function_pointer_v<F>) {
            (owner.*observer)(_value);
        } else {
            observer(_value);
        }
    }

    T _value{};
    Event<T> _onSet;
};

}  // namespace Qelta::Game
