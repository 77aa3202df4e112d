#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Template::Organization {

class SpriteButton;

/// Makes a drawer of the box beside it: two buttons slide it between two points of the world.
class BoxOpenCloseTweenPosition final : public Component {
public:
    static void Describe(Type<BoxOpenCloseTweenPosition>& type);

    /// One that has shut by itself because it is full stays shut.
    void Open();
    void Close();

private:
    void OnCreate() override;
    void OnEnable() override;

    void Slide(bool isOpen);
    void ShowButton(bool isOpen);

    Vec3 _openPosition{0};
    Vec3 _closePosition{0};
    float _moveDuration = 0.4f;  // seconds
    Ref<SpriteButton> _openButton;
    Ref<SpriteButton> _closeButton;
    bool _autoCloseWhenAllItemDropped = false;
    Tween _tween;
};

}  // namespace Qelta::Template::Organization
