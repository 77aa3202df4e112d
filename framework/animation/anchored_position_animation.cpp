/*
 * Starts an endless tween between the two positions each time the component is enabled.
 */
#include "framework/animation/anchored_position_animation.h"

#include "engine/tween/tweens.h"

namespace Qelta::Game {

void AnchoredPositionAnimation::Describe(Type<AnchoredPositionAnimation>& type) {
    type.Field("_fromPosition", &AnchoredPositionAnimation::_fromPosition);
    type.Field("_toPosition", &AnchoredPositionAnimation::_toPosition);
    type.Field("_duration", &AnchoredPositionAnimation::_duration).Positive();
    type.Field("_loopType", &AnchoredPositionAnimation::_loopType);
    type.Field("_ease", &AnchoredPositionAnimation::_ease);
    type.Requires<RectTransform>();
}

void AnchoredPositionAnimation::OnEnable() {
    // Disabling doesn't end the tween and no handle to it is kept, so the old one is killed
    // through the object; otherwise two could move the same element.
    Tweens::Kill(Self());
    Tweens::AnchoredMove(Self().GetRect(), _toPosition, _duration)
        .From(_fromPosition)
        .SetEase(_ease)
        .SetLoops(Tween::Endless, _loopType);
}

}  // namespace Qelta::Game
