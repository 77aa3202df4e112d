/*
 * Adds the speed times the frame's game time to the angle on each update.
 */
#include "framework/animation/rotate_animation.h"

namespace Qelta::Game {

void RotateAnimation::Describe(Type<RotateAnimation>& type) {
    type.Field("_speed", &RotateAnimation::_speed);
    type.Field("_resetToDefaultWhenEnable", &RotateAnimation::_resetToDefaultWhenEnable);
}

void RotateAnimation::OnCreate() {
    _defaultLocalEulerAngles = Self().LocalEulerAngles();
}

void RotateAnimation::OnEnable() {
    if (_resetToDefaultWhenEnable) Self().SetLocalEulerAngles(_defaultLocalEulerAngles);
}

void RotateAnimation::OnUpdate() {
    // Wrapped, so that a long spin doesn't lose float precision as the angle grows.
    Self().SetLocalAngle(WrapAngle(Self().LocalAngle() + _speed * Time().Delta()));
}

}  // namespace Qelta::Game
