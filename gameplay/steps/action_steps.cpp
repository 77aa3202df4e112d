/*
 * Steps that act by themselves instead of waiting for the player: they swap tools, take items out
 * of boxes, swing doors, run actions, set transforms and play animations. Most of the work starts
 * in OnEnable, on every visit, while OnStart holds what belongs to the first visit. A step ends
 * through Finish, called at once, after a delay or from an animation's event; the tool change
 * instead lays its moves out on a sequence in Compose.
 */
#include "gameplay/steps/action_steps.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "framework/animation/frame_by_frame_animation.h"
#include "framework/audio/sound_so.h"
#include "framework/util/delayed_invoke.h"
#include "gameplay/boxes/box_have_door_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/utilities/item_animation_base.h"

namespace Qelta::Template::Organization {

void Step_ChangeTool::Describe(Type<Step_ChangeTool>& type) {
    type.Base<State>();
    type.Field("_removeDistanceX", &Step_ChangeTool::_removeDistanceX);
    type.Field("_removeDistanceY", &Step_ChangeTool::_removeDistanceY);
    type.Field("_delay", &Step_ChangeTool::_delay);
    type.Field("_moveDuration", &Step_ChangeTool::_moveDuration);
    type.Field("_interval", &Step_ChangeTool::_interval);
    type.Field("_oldTools", &Step_ChangeTool::_oldTools);
    type.Field("_newTools", &Step_ChangeTool::_newTools);
    type.Field("_sfxBetweenOldAndNew", &Step_ChangeTool::_sfxBetweenOldAndNew);
}

// Only the coordinate with the larger magnitude is replaced, so the tool slides straight along one
// axis. With the default distances (3, -2) becomes (10, -2) and (-1, 4) becomes (-1, 20). A tie
// goes to y, and a zero goes to the negative side, so the origin becomes (0, -20).
Vec3 Step_ChangeTool::OffScreen(Vec3 position) const {
    if (std::abs(position.x) > std::abs(position.y)) {
        position.x = position.x > 0 ? _removeDistanceX : -_removeDistanceX;
    } else {
        position.y = position.y > 0 ? _removeDistanceY : -_removeDistanceY;
    }
    return position;
}

void Step_ChangeTool::Compose(const Sequence& sequence) {
    // With the defaults this is 0 + 1.2 - 1 = 0.2, so new tools set off while the old ones are
    // still leaving. A more negative interval can bring it below zero, which is why it is clamped
    // where it is used.
    const float comeIn = _delay + _moveDuration + _interval;
    sequence.Wait(_delay);
    for (const Ref<Object>& tool : _oldTools) {
        if (!tool) continue;
        // Finishes a running tween before the position is read, so that home is a resting place
        // and not a point along the way.
        Tweens::Complete(*tool);
        tool->SetActive(true);
        const Vec3 home = tool->Position();
        if (auto* drag = tool->Find<ItemDrag>()) drag->SetCanDrag(false);
        sequence.Insert(_delay, Tweens::Move(*tool, OffScreen(home), _moveDuration))
            .CallAt(_delay + _moveDuration, [tool, home] {
                // Once out of sight, the tool is hidden and put back home, ready to be shown there
                // again. The reference is tested a second time because the object may have gone
                // while the sequence ran.
                if (!tool) return;
                tool->SetPosition(home);
                tool->SetActive(false);
            });
    }
    // Without old tools there is no departure to wait for, so the sound plays at the start.
    PlayAt(sequence, _oldTools.empty() ? 0 : _delay + _moveDuration, _sfxBetweenOldAndNew);
    for (const Ref<Object>& tool : _newTools) {
        if (!tool) continue;
        Tweens::Complete(*tool);
        tool->SetActive(true);
        const Vec3 home = tool->Position();
        // Moved out right away, not when its tween begins, so the tool doesn't show at home during
        // the wait.
        tool->SetPosition(OffScreen(home));
        sequence.Insert(std::max(comeIn, 0.f), Tweens::Move(*tool, home, _moveDuration));
    }
}

void Step_AutoDragSomethingOutOfBox::Describe(Type<Step_AutoDragSomethingOutOfBox>& type) {
    using Step = Step_AutoDragSomethingOutOfBox;
    type.Base<State>();
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_disableCanDropIntoBoxWhenExitState", &Step::_disableCanDropIntoBoxWhenExitState);
    type.Field("_items", &Step::_items).Required();
}

void Step_AutoDragSomethingOutOfBox::OnEnable() {
    InvokeDelayFrame(*this, 1, ThisVisit([this] {
        TakeOut();
        Finish(SecondsToNextStep);
    }));
}

// Plays a whole drag on each item. Drops into boxes must be shut before Drop and opened after it,
// or an item could land in a box that lies at the drop point. Both permissions are left on,
// whatever they were before.
void Step_AutoDragSomethingOutOfBox::TakeOut() {
    for (const Ref<ItemDragIntoBoxController>& item : _items) {
        if (!item) continue;
        item->SetCanDrag(true);
        item->CanDropIntoBox = false;
        item->BeginDrag(item->Self().Position());
        item->Drop(Vec3(0));  // with drops into boxes shut, a drop outside them all
        item->CanDropIntoBox = true;
    }
}

void Step_AutoDragSomethingOutOfBox::OnDisable() {
    // On teardown the items are left alone, as they may be going away too.
    if (IsTornDown()) return;
    for (const Ref<ItemDragIntoBoxController>& item : _items) {
        if (!item) continue;
        if (_disableDragWhenExitState) item->SetCanDrag(false);
        if (_disableCanDropIntoBoxWhenExitState) item->CanDropIntoBox = false;
    }
}

void Step_BoxHaveDoor_AutoToggleOpenClose::Describe(Type<Step_BoxHaveDoor_AutoToggleOpenClose>& type) {
    using Step = Step_BoxHaveDoor_AutoToggleOpenClose;
    type.Base<State>();
    type.Field("_disableClickWhenExitState", &Step::_disableClickWhenExitState);
    type.Field("_boxes", &Step::_boxes).Required();
}

void Step_BoxHaveDoor_AutoToggleOpenClose::OnEnable() {
    for (const Ref<BoxHaveDoorController>& box : _boxes) {
        if (!box) continue;
        box->SetCanClickDoor(true);
        // Toggles rather than opens, so a door that is already open swings shut.
        box->ToggleOpenClose();
    }
    InvokeDelay(*this, SecondsToNextStep, ThisVisit([this] {
        for (const Ref<BoxHaveDoorController>& box : _boxes) {
            // Clicks are locked only after the wait and just before the step finishes.
            if (box && _disableClickWhenExitState) box->SetCanClickDoor(false);
        }
        Finish();
    }));
}

void Step_DoAction::Describe(Type<Step_DoAction>& type) {
    type.Base<State>();
    type.Field("_doAction", &Step_DoAction::_doAction);
    type.Field("_waitingTimeAfterDo", &Step_DoAction::_waitingTimeAfterDo);
    type.Field("_isNextStepEnabled", &Step_DoAction::_isNextStepEnabled);
}

void Step_DoAction::OnStart() {
    _doAction.Invoke();
    // With this off, the step doesn't end itself; the action list or something else has to move
    // on.
    if (_isNextStepEnabled) Finish(_waitingTimeAfterDo);
}

void Step_TransformSetter::Describe(Type<Step_TransformSetter>& type) {
    using Step = Step_TransformSetter;
    type.Base<State>();
    type.Field("_target", &Step::_target).Required();
    type.Field("_initPosition", &Step::_initPosition);
    type.Field("_isLocalPosition", &Step::_isLocalPosition);
    type.Field("_position", &Step::_position);
    type.Field("_initRotation", &Step::_initRotation);
    type.Field("_isLocalRotation", &Step::_isLocalRotation);
    type.Field("_eulerRotation", &Step::_eulerRotation);
    type.Field("_initScale", &Step::_initScale);
    type.Field("_scale", &Step::_scale);
    type.Field("_isNextStep", &Step::_isNextStep);
}

void Step_TransformSetter::OnEnable() {
    if (_target) {
        Object& target = *_target;
        if (_initPosition)
            _isLocalPosition ? target.SetLocalPosition(_position) : target.SetPosition(_position);
        if (_initRotation) {
            _isLocalRotation ? target.SetLocalEulerAngles(_eulerRotation)
                             : target.SetEulerAngles(_eulerRotation);
        }
        if (_initScale) target.SetLocalScale(_scale);
    }
    // Outside the target check, so a missing target doesn't hold up the steps that follow.
    if (_isNextStep) Finish();
}

void Step_PlayAnimation::Describe(Type<Step_PlayAnimation>& type) {
    type.Base<State>();
    type.Field("_animator", &Step_PlayAnimation::_animator);
    type.Field("_animationHandler", &Step_PlayAnimation::_animationHandler);
    type.Field("_isTriggerName", &Step_PlayAnimation::_isTriggerName);
    type.Field("_isNextStepEnabled", &Step_PlayAnimation::_isNextStepEnabled);
    type.Rule("_animationHandler", "names an object without an IAnimationHandler",
              [](const Step_PlayAnimation& step) {
                  return !step._animationHandler || step._animationHandler->Find<IAnimationHandler>();
              });
}

// Looks the handler up once and keeps it for every visit. Without one, only _isNextStepEnabled can
// make this step finish itself.
void Step_PlayAnimation::OnCreate() {
    if (_animationHandler) _animationHandlerImplement = _animationHandler->Find<IAnimationHandler>();
}

void Step_PlayAnimation::OnEnable() {
    if (_animator && !_isTriggerName.empty()) _animator->SetTrigger(_isTriggerName);
    if (_animationHandlerImplement) {
        _animationHandlerImplement->AnimationEnded.WhileEnabled(*this, [this] { Finish(); });
    }
}

void Step_PlayAnimation::OnStart() {
    if (_isNextStepEnabled) Finish();
}

void Step_PlayFrameByFrameAnimation::Describe(Type<Step_PlayFrameByFrameAnimation>& type) {
    type.Base<State>();
    type.Field("_animation", &Step_PlayFrameByFrameAnimation::_animation).Required();
    type.Rule("_animation", "loops, so the step would never end",
              [](const Step_PlayFrameByFrameAnimation& step) {
                  return !step._animation || !step._animation->IsLoop();
              });
}

void Step_PlayFrameByFrameAnimation::OnEnable() {
    if (!_animation) return;
    _animation->Self().SetActive(true);
    // Subscribed before Play, so that even an animation that completes immediately is heard.
    _animation->OnCompleted.WhileEnabled(*this, [this] { Finish(); });
    _animation->Play();
}

}  // namespace Qelta::Template::Organization
