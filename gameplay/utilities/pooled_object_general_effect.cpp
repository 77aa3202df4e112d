/*
 * Plays one run of a pooled sprite effect: scale, drift and fade share a single sequence, and its
 * completion hands the object back to the pool. OnEnable ends the sequence of the run before and
 * schedules Play, which sets the scale and the colour afresh because the last run left them at
 * their end values.
 */
#include "gameplay/utilities/pooled_object_general_effect.h"

#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/util/delayed_invoke.h"

namespace Qelta::Template::Organization {

void PooledObject_GeneralEffect::Describe(Type<PooledObject_GeneralEffect>& type) {
    type.Field("_fromScale", &PooledObject_GeneralEffect::_fromScale);
    type.Field("_toScale", &PooledObject_GeneralEffect::_toScale);
    type.Field("_fromColor", &PooledObject_GeneralEffect::_fromColor);
    type.Field("_sprites", &PooledObject_GeneralEffect::_sprites);
    type.Field("_targetOffsetPosition", &PooledObject_GeneralEffect::_targetOffsetPosition);
    type.Field("_duration", &PooledObject_GeneralEffect::_duration);
    type.Requires<SpriteRenderer>();
}

void PooledObject_GeneralEffect::OnCreate() {
    _renderer = Sibling<SpriteRenderer>();
}

// Its pool places it after taking it, so it begins a frame later.
void PooledObject_GeneralEffect::OnEnable() {
    // A sequence left from an earlier use could otherwise still move the object, or return it to
    // the pool in the middle of the new run.
    _sequence.Kill();
    InvokeDelayFrame(*this, 1, [this] { Play(); });
}

void PooledObject_GeneralEffect::Play() {
    Self().SetLocalScale(_fromScale);
    // The last fade took the alpha to 0, so without this a reused object would stay invisible.
    _renderer->SetColor(_fromColor);
    if (!_sprites.empty()) _renderer->SetSprite(Random().Pick(_sprites));
    const float half = _duration / 2;
    // With the default 0.5 seconds, scale and move run from 0 to 0.5 and the fade from 0.25 to
    // 0.5, so all three end together and the object goes back once it has faded out.
    _sequence = Sequence(*this)
                    .Append(Tweens::Scale(Self(), _toScale, _duration))
                    .Join(Tweens::Move(Self(), Self().Position() + _targetOffsetPosition, _duration))
                    .Insert(half, Tweens::Fade(*_renderer, 0, half))
                    .OnComplete(*this, [this] { ReturnToPool(); });
}

}  // namespace Qelta::Template::Organization
