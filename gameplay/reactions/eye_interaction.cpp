/*
 * Swaps two objects, one for open eyes and one for shut eyes, as items are picked up or dropped.
 * The state machine drives it: entering a state looks up that state's entry and adds a handler to
 * each listed item's event, and leaving the state removes them again. `_handlers` carries what was
 * added from the one to the other, and each handler ends in `Apply`.
 */
#include "gameplay/reactions/eye_interaction.h"

#include <algorithm>

#include "gameplay/items/item_drag.h"
#include "gameplay/steps/state_machine.h"

namespace Qelta::Template::Organization {

namespace {

Event<>& EventOf(ItemDrag& item, EyeInteraction::ItemDragStatus status) {
    return status == EyeInteraction::ItemDragStatus::BeginDrag ? item.OnBeginDrag : item.OnDrop;
}

}  // namespace

void EyeInteraction::EyeStatusWithDragStatus::Describe(Type<EyeStatusWithDragStatus>& type) {
    using Entry = EyeStatusWithDragStatus;
    type.Field("EyeStatus", &Entry::EyeStatus);
    type.Field("ItemDrag", &Entry::ItemDrag).Required();
    type.Field("ItemDragStatus", &Entry::ItemDragStatus);
}

void EyeInteraction::EyeStatusWithState::Describe(Type<EyeStatusWithState>& type) {
    type.Field("State", &EyeStatusWithState::State).Required();
    type.Field("EyeWithDrags", &EyeStatusWithState::EyeWithDrags);
}

void EyeInteraction::Describe(Type<EyeInteraction>& type) {
    type.Field("_stateMachine", &EyeInteraction::_stateMachine).Required();
    type.Field("_eyeOpen", &EyeInteraction::_eyeOpen);
    type.Field("_eyeClose", &EyeInteraction::_eyeClose);
    type.Field("_eyeWithStates", &EyeInteraction::_eyeWithStates);
}

void EyeInteraction::OnCreate() {
    if (!_stateMachine) return;
    _stateMachine->OnStateEntered.Add(*this, &EyeInteraction::Enter);
    _stateMachine->OnStateExited.Add(*this, &EyeInteraction::ForgetHandlers);
}

void EyeInteraction::Enter(Object& state) {
    // The first entry for the state wins, so a second one for the same state has no effect. A
    // state without an entry adds no handlers, and the eyes stay as they last were.
    const auto entry = std::ranges::find_if(
        _eyeWithStates, [&](const EyeStatusWithState& entry) { return entry.State.Get() == &state; });
    if (entry == _eyeWithStates.end()) return;
    for (const EyeStatusWithDragStatus& drag : entry->EyeWithDrags) {
        if (!drag.ItemDrag) continue;
        const EyeStatus status = drag.EyeStatus;
        const ListenerId id =
            EventOf(*drag.ItemDrag, drag.ItemDragStatus).Add(*this, [this, status] { Apply(status); });
        // Kept with its drag status because removal must reach the same event that the id came
        // from.
        _handlers.push_back({drag.ItemDrag, id, drag.ItemDragStatus});
    }
}

void EyeInteraction::ForgetHandlers() {
    for (const ItemDragWithAction& handler : _handlers) {
        if (handler.ItemDrag) EventOf(*handler.ItemDrag, handler.ItemDragStatus).Remove(handler.Action);
    }
    _handlers.clear();
}

void EyeInteraction::Apply(EyeStatus status) const {
    if (_eyeOpen) _eyeOpen->SetActive(status == EyeStatus::Open);
    if (_eyeClose) _eyeClose->SetActive(status == EyeStatus::Close);
}

}  // namespace Qelta::Template::Organization
