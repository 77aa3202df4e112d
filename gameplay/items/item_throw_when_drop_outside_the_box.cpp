/*
 * Listens for a drop outside the box and answers with a sideways flight. The flag is set as the
 * flight starts, the event raised when it ends.
 */
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"

#include "engine/tween/tweens.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

void ItemThrowWhenDropOutsideTheBox::Describe(Type<ItemThrowWhenDropOutsideTheBox>& type) {
    type.Requires<ItemDragIntoBoxController>();
}

void ItemThrowWhenDropOutsideTheBox::OnCreate() {
    Sibling<ItemDragIntoBoxController>().OnDropOutsideTheBox.Add(*this,
                                                                 &ItemThrowWhenDropOutsideTheBox::Throw);
}

void ItemThrowWhenDropOutsideTheBox::Throw() {
    constexpr float BeyondTheScreen = 20;
    constexpr float FlightSeconds = 0.5f;

    _isComplete = true;
    // An item at x = 3 flies to 20, one at -3 or exactly 0 to -20. The time is fixed, so a longer
    // way means a faster flight.
    Tweens::MoveX(Self(), Self().Position().x > 0 ? BeyondTheScreen : -BeyondTheScreen, FlightSeconds)
        .OnComplete(*this, [this] { OnComplete.Raise(); });
}

}  // namespace Qelta::Template::Organization
