/*
 * Two steps that wait for the statuses on a list of objects. Both collect those statuses in
 * `OnCreate`, and `Open` ties listeners to them that last while the step is enabled. The first
 * step asks its whole list at each completion. The second takes one completion as enough: its
 * `IsMet` is always true, so what holds it back is that `Complete` has to be called first.
 */
#include "gameplay/steps/complete_steps.h"

#include <algorithm>

#include "gameplay/input/sprite_button.h"
#include "gameplay/items/item_drag.h"
#include "gameplay/items/item_status.h"
#include "gameplay/tools/drag_to_collect_item.h"
#include "gameplay/tools/drag_to_move_item.h"

namespace Qelta::Template::Organization {

namespace {

// One object can give several statuses or none, and an empty reference is skipped. Objects with
// two statuses, none and one make a list of three. An object listed twice has its statuses in the
// list twice.
std::vector<Ref<IItemStatus>> StatusesOn(const std::vector<Ref<Object>>& objects) {
    std::vector<Ref<IItemStatus>> statuses;
    for (const Ref<Object>& object : objects) {
        if (!object) continue;
        for (IItemStatus* status : object->FindAll<IItemStatus>()) statuses.emplace_back(*status);
    }
    return statuses;
}

// An empty reference passes, so the rules below report only objects that exist and carry no
// status.
bool HasStatus(const Ref<Object>& object) {
    return !object || object->Find<IItemStatus>();
}

}  // namespace

void Step_CompleteAllItem::Describe(Type<Step_CompleteAllItem>& type) {
    using Step = Step_CompleteAllItem;
    type.Base<State>();
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_tools", &Step::_tools);
    type.Field("_disableClickWhenExitState", &Step::_disableClickWhenExitState);
    type.Field("_buttons", &Step::_buttons);
    type.Field("_disableCollectWhenExitState", &Step::_disableCollectWhenExitState);
    type.Field("_dragToCollectItems", &Step::_dragToCollectItems);
    type.Field("_disableMoveWhenExitState", &Step::_disableMoveWhenExitState);
    type.Field("_dragToMoveItems", &Step::_dragToMoveItems);
    type.Field("_items", &Step::_items).Required();
    type.Rule("_items", "names an object without a status",
              [](const Step& step) { return std::ranges::all_of(step._items, HasStatus); });
}

void Step_CompleteAllItem::OnCreate() {
    _itemsStatus = StatusesOn(_items);
}

// Frees the tools and buttons whatever the flags say, since those matter only in `Close`.
void Step_CompleteAllItem::Open() {
    Each(_tools, [](ItemDrag& tool) { tool.SetCanDrag(true); });
    Each(_buttons, [](SpriteButton& button) { button.SetEnabled(true); });
    Each(_dragToCollectItems, [](DragToCollectItem& tool) { tool.SetCanActiveEffect(true); });
    Each(_dragToMoveItems, [](DragToMoveItem& tool) { tool.SetCanActiveEffect(true); });
    Each(_itemsStatus, [this](IItemStatus& status) {
        status.OnCompleted.WhileEnabled(*this, &Step_CompleteAllItem::Check);
    });
}

// Each list has its own flag. With a flag off, what that list holds stays usable after the step is
// left.
void Step_CompleteAllItem::Close() {
    Each(_tools, [this](ItemDrag& tool) {
        if (_disableDragWhenExitState) tool.SetCanDrag(false);
    });
    Each(_buttons, [this](SpriteButton& button) {
        if (_disableClickWhenExitState) button.SetEnabled(false);
    });
    Each(_dragToCollectItems, [this](DragToCollectItem& tool) {
        if (_disableCollectWhenExitState) tool.SetCanActiveEffect(false);
    });
    Each(_dragToMoveItems, [this](DragToMoveItem& tool) {
        if (_disableMoveWhenExitState) tool.SetCanActiveEffect(false);
    });
}

// The statuses are asked for their state, not counted by event, so one that completed before this
// step began counts too. With three statuses, two of them done earlier, the third is enough.
bool Step_CompleteAllItem::IsMet() const {
    // No status, no event: such a step waits for ever, which the content check reports.
    return !_itemsStatus.empty() &&
           All(_itemsStatus, [](const IItemStatus& status) { return status.IsCompleted(); });
}

void Step_CompleteOneItem::Describe(Type<Step_CompleteOneItem>& type) {
    type.Base<State>();
    type.Field("_items", &Step_CompleteOneItem::_items).Required();
    type.Rule("_items", "names an object without a status",
              [](const Step_CompleteOneItem& step) { return std::ranges::all_of(step._items, HasStatus); });
}

void Step_CompleteOneItem::OnCreate() {
    _itemsStatus = StatusesOn(_items);
}

void Step_CompleteOneItem::Open() {
    Each(_itemsStatus, [this](IItemStatus& status) {
        // This event hands over the status that completed, which `Complete` needs to take the
        // right one off the list.
        status.OnCompleted1.WhileEnabled(*this, &Step_CompleteOneItem::Complete);
    });
}

void Step_CompleteOneItem::Complete(IItemStatus& status) {
    // A completion that comes while the step is being left must not use up its status.
    if (!IsCurrent()) return;
    // The list is filled in `OnCreate` and not in `Open`, so what is taken off stays off for later
    // visits. If B of A, B and C completes in one visit, the next visit listens to A and C only.
    std::erase(_itemsStatus, Ref(status));
    Check();
}

}  // namespace Qelta::Template::Organization
