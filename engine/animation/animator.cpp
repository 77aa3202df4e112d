/*
 * Plays an animator's states. In a frame in which time passes, Animate looks for a transition,
 * moves the time on, shows the pose and calls the cues that have been reached. Triggers, flags and
 * numbers are all integers in _values, at the index that conditions use. An action called by a cue
 * may play another state or disable the animator, so Enter and OnDisable raise _visit, by which
 * ShowAndCall notices that its state was left.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/pose.h"
#include "engine/core/log.h"
#include "engine/world/clock.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

/// Keeps rounding from costing a frame.
constexpr float Slack = 1e-4f;

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    type.Field("states", &Animator::_states).Required();
    type.Field("start", &Animator::_start);
    type.Field("realTime", &Animator::_isRealTime);
    type.Rule("start", "there is no such state", [](const Animator& animator) {
        return animator._start.empty() || animator.FindClip(animator._start);
    });
    type.Operation("Play", &Animator::PlayNamed);
    type.Operation("SetTrigger", &Animator::SetTriggerNamed);
    type.Operation("ResetTrigger", &Animator::ResetTriggerNamed);
    type.Operation("RaiseFlag", &Animator::RaiseFlag);
    type.Operation("LowerFlag", &Animator::LowerFlag);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::ForEachSprite(FunctionRef<void(const Sprite&)> visit) const {
    for (const AnimationClip& clip : Clips()) {
        for (const AnimationClip::Track& track : clip.tracks) {
            // The keys' values carry no type of their own, so the cast below holds only for
            // channels whose field is a sprite.
            if (*_states.channels[track.channel].field->type->id != typeid(Asset<Sprite>)) continue;
            for (const AnimationClip::Key& key : track.keys) {
                if (const auto& sprite = *static_cast<const Asset<Sprite>*>(key.value.get())) visit(*sprite);
            }
        }
    }
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(Clips(), name, &AnimationClip::name);
    return found == Clips().end() ? nullptr : &*found;
}

void Animator::Play(std::string_view state) {
    const AnimationClip* clip = FindClip(state);
    if (!clip) return Log::Error("{}: there is no state {}", Path(), state);
    // A disabled animator may have no pose yet, so the state is kept for OnEnable, which prefers
    // it to the start state.
    if (!IsActiveAndEnabled()) {
        _awaited = clip;
        return;
    }
    Enter(*clip, true);
    _pose->Show(0, _blendLeft > 0 ? 0 : 1);
}

void Animator::Set(std::string_view name, AnimatorParameter::Kind kind, int value) {
    const auto found = std::ranges::find(Parameters(), name, &AnimatorParameter::name);
    if (found == Parameters().end() || found->kind != kind)
        return Log::Error("{}: no transition asks for a parameter {} of that kind", Path(), name);
    // Parameters can be set before the first OnEnable, when the list has no size yet.
    _values.resize(Parameters().size());
    _values[static_cast<size_t>(found - Parameters().begin())] = value;
}

bool Animator::IsTrigger(size_t parameter) const {
    return Parameters()[parameter].kind == AnimatorParameter::Kind::Trigger;
}

void Animator::OnEnable() {
    if (_states.empty()) return;
    if (!_pose) _pose = std::make_unique<Pose>(_states);
    _values.resize(Parameters().size());
    World::Current().On(Phase::Animation).WhileEnabled(*this, &Animator::Animate);

    const AnimationClip* first = _awaited ? std::exchange(_awaited, nullptr) : FindClip(_start);
    Enter(first ? *first : Clips().front(), false);
    _pose->Show(0, 1);
}

void Animator::OnDisable() {
    ++_visit;
    for (size_t i = 0; i < _values.size(); ++i) {
        // A pending trigger is dropped, while flags and numbers keep their values until the
        // animator is enabled again.
        if (IsTrigger(i)) _values[i] = 0;
    }
}

void Animator::Animate() {
    const float seconds = _isRealTime ? Time().RealDelta() : Time().Delta();
    // While time stands still no transition is taken either, so a trigger set meanwhile waits.
    if (seconds == 0) return;
    TakeTransition();
    Advance(seconds);
}

void Animator::Enter(const AnimationClip& clip, bool blends) {
    ++_visit;
    _clip = &clip;
    _time = 0;
    _blendLeft = blends ? clip.blend : 0;
    _nextCue = 0;
    _isFinished = false;
    _pose->Begin(clip);
}

void Animator::TakeTransition() {
    const auto isTaken = [this](const AnimatorTransition& transition) { return TryTransition(transition); };
    // The search ends at the first transition taken, so those from any state go before the clip's
    // own, and earlier ones before later ones.
    if (!std::ranges::any_of(_states.graph->fromAnyState, isTaken))
        std::ranges::any_of(_clip->transitions, isTaken);
}

bool Animator::TryTransition(const AnimatorTransition& transition) {
    bool hasTrigger = false;
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        if (!condition.Holds(_values[condition.parameter])) return false;
        hasTrigger = hasTrigger || IsTrigger(condition.parameter);
    }
    // A flag that stays set would start its state over in every frame.
    const AnimationClip& to = Clips()[transition.to];
    if (&to == _clip && !hasTrigger) return false;

    // Triggers are used up only now, so one isn't lost to a transition whose other conditions
    // fail.
    for (const AnimatorTransition::Condition& condition : transition.conditions) {
        if (IsTrigger(condition.parameter)) _values[condition.parameter] = 0;
    }
    Enter(to, true);
    return true;
}

void Animator::Advance(float seconds) {
    // A finished state still has to be shown until its blend has run out.
    if (_isFinished && _blendLeft == 0) return;
    _blendLeft = std::max(_blendLeft - seconds, 0.f);
    const float beyond = _time + seconds - _clip->length;
    // With a length of 1, a time of 0.9 and a step of 0.09995, beyond is -0.00005, which already
    // counts as the end.
    const bool isAtEnd = beyond > -Slack;
    _time = isAtEnd ? _clip->length : _time + seconds;
    if (!ShowAndCall() || !isAtEnd) return;

    if (_clip->next) {
        Enter(Clips()[*_clip->next], true);
        // Asked right away, so that a transition whose conditions already hold is taken before the
        // following state is shown.
        TakeTransition();
    } else if (_clip->loops && _clip->length > 0) {
        // Time past the end carries over: at length 2, going from 1.9 by 0.3 starts the next loop
        // at 0.2. An end reached early through Slack starts it at 0.
        _time = std::fmod(std::max(beyond, 0.f), _clip->length);
        _nextCue = 0;
    } else {
        _isFinished = true;
        return;
    }
    ShowAndCall();
}

bool Animator::ShowAndCall() {
    const unsigned visit = _visit;
    // The weight grows as the blend runs out: with 0.1 left of 0.4 it is 0.75.
    _pose->Show(_time, _blendLeft > 0 ? 1 - _blendLeft / _clip->blend : 1);
    while (_visit == visit && _nextCue < _clip->cues.size() && _clip->cues[_nextCue].time <= _time + Slack) {
        // The index moves on before the call, because the action may enter a state, and that sets
        // it back to 0.
        _states.actions[_clip->cues[_nextCue++].actions].Invoke();
    }
    return _visit == visit;
}

}  // namespace Engine
