/*
 * Implements the steps that wait for work with a tool or by turning. They share one shape: Open
 * unlocks the items or the picker, events lead to Check, IsMet reads the present state, and Close
 * locks again. WorkStep and TurnStep are templates whose bodies live here, with small overloads
 * hiding how the item types differ. The picker step differs in subscribing once, at creation,
 * instead of at each opening.
 */
#include "gameplay/steps/tool_steps.h"

#include <algorithm>

#include "gameplay/progress/item_drag_to_change_scale.h"
#include "gameplay/progress/item_drag_to_split.h"
#include "gameplay/progress/working_tools.h"
#include "gameplay/rotation/item_drag_to_rotate.h"
#include "gameplay/rotation/item_rotate_to_angle.h"
#include "gameplay/rotation/item_rotate_to_mix.h"
#include "gameplay/tools/drag_to_pick_then_drop_item.h"

namespace Qelta::Template::Organization {

namespace {

// The gate of a worked item, which is named after what it does.
void SetGate(ItemDragToChangeScale& item, bool isOpen) {
    item.CanChangeScale = isOpen;
}
void SetGate(ItemDragToSplit& item, bool isOpen) {
    item.CanSplitItem = isOpen;
}

// The registered name of WorkStep's exit flag, which differs by item type though the member is the
// same. Any type but ItemDragToChangeScale gets the split name, so a third item type needs its own
// branch here as well as a SetGate overload.
template <class Item>
const char* ExitFlagOf() {
    if constexpr (std::is_same_v<Item, ItemDragToChangeScale>) {
        return "_disableCanChangeScaleWhenExitState";
    } else {
        return "_disableCanSplitItemWhenExitState";
    }
}

// What says that a turned item is done.
Event<>& CompletionOf(ItemRotateToAngle& item) {
    return item.OnCompleted;
}
Event<>& CompletionOf(ItemRotateToMix& item) {
    return item.OnCompletedAtEndDrag;
}

}  // namespace

template <class Item, class Tool>
void WorkStep<Item, Tool>::Describe(Type<WorkStep>& type) {
    type.template Base<State>();
    type.Field(ExitFlagOf<Item>(), &WorkStep::_disableWhenExitState);
    type.Field("_items", &WorkStep::_items).Required();
    type.Field("_tools", &WorkStep::_tools).Required();
}

template <class Item, class Tool>
void WorkStep<Item, Tool>::Open() {
    this->Each(_items, [](Item& item) { SetGate(item, true); });
    // Only a tool's event leads to Check, not an item's progress, so finished items don't end the
    // step while the tool is still held.
    this->Each(_tools, [this](Tool& tool) { tool.OnCompletedAtDrop.WhileEnabled(*this, &WorkStep::Check); });
}

template <class Item, class Tool>
void WorkStep<Item, Tool>::Close() {
    if (!_disableWhenExitState) return;
    this->Each(_items, [](Item& item) { SetGate(item, false); });
}

template <class Item, class Tool>
bool WorkStep<Item, Tool>::IsMet() const {
    return this->All(_items, [](const Item& item) { return item.IsCompleted(); });
}

// The header declares these as extern templates, so other sources link to the code generated here.
// A new pairing needs a line in both places.
template class WorkStep<ItemDragToChangeScale, DragToChangeItemScaleTool>;
template class WorkStep<ItemDragToSplit, DragToSplitItemTool>;

void Step_DragToPickTheDropSomething::Describe(Type<Step_DragToPickTheDropSomething>& type) {
    using Step = Step_DragToPickTheDropSomething;
    type.Base<State>();
    type.Field("_nextStateWhenCompleted", &Step::_nextStateWhenCompleted);
    type.Field("_picker", &Step::_picker).Required();
    type.Field("_durationDelayToNextStep", &Step::_durationDelayToNextStep);
}

// Heard from the first visit on; `Check` drops what comes while the step isn't running.
void Step_DragToPickTheDropSomething::OnCreate() {
    if (!_picker) return;
    _picker->OnDropItem.Add(*this, [this](Object& item) { _OnDropItem(item); });
    _picker->OnCompleted.Add(*this, &Step_DragToPickTheDropSomething::Check);
}

void Step_DragToPickTheDropSomething::Open() {
    if (_picker) _picker->SetCanActiveEffect(true);
}

// Closes the gate at each exit; no flag keeps it open, unlike in WorkStep and TurnStep.
void Step_DragToPickTheDropSomething::Close() {
    if (_picker) _picker->SetCanActiveEffect(false);
}

bool Step_DragToPickTheDropSomething::IsMet() const {
    // Without a picker the condition is never met, so the step can't complete by itself.
    return _picker && _picker->IsCompleted();
}

template <class Item>
void TurnStep<Item>::Describe(Type<TurnStep>& type) {
    type.template Base<State>();
    type.Field("_disableDragWhenExitState", &TurnStep::_disableDragWhenExitState);
    type.Field("_items", &TurnStep::_items).Required();
    type.Rule("_items", "names an item without an ItemDragToRotate", [](const TurnStep& step) {
        return std::ranges::all_of(step._items, [](const Ref<Item>& item) {
            return !item || item->Self().template Find<ItemDragToRotate>();
        });
    });
}

template <class Item>
void TurnStep<Item>::Open() {
    this->Each(_items, [this](Item& item) {
        // An item without a handle is still subscribed below, and IsMet still waits for it.
        if (auto* handle = item.Self().template Find<ItemDragToRotate>()) handle->SetCanDrag(true);
        CompletionOf(item).WhileEnabled(*this, &TurnStep::Check);
    });
}

template <class Item>
void TurnStep<Item>::Close() {
    // Starts out true in Step_RotateItemToAngle, whose constructor sets it, and false in
    // Step_RotateToMixItem.
    if (!_disableDragWhenExitState) return;
    this->Each(_items, [](Item& item) {
        if (auto* handle = item.Self().template Find<ItemDragToRotate>()) handle->SetCanDrag(false);
    });
}

template <class Item>
bool TurnStep<Item>::IsMet() const {
    // Each completion event asks about all items: with two, the first one's event finds the other
    // unfinished and the step stays.
    return this->All(_items, [](const Item& item) { return item.IsCompleted(); });
}

template class TurnStep<ItemRotateToAngle>;
template class TurnStep<ItemRotateToMix>;

}  // namespace Qelta::Template::Organization
