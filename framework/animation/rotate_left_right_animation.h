#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Swings its object to either side of its first angle, clockwise first.
class RotateLeftRightAnimation final : public Component {
public:
    static void Describe(Type<RotateLeftRightAnimation>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override { _sequence.Kill(); }

    void SwingEndlessly();
    Tween TurnTo(Vec3 angles, float seconds) const;

    float _range = 36;    // degrees to each side
    float _duration = 2;  // seconds from side to side
    Ease _ease = Ease::OutQuad;
    Vec3 _defaultLocalEulerAngles{0};
    Vec3 _minLocalEulerAngles{0};
    Vec3 _maxLocalEulerAngles{0};
    Tween _sequence;
};

}  // namespace Qelta::Game
