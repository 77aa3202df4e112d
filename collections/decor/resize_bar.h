#pragma once

#include "framework/prelude.h"

namespace Engine {
class Slider;
}

namespace Qelta::Game {

/// The size slider of the selected thing: from `min`, at one end, to `max`, its full size, at the other.
class ResizeBar final : public Component {
public:
    static constexpr float min = 0.4f;
    static constexpr float max = 1.0f;

    static void Describe(Type<ResizeBar>& type);

    /// Moves the knob without raising `onResize`.
    void SetScale(float scale);

    /// With the chosen scale, while the knob moves.
    Event<float> onResize;

private:
    void OnCreate() override;

    Ref<Slider> _bar;
};

}  // namespace Qelta::Game
