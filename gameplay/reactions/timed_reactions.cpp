/*
 * Switches objects on and off in answer to drops, taps and drags. The box, item and button
 * switchers differ only in their trigger and in whether the two waits run side by side or in turn;
 * the work is done in `ObjectSwitcher::Switch`, which times both steps with
 * `AfterWholeMilliseconds`. `ItemDragToActiveObject` and `BoxController_SetActiveOtherWhenDrag`
 * act at once, and they listen from creation instead of only while enabled.
 */
#include "gameplay/reactions/timed_reactions.h"

#include <cmath>

#include "gameplay/boxes/box_controller.h"
#include "gameplay/input/sprite_button.h"
#include "gameplay/items/item_drag_into_box_controller.h"

namespace Qelta::Template::Organization {

namespace {

void SetActive(const std::vector<Ref<Object>>& objects, bool isActive) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void AfterWholeMilliseconds(Component& host, float seconds, std::function<void()> callback) {
    // Rounds down: 0.0015 seconds is 1.5 milliseconds, counted as 1, and 0.0005 seconds gives 0
    // and no wait.
    const float milliseconds = std::floor(seconds * 1000);
    // Written as a negation so that a NaN also calls back at once, as zero and negative times do.
    if (!(milliseconds > 0)) {
        callback();
        return;
    }
    host.RunTask([milliseconds, callback = std::move(callback)]() -> Task<> {
        co_await Delay(milliseconds / 1000);
        callback();
    });
}

void ObjectSwitcher::Switch(bool inTurn) {
    // Holds a copy of the list, so a run hides the objects that were listed at its trigger.
    const auto hide = [objects = _deactiveObjects] { SetActive(objects, false); };
    // With delays of 2 and 0.5 seconds, side by side hides at 0.5 and shows at 2, while in turn
    // shows at 2 and hides at 2.5. With both delays zero the two ways do the same: show, then
    // hide, so an object in both lists ends hidden.
    if (!inTurn) {
        AfterWholeMilliseconds(*this, _delayActive, [objects = _activeObjects] { SetActive(objects, true); });
        AfterWholeMilliseconds(*this, _delayInactive, hide);
        return;
    }
    AfterWholeMilliseconds(*this, _delayActive, [this, objects = _activeObjects, hide] {
        SetActive(objects, true);
        AfterWholeMilliseconds(*this, _delayInactive, hide);
    });
}

void BoxDragToActiveObject::Describe(Type<BoxDragToActiveObject>& type) {
    DescribeSwitcher(type, "_targetObjects", "_targetDeactiveObjects");
    type.Requires<BoxController>();
}

void BoxDragToActiveObject::OnEnable() {
    if (auto* box = Self().Find<BoxController>())
        box->OnItemDropIntoSelf.WhileEnabled(*this, [this] { Switch(false); });
}

void DropInsideToActiveObject::Describe(Type<DropInsideToActiveObject>& type) {
    DescribeSwitcher(type, "_activeObjects", "_deactiveObjects");
    type.Requires<ItemDragIntoBoxController>();
}

void DropInsideToActiveObject::OnEnable() {
    Sibling<ItemDragIntoBoxController>().OnDropInsideTheBox.WhileEnabled(*this, [this] { Switch(true); });
}

void ClickToActiveObject::Describe(Type<ClickToActiveObject>& type) {
    DescribeSwitcher(type, "_activeObjects", "_deactiveObjects");
    type.Requires<SpriteButton>();
}

void ClickToActiveObject::OnEnable() {
    Sibling<SpriteButton>().OnClick.WhileEnabled(*this, [this] { Switch(true); });
}

void ItemDragToActiveObject::Describe(Type<ItemDragToActiveObject>& type) {
    type.Field("_targetObjects", &ItemDragToActiveObject::_targetObjects);
    type.Field("_targetDeactiveObjects", &ItemDragToActiveObject::_targetDeactiveObjects);
    type.Field("_targeAfterObjects", &ItemDragToActiveObject::_targeAfterObjects);
    type.Field("_keepActiveObjectWhenDropInsideBox",
               &ItemDragToActiveObject::_keepActiveObjectWhenDropInsideBox);
    type.Field("_deactiveOnBackInitInsteadOnDrop", &ItemDragToActiveObject::_deactiveOnBackInitInsteadOnDrop);
    type.Requires<ItemDrag>();
}

// Heard for the item's life, also while this is switched off.
void ItemDragToActiveObject::OnCreate() {
    auto& drag = Sibling<ItemDrag>();
    // Starts in the state of an item that is not held, whatever the objects were set to before.
    ShowHeld(false);
    drag.OnBeginDrag.Add(*this, [this] { ShowHeld(true); });
    // An item that goes into boxes tells a drop inside from one outside, so it is handled by those
    // two events alone. The early return keeps it from the plain drop and return handlers below,
    // and `_deactiveOnBackInitInsteadOnDrop` therefore has no effect on it.
    if (auto* item = dynamic_cast<ItemDragIntoBoxController*>(&drag)) {
        item->OnDropOutsideTheBox.Add(*this, [this] { ShowHeld(false); });
        item->OnDropInsideTheBox.Add(*this, [this] {
            // These objects are only ever switched on here; a later pick-up does not hide them
            // again.
            ShowAfter();
            if (!_keepActiveObjectWhenDropInsideBox) ShowHeld(false);
        });
        return;
    }
    drag.OnDrop.Add(*this, [this] {
        // With the flag set, the held look lasts past the drop until the item is back at its
        // initial position. Without it the later event merely repeats the same state.
        if (!_deactiveOnBackInitInsteadOnDrop) ShowHeld(false);
    });
    drag.OnBackToInitialPositionComplete.Add(*this, [this] { ShowHeld(false); });
}

void ItemDragToActiveObject::ShowHeld(bool isHeld) const {
    SetActive(_targetObjects, isHeld);
    SetActive(_targetDeactiveObjects, !isHeld);
}

void ItemDragToActiveObject::ShowAfter() const {
    SetActive(_targeAfterObjects, true);
}

}  // namespace Qelta::Template::Organization

namespace Assets::Game::Main::Gameplay::Boxes {

using Qelta::Template::Organization::BoxController;

void BoxController_SetActiveOtherWhenDrag::GameObjectWithActiveStatus::Describe(
    Engine::Type<GameObjectWithActiveStatus>& type) {
    using Entry = GameObjectWithActiveStatus;
    type.Field("GameObjects", &Entry::GameObjects);
    type.Field("CanSetStatusWhenDropInsideBox", &Entry::CanSetStatusWhenDropInsideBox);
    type.Field("StatusWhenDropInsideBox", &Entry::StatusWhenDropInsideBox);
}

void BoxController_SetActiveOtherWhenDrag::Describe(
    Engine::Type<BoxController_SetActiveOtherWhenDrag>& type) {
    type.Field("listGameObjectWithActiveStatus",
               &BoxController_SetActiveOtherWhenDrag::listGameObjectWithActiveStatus);
    type.Requires<BoxController>();
}

void BoxController_SetActiveOtherWhenDrag::OnCreate() {
    Sibling<BoxController>().OnItemDropIntoSelf.Add(*this, [this] {
        for (const GameObjectWithActiveStatus& entry : listGameObjectWithActiveStatus) {
            // A group with this off keeps its objects as they are, which differs from a status of
            // false, which switches them off.
            if (!entry.CanSetStatusWhenDropInsideBox) continue;
            for (const auto& object : entry.GameObjects) {
                if (object) object->SetActive(entry.StatusWhenDropInsideBox);
            }
        }
    });
}

}  // namespace Assets::Game::Main::Gameplay::Boxes
