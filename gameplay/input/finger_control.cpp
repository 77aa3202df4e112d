/*
 * Tells the front-most thing under a finger about taps, presses and lifts. One shared handler
 * looks the thing up from the main camera, brings it to the top, calls it and then plays a sound.
 * Each event does its own lookup, so a lift goes to what is under the finger at that moment, which
 * need not be what was pressed.
 */
#include "gameplay/input/finger_control.h"

#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/input/drag_control.h"
#include "gameplay/input/sorting_order_manager.h"

namespace Qelta::Template::Organization {

void FingerControl::Describe(Type<FingerControl>& type) {
    type.Field("_layers", &FingerControl::_layers);
    type.Field("_defaultSfxID", &FingerControl::_defaultSfxID);
}

void FingerControl::OnCreate() {
    _sortingOrderManager = FindInWorld<SortingOrderManager>(Inactive::Include);
}

void FingerControl::OnEnable() {
    Route(Input().OnFingerTap, &IItemFingerTap::OnFingerTap);
    Route(Input().OnFingerDown, &IItemFingerDown::OnFingerDown);
    Route(Input().OnFingerUp, &IItemFingerDown::OnFingerUp);
}

// `Thing` is deduced from the member pointer, so the same code looks for `IItemFingerTap` on a tap
// and `IItemFingerDown` otherwise.
template <class Thing>
void FingerControl::Route(Event<const Finger&>& event, void (Thing::*tell)()) {
    event.WhileEnabled(*this, [this, tell](const Finger& finger) {
        const Camera* camera = Camera::Main();
        if (!camera) return;
        auto* thing = DragControl::DoRaycast2D_GetItem<Thing>(*camera, finger.position, _layers);
        if (!thing || !thing->IsEnable()) return;

        _sortingOrderManager->SetToTopSortingOrder(thing->ThisGameObject());
        (thing->*tell)();
        if (const SoundSO* sound = thing->SfxIdentifier()) {
            sound->PlaySFX();
        } else {
            SoundManager::I().PlaySFX(_defaultSfxID);
        }
    });
}

}  // namespace Qelta::Template::Organization
