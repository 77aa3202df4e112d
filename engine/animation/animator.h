#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/animation/animation_states.h"
#include "engine/core/function_ref.h"
#include "engine/scene/component.h"

namespace Engine {

class Pose;
class Sprite;

/// Plays keyed clips on any fields of the objects around it, one state at a time. Each time it is enabled
/// it begins anew, in its first state; flags and integers keep their values.
///
/// Its parameters are those that its transitions ask about. Naming any other, or a state that it doesn't
/// have, is an error in the log.
class Animator final : public Component {
public:
    static void Describe(Type<Animator>& type);

    Animator();
    ~Animator() override;

    /// Shows the state from its start, at once; while the animator isn't enabled, as soon as it is.
    void Play(std::string_view state);

    /// It stays set until a transition uses it or the animator is disabled.
    void SetTrigger(std::string_view name) { Set(name, AnimatorParameter::Kind::Trigger, 1); }
    void ResetTrigger(std::string_view name) { Set(name, AnimatorParameter::Kind::Trigger, 0); }
    void SetFlag(std::string_view name, bool isSet) { Set(name, AnimatorParameter::Kind::Flag, isSet); }
    void SetInteger(std::string_view name, int value) { Set(name, AnimatorParameter::Kind::Integer, value); }

    /// Empty before it was first enabled.
    std::string_view CurrentState() const { return _clip ? _clip->name : std::string_view(); }
    /// Whether a state that doesn't loop has played to its end.
    bool IsFinished() const { return _isFinished; }

    std::span<const AnimationClip> Clips() const { return _states.graph->clips; }
    const AnimationClip* FindClip(std::string_view name) const;
    std::span<const AnimatorParameter> Parameters() const { return _states.graph->parameters; }
    /// Each picture that a state shows on some field, in its keys, as often as it is keyed.
    void ForEachSprite(FunctionRef<void(const Sprite&)> visit) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    // For action lists, which pass one text.
    void PlayNamed(const std::string& state) { Play(state); }
    void SetTriggerNamed(const std::string& name) { SetTrigger(name); }
    void ResetTriggerNamed(const std::string& name) { ResetTrigger(name); }
    void RaiseFlag(const std::string& name) { SetFlag(name, true); }
    void LowerFlag(const std::string& name) { SetFlag(name, false); }

    void Set(std::string_view name, AnimatorParameter::Kind kind, int value);
    bool IsTrigger(size_t parameter) const;

    void Animate();
    void Enter(const AnimationClip& clip, bool blends);
    void TakeTransition();
    bool TryTransition(const AnimatorTransition& transition);
    void Advance(float seconds);
    /// Shows the current time and makes the calls that are due. False if that has led out of the state.
    bool ShowAndCall();

    AnimationStates _states;
    std::string _start;  // empty for the first state
    bool _isRealTime = false;

    std::unique_ptr<Pose> _pose;
    std::vector<int> _values;  // of the parameters
    const AnimationClip* _clip = nullptr;
    const AnimationClip* _awaited = nullptr;  // asked for while disabled
    float _time = 0;
    float _blendLeft = 0;  // seconds
    size_t _nextCue = 0;
    unsigned _visit = 0;  // changes whenever a state is entered or left
    bool _isFinished = false;
};

}  // namespace Engine
