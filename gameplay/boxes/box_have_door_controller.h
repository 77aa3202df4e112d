#pragma once

#include "gameplay/boxes/box_controller.h"
#include "gameplay/items/item_status.h"

namespace Qelta::Template::Organization {

class DoorController;

/// A box that a tap on one of the doors below it opens and shuts. As a status it completes each time it
/// shuts.
class BoxHaveDoorController final : public BoxController, public IItemStatus {
public:
    /// Seconds from a tap until the box has changed; taps meanwhile are ignored.
    static constexpr float MAX_ANIMATION_DURATION = 0.5f;

    static void Describe(Type<BoxHaveDoorController>& type);

    bool HaveDoor() const { return !_doors.empty(); }
    bool IsCompleted() const override { return IsClose() || !HaveDoor(); }
    /// The other doors take the order of the tapped one.
    void ToggleOpenClose(const DoorController* tapped = nullptr);
    void SetCanClickDoor(bool canClick);
    /// That of its front-most door, and at least 0.
    int GetBoxSortingOrder() const override;

    Event<> OnBeginClosedAnim;

private:
    void OnCreate() override;

    void Toggle() { ToggleOpenClose(); }
    Task<> SwingDoors();

    std::vector<Ref<DoorController>> _doors;
    bool _isAnimPlaying = false;
};

}  // namespace Qelta::Template::Organization
