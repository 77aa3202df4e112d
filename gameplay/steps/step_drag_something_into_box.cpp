/*
 * A step that lets items be dragged into boxes and completes when enough of them are inside.
 * Entering it frees the items and listens for their drops; each drop, and one check a frame after
 * the entry, leads to `CheckCompletion`. The items come either from one list, all of which must be
 * put away, or from groups that each ask for a number of their own. Asking a group also changes
 * it, as it closes itself once it has enough.
 */
#include "gameplay/steps/step_drag_something_into_box.h"

#include <algorithm>

#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {
namespace {

// An empty reference counts as put away, so a missing item can't hold the step up.
bool IsPutAway(const Ref<ItemDragIntoBoxController>& item) {
    return !item || item->IsInsideBox();
}

}  // namespace

void ItemDragIntoBoxControllerGroup::Describe(Type<ItemDragIntoBoxControllerGroup>& type) {
    using Group = ItemDragIntoBoxControllerGroup;
    type.Field("items", &Group::items);
    type.Field("completeCount", &Group::completeCount);
    type.Rule("completeCount", "is more than the group has items",
              [](const Group& group) { return group.completeCount <= std::ssize(group.items); });
}

// Once complete, a group stays so, even if an item is taken out again. If it asks for 3 of 3 and
// one was removed as already inside, 2 remain and `needed` drops to 2.
bool ItemDragIntoBoxControllerGroup::CheckComplete() {
    // Forgetting the items of earlier steps may have left fewer than were asked for.
    const auto needed = std::min<ptrdiff_t>(completeCount, std::ssize(items));
    if (_isComplete || std::ranges::count_if(items, IsPutAway) < needed) return _isComplete;
    // Closes the group to the items still outside, so it takes no more than it asked for.
    for (const auto& item : items) {
        if (item) item->CanDropIntoBox = false;
    }
    return _isComplete = true;
}

void Step_DragSomethingIntoBox::Describe(Type<Step_DragSomethingIntoBox>& type) {
    using Step = Step_DragSomethingIntoBox;
    type.Base<State>();
    type.Field("_nextStateWhenCompleted", &Step::_nextStateWhenCompleted);
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_disableCanDropIntoBoxWhenExitState", &Step::_disableCanDropIntoBoxWhenExitState);
    type.Field("_removeOldItem", &Step::_removeOldItem);
    type.Field("_items", &Step::_items);
    type.Field("_isGroup", &Step::_isGroup);
    type.Field("_itemGroups", &Step::_itemGroups);
    type.Field("durationDelayToNextStep", &Step::durationDelayToNextStep);
}

// Leaves out empty references, so callers can use the pointers unchecked.
std::vector<ItemDragIntoBoxController*> Step_DragSomethingIntoBox::Items() const {
    std::vector<ItemDragIntoBoxController*> all;
    const auto add = [&](const ItemList& items) {
        for (const auto& item : items) {
            if (item) all.push_back(item.Get());
        }
    };
    if (_isGroup) {
        for (const auto& group : _itemGroups) add(group.items);
    } else {
        add(_items);
    }
    return all;
}

void Step_DragSomethingIntoBox::OnEnable() {
    // Done before `Items` is called, so removed items are neither freed here nor locked in
    // `OnDisable`. They are gone from the lists for later visits too.
    if (_removeOldItem) {
        std::erase_if(_items, IsPutAway);
        for (auto& group : _itemGroups) std::erase_if(group.items, IsPutAway);
    }
    for (ItemDragIntoBoxController* item : Items()) {
        // Within groups, an item already inside stays as it is. In the plain list it is freed
        // again, and can be dragged out.
        if (_isGroup && item->IsInsideBox()) continue;
        item->SetCanDrag(true);
        item->CanDropIntoBox = true;
        item->OnDropInsideTheBox.WhileEnabled(*this, &Step_DragSomethingIntoBox::CheckCompletion);
    }
    Run(CheckNextFrame());
}

// Covers all items still listed, put away or not, and each flag takes back one of the two
// permissions.
void Step_DragSomethingIntoBox::OnDisable() {
    for (ItemDragIntoBoxController* item : Items()) {
        if (_disableDragWhenExitState) item->SetCanDrag(false);
        if (_disableCanDropIntoBoxWhenExitState) item->CanDropIntoBox = false;
    }
}

/// If all is done already, no drop will come to say so.
Task<> Step_DragSomethingIntoBox::CheckNextFrame() {
    co_await NextFrame();
    CheckCompletion();
}

void Step_DragSomethingIntoBox::CheckCompletion() {
    if (_isCompleted || !IsCurrent() || !IsMet()) return;
    // Set before anything else happens, so another drop during the delay can't start a second
    // completion.
    _isCompleted = true;
    if (_nextStateWhenCompleted) {
        // `OnComplete` is raised after the machine has moved on, and not at all if the step is
        // left during the delay. In the other case it is raised at once and the step stays
        // current.
        Finish(durationDelayToNextStep, [this] { OnComplete.Raise(*this); });
    } else {
        OnComplete.Raise(*this);
    }
}

bool Step_DragSomethingIntoBox::IsMet() {
    // True for an empty list, so a step with nothing left to put away completes at the check after
    // its entry.
    if (!_isGroup) return std::ranges::all_of(_items, IsPutAway);
    // Every group is asked, since asking is what closes one.
    return std::ranges::count_if(_itemGroups, &ItemDragIntoBoxControllerGroup::CheckComplete) ==
           std::ssize(_itemGroups);
}

}  // namespace Qelta::Template::Organization
