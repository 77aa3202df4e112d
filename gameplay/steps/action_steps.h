#pragma once

#include <string>
#include <vector>

#include "engine/content/action_list.h"
#include "gameplay/steps/scripted_step.h"

namespace Engine {
class Animator;
}

namespace Qelta::Game {
class FrameByFrameAnimation;
}

namespace Qelta::Template::Organization {

class BoxHaveDoorController;
class IAnimationHandler;
class ItemDragIntoBoxController;

/// Old tools slide off the nearer edge of the screen, and new ones slide in from theirs.
class Step_ChangeTool final : public ScriptedStep {
public:
    static void Describe(Type<Step_ChangeTool>& type);

private:
    void Compose(const Sequence& sequence) override;
    /// Beyond the edge that is nearer along the tool's longer coordinate.
    Vec3 OffScreen(Vec3 position) const;

    float _removeDistanceX = 10;  // world x, either way
    float _removeDistanceY = 20;
    float _delay = 0;  // seconds of game time, as all its times
    float _moveDuration = 1.2f;
    float _interval = -1;  // from the old tools' end to the new tools' start; below 0 they overlap
    std::vector<Ref<Object>> _oldTools;
    std::vector<Ref<Object>> _newTools;
    Asset<SoundSO> _sfxBetweenOldAndNew;
};

/// Takes items out of their boxes, as if a finger had lifted them out and let go.
class Step_AutoDragSomethingOutOfBox final : public Game::State {
public:
    static void Describe(Type<Step_AutoDragSomethingOutOfBox>& type);

private:
    static constexpr float SecondsToNextStep = 0.35f;

    void OnEnable() override;
    void OnDisable() override;
    void TakeOut();

    bool _disableDragWhenExitState = false;
    bool _disableCanDropIntoBoxWhenExitState = false;
    std::vector<Ref<ItemDragIntoBoxController>> _items;
};

/// Swings the doors of its boxes, and moves on when they have turned.
class Step_BoxHaveDoor_AutoToggleOpenClose final : public Game::State {
public:
    static void Describe(Type<Step_BoxHaveDoor_AutoToggleOpenClose>& type);

private:
    static constexpr float SecondsToNextStep = 0.6f;

    void OnEnable() override;

    bool _disableClickWhenExitState = false;
    std::vector<Ref<BoxHaveDoorController>> _boxes;
};

/// Calls an action list once, at its first visit; may move on a while after.
class Step_DoAction final : public Game::State {
public:
    static void Describe(Type<Step_DoAction>& type);

private:
    void OnStart() override;

    ActionList _doAction;
    float _waitingTimeAfterDo = 1;  // seconds of game time
    bool _isNextStepEnabled = false;
};

/// Sets a transform on entering.
class Step_TransformSetter final : public Game::State {
public:
    static void Describe(Type<Step_TransformSetter>& type);

private:
    void OnEnable() override;

    Ref<Object> _target;
    bool _initPosition = false;
    bool _isLocalPosition = false;
    Vec3 _position{0};
    bool _initRotation = false;
    bool _isLocalRotation = false;
    Vec3 _eulerRotation{0};  // degrees
    bool _initScale = false;
    Vec3 _scale{0};
    bool _isNextStep = false;
};

/// Sets an animator's trigger, and moves on when the item's animation says that it has ended.
class Step_PlayAnimation final : public Game::State {
public:
    static void Describe(Type<Step_PlayAnimation>& type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;

    Ref<Animator> _animator;
    Ref<Object> _animationHandler;  // an object with an IAnimationHandler
    std::string _isTriggerName;
    bool _isNextStepEnabled = false;  // moves on at the first visit's start, too
    Ref<IAnimationHandler> _animationHandlerImplement;
};

/// Plays frames, and moves on when they have run. A looping animation never moves it on.
class Step_PlayFrameByFrameAnimation final : public Game::State {
public:
    static void Describe(Type<Step_PlayFrameByFrameAnimation>& type);

private:
    void OnEnable() override;

    Ref<Game::FrameByFrameAnimation> _animation;
};

}  // namespace Qelta::Template::Organization
