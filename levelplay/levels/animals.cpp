/*
 * Keeps three backdrop objects moving with no input from the level. Each sets itself off in
 * OnStart, the frog and the planet by tweens and the dolphin by a task that never returns. The
 * frog and the dolphin keep a handle, since OnDisable has to end a motion that has no end of its
 * own.
 */
#include "levelplay/levels/animals.h"

#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Assets::Game::Levels::Common::Scripts {
namespace {

constexpr float FrogRest = 5;  // seconds
constexpr float FrogHop = 2;
constexpr float FrogAway = 10;  // world x of each side, off screen
constexpr double DolphinPause = 5;

}  // namespace

void Frog::Describe(Type<Frog>& type) {
    type.Field("_frogSO", &Frog::_frogSO);
}

void Frog::OnStart() {
    const auto croak = [this] {
        if (_frogSO) _frogSO->PlaySFX();
    };
    Object& frog = Self();
    // The croaks fall 7 and 16 seconds into a cycle, both at x 0. The last hop ends off screen, so
    // the cycle starts over out of sight.
    _moveSequence = Sequence(*this)
                        .Wait(FrogRest)
                        .Append(Tweens::MoveX(frog, 0, FrogHop).SetEase(Ease::OutCubic))
                        .Call(croak)
                        .Append(Tweens::MoveX(frog, -FrogAway, FrogHop).SetEase(Ease::InCubic))
                        .Wait(FrogRest)
                        .Append(Tweens::MoveX(frog, 0, FrogHop).SetEase(Ease::OutCubic))
                        .Call(croak)
                        .Append(Tweens::MoveX(frog, FrogAway, FrogHop).SetEase(Ease::InCubic))
                        .SetLoops(Tween::Endless, LoopType::Restart);
}

void Frog::OnDisable() {
    _moveSequence.Kill();
}

void Dolphin::Describe(Type<Dolphin>& type) {
    type.Field("_randomPosition", &Dolphin::_randomPosition).Required();
    type.Field("_goDolphin", &Dolphin::_goDolphin).Required();
    type.Field("_sfx", &Dolphin::_sfx);
    type.Rule("_randomPosition", "needs a marker",
              [](const Dolphin& dolphin) { return !dolphin._randomPosition.empty(); });
}

void Dolphin::OnStart() {
    _cancellationTokenSource = RunTask(Leap());
}

Task<> Dolphin::Leap() {
    for (;;) {
        if (_sfx) _sfx->PlaySFX();
        const Ref<Object>& marker = Random().Pick(_randomPosition);
        // An empty marker leaves the dolphin where it was, though the sound has already played.
        if (marker) _goDolphin->SetPosition(marker->Position());
        co_await DelayRealtime(DolphinPause);
    }
}

void Dolphin::OnDisable() {
    _cancellationTokenSource.Cancel();
}

void Planet::Describe(Type<Planet>& type) {
    type.Field("_speed", &Planet::_speed).Positive();
    type.Field("_left", &Planet::_left);
    type.Field("_right", &Planet::_right);
    type.Rule("_right", "must lie right of _left",
              [](const Planet& planet) { return planet._right > planet._left; });
}

void Planet::OnStart() {
    Object& planet = Self();
    // The first drift gets only its share of a crossing: from x 0, between -5 and 5 at 10 seconds,
    // it takes 10 * 5 / 10 = 5. A start beyond `_right` gives a negative time, which the floor of
    // 0 catches below.
    const float first = _speed * (_right - planet.Position().x) / (_right - _left);
    Sequence(*this).Append(Tweens::MoveX(planet, _right, std::max(first, 0.f))).Call([this, &planet] {
        Tweens::MoveX(planet, _left, _speed).SetLoops(Tween::Endless, LoopType::BackAndForth);
    });
}

}  // namespace Assets::Game::Levels::Common::Scripts
