#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Lets its object breathe between two scales. Disabling it doesn't stop that: whoever wants the object
/// still also kills its tweens.
class ScaleAnimation final : public Component {
public:
    static void Describe(Type<ScaleAnimation>& type);

private:
    void OnEnable() override;

    Vec3 _scaleTo{1};
    Vec3 _scaleFrom{0.95f};
    float _duration = 1;  // seconds each way
    Tween _tween;
};

}  // namespace Qelta::Game
