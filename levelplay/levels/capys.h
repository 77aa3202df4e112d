#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/playback.h"
#include "framework/prelude.h"

namespace Engine {
class Animator;
class SpriteRenderer;
}  // namespace Engine

namespace Orbkit {
class SoundSO;
}

// The capybaras that act in levels. Each level has its own; content tells them apart as "SkyGarden.Capy".

namespace Assets::Game::Levels::Common::Scripts {

using namespace Engine;

/// Walks while its level's content says so, to the sound of its steps after half a second of real time.
class WalkingCapy : public Component {
public:
    static void Describe(Type<WalkingCapy>& type);

    static constexpr std::string_view IsWalk = "isWalk";
    static constexpr std::string_view IsMove = "isMove";

private:
    void Move();
    void OnMoveComleted();
    Task<> StepSounds();

    Ref<Animator> animator;
    Asset<Orbkit::SoundSO> _capyWalkSoundSO;
    Playback _audioSource;
};

}  // namespace Assets::Game::Levels::Common::Scripts

namespace Assets::Game::Levels::FlyingMachine::Scripts {

using namespace Engine;

/// Takes off in its flying machine: across, up, and up again.
class Capy final : public Component {
public:
    static constexpr std::string_view Fly = "Fly";

    static void Describe(Type<Capy>& type);

private:
    void DoAction();

    Ref<Animator> _animator;
    float _targetX = 0;   // world units
    float _targetY1 = 0;  // the first climb
    float _targetY2 = 0;  // the second
};

}  // namespace Assets::Game::Levels::FlyingMachine::Scripts

namespace Assets::Game::Levels::CroissantAndDonut::Scripts {

class Capy final : public Common::Scripts::WalkingCapy {
public:
    static void Describe(Engine::Type<Capy>& type) {
        type.Base<WalkingCapy>();
        type.Name("CroissantAndDonut.Capy");
    }
};

}  // namespace Assets::Game::Levels::CroissantAndDonut::Scripts

namespace Assets::Game::Levels::IceRoom::Scripts {

class Capy final : public Common::Scripts::WalkingCapy {
public:
    static void Describe(Engine::Type<Capy>& type) {
        type.Base<WalkingCapy>();
        type.Name("IceRoom.Capy");
    }
};

}  // namespace Assets::Game::Levels::IceRoom::Scripts

namespace Assets::Game::Levels::SkyGarden::Scripts {

using namespace Engine;

/// Walks along a path of points, facing the way it goes, and stands still at the end.
class Capy final : public Component {
public:
    static constexpr std::string_view Move = "Move";
    static constexpr std::string_view Idle = "Idle";

    static void Describe(Type<Capy>& type);

private:
    void StartMove();
    void Face(float x);

    std::vector<Ref<Object>> _movePath;
    Ref<Animator> _animator;
};

}  // namespace Assets::Game::Levels::SkyGarden::Scripts

namespace Assets::Game::Levels::LoveRoom::Scripts {

using namespace Engine;

/// Rows, to the sound of its oars, while a camera sees it.
class Capy final : public Component {
public:
    static void Describe(Type<Capy>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> Watch();
    void OnBecameVisible();
    void OnBecameInvisible();

    Asset<Orbkit::SoundSO> _rowingSfx;
    Playback _audioSource;
    bool _isVisible = false;
};

}  // namespace Assets::Game::Levels::LoveRoom::Scripts
