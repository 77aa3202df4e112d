/*
 * Decides when a group of fades counts as done. The end of a fade and the item coming to rest both
 * lead to the same check, so whichever happens last completes the status.
 */
#include "gameplay/fades/item_fade_other.h"

#include <algorithm>

#include "gameplay/items/item_drag.h"

namespace Qelta::Template::Organization {

void FadeStatus::Describe(Type<FadeStatus>& type) {
    type.Base<TargetFader>();
    type.Field("_itemDrag", &FadeStatus::_itemDrag);
    type.Rule("Targets", "is required without an _itemDrag",
              [](const FadeStatus& status) { return status._itemDrag || !status.Targets().empty(); });
    type.Operation("SetEnableToFadeOther", &FadeStatus::SetEnableToFadeOther);
    type.Operation("DoFadeTarget", &FadeStatus::FadeAll);
    type.Operation("CheckAllCompleted", &FadeStatus::CheckAllCompleted);
}

void FadeStatus::OnCreate() {
    TargetFader::OnCreate();
    if (!_itemDrag) return;
    // An item that goes home is still away from it when it is dropped, so the check has to wait
    // for its arrival.
    Event<>& onRest =
        _itemDrag->CanBackPositionWhenDrop() ? _itemDrag->OnBackToInitialPositionComplete : _itemDrag->OnDrop;
    onRest.Add(*this, &FadeStatus::CheckAllCompleted);
}

void FadeStatus::CheckAllCompleted() {
    // `all_of` holds for an empty list, so a status without targets completes as soon as its item
    // rests.
    if (IsItemAtRest() && std::ranges::all_of(Targets(), &FadeTarget::IsCompleted)) {
        MarkCompleted();
    } else {
        SetIsCompleted(false);
    }
}

bool FadeStatus::IsItemAtRest() const {
    if (!_itemDrag) return true;
    return !_itemDrag->IsDragging() &&
           (!_itemDrag->CanBackPositionWhenDrop() || _itemDrag->IsPositionEqualInitial());
}

}  // namespace Qelta::Template::Organization
