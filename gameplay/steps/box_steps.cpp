/*
 * Four steps that wait for the player to move items into boxes, out of them or away. Each follows
 * the same pattern: Open unlocks the items and subscribes the inherited Check to their events,
 * IsMet tells whether the goal is reached, and Close takes back the permissions that the content
 * asks to remove. IsMet reads the current state of the boxes or items instead of counting events,
 * so repeated events can't add up to a false success.
 */
#include "gameplay/steps/box_steps.h"

#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/drag_item_out_of_area.h"
#include "gameplay/items/item_drag_into_box_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"

namespace Qelta::Template::Organization {

namespace {

// Grants both permissions, whatever an earlier step left behind; an item that may be dragged but
// not dropped into a box could not be collected.
void FreeToDrop(ItemDragIntoBoxController& item) {
    item.SetCanDrag(true);
    item.CanDropIntoBox = true;
}

// Can only take permissions away. A false argument leaves that permission as it is, so an item
// stays usable after the step unless the content says otherwise.
void Lock(ItemDragIntoBoxController& item, bool drag, bool drop) {
    if (drag) item.SetCanDrag(false);
    if (drop) item.CanDropIntoBox = false;
}

}  // namespace

void Step_BoxControllerCollectItem::Describe(Type<Step_BoxControllerCollectItem>& type) {
    using Step = Step_BoxControllerCollectItem;
    type.Base<State>();
    type.Field("_nextStateWhenCompleted", &Step::_nextStateWhenCompleted);
    type.Field("_closeBoxWhenExitState", &Step::_closeBoxWhenExitState);
    type.Field("_disableCanDropIntoBoxWhenExitState", &Step::_disableCanDropIntoBoxWhenExitState);
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_mustCollectAllItem", &Step::_mustCollectAllItem);
    type.Field("_boxes", &Step::_boxes).Required();
    type.Field("_items", &Step::_items);
    type.Field("durationDelayToNextStep", &Step::durationDelayToNextStep);
}

void Step_BoxControllerCollectItem::Open() {
    Each(_boxes, [this](BoxController& box) {
        box.SetIsOpen(true);
        box.OnItemDropIntoSelf.WhileEnabled(*this, &Step_BoxControllerCollectItem::Check);
    });
    // The items listed here are only unlocked and locked. Completion is judged by the boxes, so an
    // item missing from this list can still be required by its box.
    Each(_items, FreeToDrop);
}

void Step_BoxControllerCollectItem::Close() {
    Each(_boxes, [this](BoxController& box) {
        if (_closeBoxWhenExitState) box.SetIsOpen(false);
    });
    Each(_items, [this](ItemDragIntoBoxController& item) {
        Lock(item, _disableDragWhenExitState, _disableCanDropIntoBoxWhenExitState);
    });
}

// Every box must pass, whichever test is used. With two boxes, one holding one of its three items
// and the other empty, the step isn't met even with _mustCollectAllItem off; one item in the
// second box would then meet it.
bool Step_BoxControllerCollectItem::IsMet() const {
    return All(_boxes, [this](const BoxController& box) {
        return _mustCollectAllItem ? box.IsAllItemInBox() : box.HasItemInside();
    });
}

void Step_DragSomethingOutOfBox::Describe(Type<Step_DragSomethingOutOfBox>& type) {
    using Step = Step_DragSomethingOutOfBox;
    type.Base<State>();
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_disableCanDropIntoBoxWhenExitState", &Step::_disableCanDropIntoBoxWhenExitState);
    type.Field("_items", &Step::_items).Required();
}

void Step_DragSomethingOutOfBox::Open() {
    Each(_items, [this](ItemDragIntoBoxController& item) {
        FreeToDrop(item);
        item.OnDropOutsideTheBox.WhileEnabled(*this, &Step_DragSomethingOutOfBox::Check);
    });
}

void Step_DragSomethingOutOfBox::Close() {
    Each(_items, [this](ItemDragIntoBoxController& item) {
        Lock(item, _disableDragWhenExitState, _disableCanDropIntoBoxWhenExitState);
    });
}

// An item that starts outside already counts, and one that is put back into a box stops counting.
bool Step_DragSomethingOutOfBox::IsMet() const {
    return All(_items, [](const ItemDragIntoBoxController& item) { return !item.IsInsideBox(); });
}

void Step_ThrowAllItemWhenDropOutsideBox::Describe(Type<Step_ThrowAllItemWhenDropOutsideBox>& type) {
    using Step = Step_ThrowAllItemWhenDropOutsideBox;
    type.Base<State>();
    type.Field("_nextStateWhenCompleted", &Step::_nextStateWhenCompleted);
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_disableCanDropIntoBoxWhenExitState", &Step::_disableCanDropIntoBoxWhenExitState);
    type.Field("_items", &Step::_items).Required();
}

void Step_ThrowAllItemWhenDropOutsideBox::Open() {
    Each(_items, [this](ItemThrowWhenDropOutsideTheBox& item) {
        // The list holds the throwing components, while the permissions belong to the drag
        // controller on the same object. Sibling yields a reference, so each item needs that
        // controller beside it.
        FreeToDrop(item.Sibling<ItemDragIntoBoxController>());
        item.OnComplete.WhileEnabled(*this, &Step_ThrowAllItemWhenDropOutsideBox::Check);
    });
}

void Step_ThrowAllItemWhenDropOutsideBox::Close() {
    Each(_items, [this](ItemThrowWhenDropOutsideTheBox& item) {
        Lock(item.Sibling<ItemDragIntoBoxController>(), _disableDragWhenExitState,
             _disableCanDropIntoBoxWhenExitState);
    });
}

bool Step_ThrowAllItemWhenDropOutsideBox::IsMet() const {
    return All(_items, [](const ItemThrowWhenDropOutsideTheBox& item) { return item.IsComplete(); });
}

void Step_DragToRemoveSomething::Describe(Type<Step_DragToRemoveSomething>& type) {
    using Step = Step_DragToRemoveSomething;
    type.Base<State>();
    type.Field("_nextStateWhenCompleted", &Step::_nextStateWhenCompleted);
    type.Field("_disableDragWhenExitState", &Step::_disableDragWhenExitState);
    type.Field("_items", &Step::_items).Required();
}

void Step_DragToRemoveSomething::Open() {
    Each(_items, [this](DragItemOutOfArea& item) {
        // The drag component is optional here: an object without one is still watched for removal.
        // Close makes the same test before it locks.
        if (auto* drag = item.Self().Find<ItemDrag>()) drag->SetCanDrag(true);
        item.OnRemoved.WhileEnabled(*this, &Step_DragToRemoveSomething::Check);
    });
}

void Step_DragToRemoveSomething::Close() {
    Each(_items, [this](DragItemOutOfArea& item) {
        auto* drag = item.Self().Find<ItemDrag>();
        if (drag && _disableDragWhenExitState) drag->SetCanDrag(false);
    });
}

// Relies on each item's own removed state, so items may be cleared in any order.
bool Step_DragToRemoveSomething::IsMet() const {
    return All(_items, [](const DragItemOutOfArea& item) { return item.IsRemoved(); });
}

}  // namespace Qelta::Template::Organization
