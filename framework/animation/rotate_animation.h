#pragma once

#include "framework/prelude.h"

namespace Qelta::Game {

/// Spins its object at a steady speed.
class RotateAnimation final : public Component {
public:
    static void Describe(Type<RotateAnimation>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

    float _speed = -36;  // degrees a second; below zero it turns clockwise
    bool _resetToDefaultWhenEnable = false;
    Vec3 _defaultLocalEulerAngles{0};
};

}  // namespace Qelta::Game
