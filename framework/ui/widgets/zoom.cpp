/*
 * Starts a tween on enabling and hands its values to the assigned actions.
 */
#include "framework/ui/widgets/zoom.h"

#include "engine/tween/tweens.h"

namespace Qelta::Game {

void Zoom::Describe(Type<Zoom>& type) {
    type.Field("onZoom", &Zoom::onZoom);
    type.Field("_from", &Zoom::_from);
    type.Field("_to", &Zoom::_to);
    type.Field("_duration", &Zoom::_duration);
}

void Zoom::OnEnable() {
    // A tween left from an earlier enabling would feed the actions alongside the new one.
    _tween.Kill();
    _tween = Tweens::Value(*this, _from, _to, _duration, [this](float value) { onZoom.Invoke(value); });
}

}  // namespace Qelta::Game
