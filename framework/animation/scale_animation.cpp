/*
 * Starts an endless tween between the two scales on enabling.
 */
#include "framework/animation/scale_animation.h"

#include "engine/tween/tweens.h"

namespace Qelta::Game {

void ScaleAnimation::Describe(Type<ScaleAnimation>& type) {
    type.Field("_scaleTo", &ScaleAnimation::_scaleTo);
    type.Field("_scaleFrom", &ScaleAnimation::_scaleFrom);
    type.Field("_duration", &ScaleAnimation::_duration).Positive();
}

void ScaleAnimation::OnEnable() {
    // The tween from the last enable may still be running, and without this both would set the
    // scale.
    _tween.Kill();
    _tween = Tweens::Scale(Self(), _scaleTo, _duration)
                 .From(_scaleFrom)
                 .SetEase(Ease::Linear)
                 .SetLoops(Tween::Endless, LoopType::BackAndForth);
}

}  // namespace Qelta::Game
