#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Engine {
class Image;
}

namespace Qelta::Game {

/// Spins an image counter-clockwise in whole turns, and puts it back when it stops.
class RotateCircleAnimation final : public Component {
public:
    static void Describe(Type<RotateCircleAnimation>& type);

    void RotateImage();
    void StopRotation();

private:
    void OnEnable() override { RotateImage(); }
    void OnDisable() override { StopRotation(); }

    Ref<Image> _image;          // left out, the one on the same object
    float _rotateDuration = 2;  // seconds a turn
    Vec3 _initialRotation{0};
    Tween _rotateTween;
};

}  // namespace Qelta::Game
