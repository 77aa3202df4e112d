#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/math.h"

namespace Engine {

/// Whatever a tween can change, as four numbers. A single number stands for all four.
struct TweenValue {
    TweenValue(double number) : numbers(number) {}
    TweenValue(Vec2 vector) : numbers(vector, 0, 0) {}
    TweenValue(Vec3 vector) : numbers(vector, 0) {}
    TweenValue(Color color) : numbers(color.ToVector()) {}
    TweenValue(glm::dvec4 all) : numbers(all) {}

    template <class V>
    V As() const {
        if constexpr (std::is_integral_v<V>) {
            return static_cast<V>(std::llround(numbers.x));
        } else if constexpr (std::is_floating_point_v<V>) {
            return static_cast<V>(numbers.x);
        } else if constexpr (std::is_same_v<V, Color>) {
            return Color::FromVector(numbers);
        } else {
            return V(numbers);
        }
    }

    glm::dvec4 numbers;
};

/// How a tween reads and writes its value. Neither is called once the tween's target is gone.
struct TweenChannel {
    std::function<TweenValue()> get;
    std::function<void(TweenValue)> set;
    bool turnsShortestWay = false;  ///< for angles
};

}  // namespace Engine
