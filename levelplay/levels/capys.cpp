/*
 * Plays out the capybaras' acts by pairing animator triggers with tweens and sounds. The walking,
 * flying and path-following ones wait for an operation that Describe registers by name, while the
 * rowing one runs by itself from OnEnable and polls the camera. Sounds that outlast the call that
 * began them are kept in `_audioSource`, so that a later call can stop them.
 */
#include "levelplay/levels/capys.h"

#include "engine/animation/animator.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "framework/audio/sound_so.h"

namespace Assets::Game::Levels {

namespace Common::Scripts {

constexpr double StepsDelay = 0.5;  // seconds of real time

void WalkingCapy::Describe(Type<WalkingCapy>& type) {
    type.Field("animator", &WalkingCapy::animator).Required();
    type.Field("_capyWalkSoundSO", &WalkingCapy::_capyWalkSoundSO);
    type.Operation("Move", &WalkingCapy::Move);
    type.Operation("OnMoveComleted", &WalkingCapy::OnMoveComleted);
}

void WalkingCapy::Move() {
    animator->SetFlag(IsWalk, true);
    animator->SetTrigger(IsMove);
    RunTask(StepSounds());
}

Task<> WalkingCapy::StepSounds() {
    co_await DelayRealtime(StepsDelay);
    // The steps loop, so the playback is kept for OnMoveComleted to stop.
    if (_capyWalkSoundSO) _audioSource = _capyWalkSoundSO->PlaySFX({.loop = true});
}

void WalkingCapy::OnMoveComleted() {
    animator->SetFlag(IsWalk, false);
    // A trigger that the animator hasn't used up yet would otherwise still be set for later.
    animator->ResetTrigger(IsMove);
    _audioSource.Stop();
}

}  // namespace Common::Scripts

namespace FlyingMachine::Scripts {

namespace {
constexpr float TakeOff = 0.5f;  // seconds
constexpr float AcrossSeconds = 3;
constexpr float FirstClimbSeconds = 2;
// This is TakeOff + FirstClimbSeconds, 0.5 + 2: the second climb begins just as the first ends.
// Change one and the others must follow, or two tweens drive y at once. The crossing and the
// second climb then both end at 3.5 seconds.
constexpr float SecondClimbAt = 2.5f;
constexpr float SecondClimbSeconds = 1;
}  // namespace

void Capy::Describe(Type<Capy>& type) {
    type.Name("FlyingMachine.Capy");
    type.Field("_animator", &Capy::_animator).Required();
    type.Field("_targetX", &Capy::_targetX);
    type.Field("_targetY1", &Capy::_targetY1);
    type.Field("_targetY2", &Capy::_targetY2);
    type.Operation("DoAction", &Capy::DoAction);
}

void Capy::DoAction() {
    _animator->SetTrigger(Fly);
    Object& capy = Self();
    Sequence(*this)
        .Insert(TakeOff, Tweens::MoveX(capy, _targetX, AcrossSeconds))
        .Insert(TakeOff, Tweens::MoveY(capy, _targetY1, FirstClimbSeconds))
        .Insert(SecondClimbAt, Tweens::MoveY(capy, _targetY2, SecondClimbSeconds));
}

}  // namespace FlyingMachine::Scripts

namespace SkyGarden::Scripts {

namespace {
constexpr float LegSeconds = 0.5f;
constexpr float AboveThePoint = 1.15f;  // world units
}  // namespace

void Capy::Describe(Type<Capy>& type) {
    type.Name("SkyGarden.Capy");
    type.Field("_movePath", &Capy::_movePath).Required();
    type.Field("_animator", &Capy::_animator).Required();
    type.Operation("StartMove", &Capy::StartMove);
}

// Builds the whole walk at once from where the points are now, so a point that moves later isn't
// followed. Every leg takes the same time whatever its length: three points make 1.5 seconds.
void Capy::StartMove() {
    _animator->SetTrigger(Move);
    Sequence walk(*this);
    for (const Ref<Object>& point : _movePath) {
        if (!point) continue;
        const Vec3 target = point->Position() + Vec3(0, AboveThePoint, 0);
        // Facing is a step of the sequence because Face compares with the position at that moment,
        // which is the end of the previous leg. The x is copied, since `target` is gone by then.
        walk.Call([this, x = target.x] { Face(x); })
            .Append(Tweens::Move(Self(), target, LegSeconds).SetEase(Ease::Linear));
    }
    walk.Call([this] { _animator->SetTrigger(Idle); });
}

// Its right side turns the way it goes.
void Capy::Face(float x) {
    const Vec3 scale = Self().LocalScale();
    // The absolute value keeps the size and drops the old facing: a scale of -2 becomes 2 when
    // going right. An equal x counts as going left.
    const float side = x > Self().Position().x ? 1.f : -1.f;
    Self().SetLocalScale(Vec3(side * std::abs(scale.x), scale.y, scale.z));
}

}  // namespace SkyGarden::Scripts

namespace LoveRoom::Scripts {

void Capy::Describe(Type<Capy>& type) {
    type.Name("LoveRoom.Capy");
    type.Field("_rowingSfx", &Capy::_rowingSfx);
    type.Requires<SpriteRenderer>();
}

void Capy::OnEnable() {
    Run(Watch());
}

void Capy::OnDisable() {
    // Clearing the flag as well lets the next OnEnable see a change and start the sound again.
    if (std::exchange(_isVisible, false)) OnBecameInvisible();
}

// Whether a camera sees it is looked at once a frame, as the drawing would.
Task<> Capy::Watch() {
    for (;;) {
        const Camera* camera = Camera::Main();
        const bool isVisible = camera && camera->View().Overlaps(Sibling<SpriteRenderer>().Bounds());
        // The exchange stores the new state and gives back the old one, so the sound starts or
        // stops only on a change, not on every frame. Without a main camera it counts as unseen.
        if (isVisible != std::exchange(_isVisible, isVisible)) {
            if (isVisible) {
                OnBecameVisible();
            } else {
                OnBecameInvisible();
            }
        }
        co_await NextFrame();
    }
}

void Capy::OnBecameVisible() {
    if (_rowingSfx) _audioSource = _rowingSfx->PlaySFX();
}

void Capy::OnBecameInvisible() {
    _audioSource.Stop();
}

}  // namespace LoveRoom::Scripts

}  // namespace Assets::Game::Levels
