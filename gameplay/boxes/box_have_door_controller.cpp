/*
 * Opens and shuts a box by animating the doors beneath it. A tap leads to ToggleOpenClose, which
 * starts SwingDoors as a task; that plays the doors, waits a fixed time and only then changes the
 * open state. The _isAnimPlaying flag spans the whole swing, so one runs at a time.
 */
#include "gameplay/boxes/box_have_door_controller.h"

#include <algorithm>

#include "gameplay/boxes/door_controller.h"

namespace Qelta::Template::Organization {

void BoxHaveDoorController::Describe(Type<BoxHaveDoorController>& type) {
    type.Base<BoxController>();
    type.Operation("ToggleOpenClose", &BoxHaveDoorController::Toggle);
    type.Operation("SetCanClickDoor", &BoxHaveDoorController::SetCanClickDoor);
}

// Doors are gathered once here, so one added below the box later is neither played nor listened
// to.
void BoxHaveDoorController::OnCreate() {
    for (DoorController* door : Self().FindAllInChildren<DoorController>()) {
        _doors.emplace_back(door);
        door->OnClickOnDoor.Add(*this, [this](const DoorController& tapped) { ToggleOpenClose(&tapped); });
    }
}

void BoxHaveDoorController::ToggleOpenClose(const DoorController* tapped) {
    if (std::exchange(_isAnimPlaying, true)) return;
    if (tapped) {
        for (const auto& door : _doors) door->SetSortingOrder(tapped->GetSortingOder());
    }
    RunTask(SwingDoors());  // a routine would leave the doors jammed if the box were hidden meanwhile
}

Task<> BoxHaveDoorController::SwingDoors() {
    if (IsOpen()) {
        OnBeginClosedAnim.Raise();
        for (const auto& door : _doors) door->PlayAnimClose();
    } else {
        for (const auto& door : _doors) door->PlayAnimOpen();
    }
    co_await Delay(MAX_ANIMATION_DURATION);

    const bool shuts = IsOpen();
    SetIsOpen(!shuts);
    if (shuts) OnCompleted.Raise();
    // Released last, so a listener of the events above that calls ToggleOpenClose is ignored.
    _isAnimPlaying = false;
}

void BoxHaveDoorController::SetCanClickDoor(bool canClick) {
    for (const auto& door : _doors) door->SetEnabled(canClick);
}

int BoxHaveDoorController::GetBoxSortingOrder() const {
    int order = 0;
    for (const auto& door : _doors) order = std::max(order, door->GetSortingOder());
    return order;
}

}  // namespace Qelta::Template::Organization
