/*
 * Completes a status as its step is left. OnDisable is final and holds the teardown test, so
 * subclasses extend OnLeft and can't bypass it.
 */
#include "gameplay/steps/step_status_completed.h"

#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

void Step_StatusCompleted::Describe(Type<Step_StatusCompleted>& type) {
    type.Base<State>();
    type.Field("_vfxComplete", &Step_StatusCompleted::_vfxComplete);
}

void Step_StatusCompleted::OnDisable() {
    if (!IsTornDown()) OnLeft();
}

void Step_StatusCompleted::OnLeft() {
    MarkCompleted();
    if (_vfxComplete) _vfxComplete->SetActive(true);
}

void Step_StatusCompleted_DropAllItemDrag::Describe(Type<Step_StatusCompleted_DropAllItemDrag>& type) {
    type.Base<Step_StatusCompleted>();
    type.Field("_items", &Step_StatusCompleted_DropAllItemDrag::_items);
}

// The base runs first, so the status is already completed when the items are locked and then
// dropped.
void Step_StatusCompleted_DropAllItemDrag::OnLeft() {
    Step_StatusCompleted::OnLeft();
    for (const auto& item : _items) {
        if (!item) continue;
        item->SetCanDrag(false);
        item->Drop(Vec3(0));
    }
}

}  // namespace Qelta::Template::Organization
