#pragma once

#include "framework/prelude.h"

namespace Engine {
class Selectable;
}  // namespace Engine

namespace Qelta::Game {

/// Shifts a part of a control, such as its face, while the control is pressed.
class SelectableAnimation final : public Component {
public:
    static void Describe(Type<SelectableAnimation>& type);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<RectTransform> _targetTransform;
    Vec2 _pressedLocalPosition{0};
    Ref<Selectable> _selectable;
    Vec2 _defaultTargetPosition{0};
};

}  // namespace Qelta::Game
