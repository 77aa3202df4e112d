/*
 * Links boxes so that progress in one opens another. Both components listen to OnItemDropIntoSelf
 * while they are enabled and check the boxes again after each drop, so they keep no progress of
 * their own. One waits for a list of boxes and opens its own, while the other watches its own and
 * opens a list. Neither shuts a box again after its start.
 */
#include "gameplay/boxes/box_chains.h"

#include <algorithm>

#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization::Box {
namespace {

void SetAllOpen(const std::vector<Ref<BoxController>>& boxes, bool isOpen) {
    for (const auto& box : boxes) box->SetIsOpen(isOpen);
}

}  // namespace

void BoxAutoOpenWithRequireBox::Describe(Type<BoxAutoOpenWithRequireBox>& type) {
    using Chain = BoxAutoOpenWithRequireBox;
    type.Field("_requireBoxComplete", &Chain::_requireBoxComplete);
    type.Field("_isDisableDragItems", &Chain::_isDisableDragItems);
    type.Field("_requireCollectAllItems", &Chain::_requireCollectAllItems);
    type.Field("_enableOpenRequireBox", &Chain::_enableOpenRequireBox);
    type.Requires<BoxController>();
}

void BoxAutoOpenWithRequireBox::OnCreate() {
    Sibling<BoxController>().SetIsOpen(false);
}

void BoxAutoOpenWithRequireBox::OnEnable() {
    for (const auto& box : _requireBoxComplete) {
        box->OnItemDropIntoSelf.WhileEnabled(*this, &BoxAutoOpenWithRequireBox::OpenIfSatisfied);
    }
}

void BoxAutoOpenWithRequireBox::OnStart() {
    if (_enableOpenRequireBox) SetAllOpen(_requireBoxComplete, true);
    // With this flag the items of the shut box can't be dragged until OpenIfSatisfied frees them.
    if (_isDisableDragItems) Run(LockItemsNextFrame());
}

/// By then the first step has freed its items.
Task<> BoxAutoOpenWithRequireBox::LockItemsNextFrame() {
    co_await NextFrame();
    SetCanDragItems(false);
}

// Runs on a drop into any required box, but opens only when all of them pass. With two required
// boxes, filling the first changes nothing until the second passes too. An empty list would pass
// at once, but then there is no box whose drop could bring control here.
void BoxAutoOpenWithRequireBox::OpenIfSatisfied() {
    const auto isSatisfied = [this](const Ref<BoxController>& box) {
        return _requireCollectAllItems ? box->IsAllItemInBox() : box->HasItemInside();
    };
    if (!std::ranges::all_of(_requireBoxComplete, isSatisfied)) return;
    Sibling<BoxController>().SetIsOpen(true);
    SetCanDragItems(true);
}

void BoxAutoOpenWithRequireBox::SetCanDragItems(bool canDrag) {
    for (const auto& item : Sibling<BoxController>().ItemsDragIntoBox()) {
        // Empty entries in the box's item list are skipped.
        if (item) item->SetCanDrag(canDrag);
    }
}

void BoxOpenBoxWhenDropIntoBox::Describe(Type<BoxOpenBoxWhenDropIntoBox>& type) {
    type.Field("_targetOpenBoxController", &BoxOpenBoxWhenDropIntoBox::_targetOpenBoxController);
    type.Requires<BoxController>();
}

void BoxOpenBoxWhenDropIntoBox::OnEnable() {
    Sibling<BoxController>().OnItemDropIntoSelf.WhileEnabled(*this, [this] {
        const auto& box = Sibling<BoxController>();
        // Being closed is enough by itself, even if the box doesn't hold all its items.
        if (box.IsAllItemInBox() || box.IsClose()) SetAllOpen(_targetOpenBoxController, true);
    });
}

void BoxOpenBoxWhenDropIntoBox::OnStart() {
    SetAllOpen(_targetOpenBoxController, false);
}

}  // namespace Qelta::Template::Organization::Box
