/*
 * Blends four numbers from a start, either given beforehand or read from the channel when the
 * tween begins, to an end that a relative tween shifts by that start.
 */
#include "engine/tween/value_tween.h"

namespace Engine {

ValueTween::ValueTween(Handle target, TweenChannel channel, TweenValue to, float seconds)
    : TweenState(target, seconds), _channel(std::move(channel)), _to(to.numbers) {}

void ValueTween::StartFrom(TweenValue start) {
    _from = start.numbers;
    if (Target()) _channel.set(start);
}

void ValueTween::Begin() {
    if (!_from) _from = _channel.get().numbers;
    if (_isRelative) {
        _to += *_from;
    } else if (_channel.turnsShortestWay) {
        const Vec4 from = *_from;
        const Vec4 to = _to;
        // Moves the start, not the end: 350 to 10 becomes -10 to 10, so the tween lands on the
        // very number asked for.
        for (int axis = 0; axis < 3; ++axis) (*_from)[axis] = to[axis] - DeltaAngle(from[axis], to[axis]);
    }
}

void ValueTween::Show(double progress, int64_t laps) {
    // Laps carry on past the end: from 0 to 10, two laps and a progress of 0.5 show 25.
    _channel.set(glm::mix(*_from, _to, progress + static_cast<double>(laps)));
}

}  // namespace Engine
