#pragma once

#include <vector>

#include "engine/audio/playback.h"
#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Orbkit {
class SoundSO;
}

// The creatures and things that move about the backdrops of levels.
namespace Assets::Game::Levels::Common::Scripts {

using namespace Engine;

/// Hops in from one side, croaks, hops out at the other, and back, in cycles of 18 seconds of game time.
class Frog final : public Component {
public:
    static void Describe(Type<Frog>& type);

private:
    void OnStart() override;
    void OnDisable() override;

    Asset<Orbkit::SoundSO> _frogSO;
    Tween _moveSequence;
};

/// Leaps out of the water at one of its markers every five seconds of real time.
class Dolphin final : public Component {
public:
    static void Describe(Type<Dolphin>& type);

private:
    void OnStart() override;
    void OnDisable() override;
    Task<> Leap();

    std::vector<Ref<Object>> _randomPosition;
    Ref<Object> _goDolphin;
    Asset<Orbkit::SoundSO> _sfx;
    Job _cancellationTokenSource;
};

/// Drifts across between two heights of x, one crossing in `_speed` seconds.
class Planet final : public Component {
public:
    static void Describe(Type<Planet>& type);

private:
    void OnStart() override;

    float _speed = 10;  // seconds a crossing
    float _left = -5;   // world x
    float _right = 5;
};

}  // namespace Assets::Game::Levels::Common::Scripts
