/*
 * Swings in two stages: one turn from the middle to the lower side, then an endless loop between
 * both sides. Completing the first starts the second, and `_sequence` holds the current stage so
 * that disabling can kill either.
 */
#include "framework/animation/rotate_left_right_animation.h"

#include "engine/tween/tweens.h"

namespace Qelta::Game {

void RotateLeftRightAnimation::Describe(Type<RotateLeftRightAnimation>& type) {
    type.Field("_range", &RotateLeftRightAnimation::_range);
    type.Field("_duration", &RotateLeftRightAnimation::_duration).Positive();
    type.Field("_ease", &RotateLeftRightAnimation::_ease);
}

void RotateLeftRightAnimation::OnCreate() {
    _defaultLocalEulerAngles = Self().LocalEulerAngles();
    // With a range of 36 and a first angle of 10, the sides are -26 and 46.
    _minLocalEulerAngles = _defaultLocalEulerAngles - Vec3(0, 0, _range);
    _maxLocalEulerAngles = _defaultLocalEulerAngles + Vec3(0, 0, _range);
}

void RotateLeftRightAnimation::OnEnable() {
    Self().SetLocalEulerAngles(_defaultLocalEulerAngles);
    // The first turn covers half a swing, 36 degrees out of 72, so it gets half the time.
    _sequence = Sequence(*this)
                    .Append(TurnTo(_minLocalEulerAngles, _duration / 2))
                    .OnComplete(*this, &RotateLeftRightAnimation::SwingEndlessly);
}

void RotateLeftRightAnimation::SwingEndlessly() {
    _sequence = Sequence(*this)
                    .Append(TurnTo(_maxLocalEulerAngles, _duration))
                    .Append(TurnTo(_minLocalEulerAngles, _duration))
                    .SetLoops(Tween::Endless);
}

// Not the shortest way: a wide swing would go round the back.
Tween RotateLeftRightAnimation::TurnTo(Vec3 angles, float seconds) const {
    return Tweens::LocalRotate(Self(), angles, seconds, RotateMode::Beyond360).SetEase(_ease);
}

}  // namespace Qelta::Game
