#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace Engine {

/// The screen that the game sees, in logical pixels with y up, whatever the window's size.
class LogicalScreen {
public:
    static constexpr float Width = 1080;
    static constexpr float MinHeight = 1920;
    static constexpr float MaxHeight = 2400;

    Vec2 Size() const { return {Width, _height}; }
    Rect Bounds() const { return {Vec2(0), Size()}; }
    /// The part that no notch or system bar covers.
    Rect SafeArea() const { return {{0, _bottomInset}, {Width, _height - _topInset}}; }

    /// The height is kept within its limits.
    void Resize(float height, float topInset = 0, float bottomInset = 0);

    Event<> OnResized;

private:
    float _height = MinHeight;
    float _topInset = 0;
    float _bottomInset = 0;
};

LogicalScreen& Screen();

}  // namespace Engine
