/*
 * Drives the guided overlays by listening to events from the rest of the game. On opening, a popup
 * looks up its toggle by name and adds its handlers; the awaited step then closes it. OnClose
 * takes the handlers off and records the tutorial as shown: for the pet's tutorial when it was
 * finished, for the seasonal one at any close.
 */
#include "collections/pet/tutorial_popups.h"

#include <utility>

#include "collections/pet/pet_manager.h"
#include "collections/pet/tutorial_manager.h"
#include "engine/ui/toggle.h"
#include "framework/util/delayed_invoke.h"

namespace Qelta::Game {

void BaseTutorialPopup::Describe(Type<BaseTutorialPopup>& type) {
    type.Base<BaseUIView>();
}

Toggle* BaseTutorialPopup::FindToggle(std::string_view name) {
    for (Toggle* toggle : FindAllInWorld<Toggle>(Inactive::Include)) {
        if (toggle->Self().Name() == name) return toggle;
    }
    return nullptr;
}

// The pet's tutorial.

void TutorialPetPopup::Describe(Type<TutorialPetPopup>& type) {
    type.Base<BaseTutorialPopup>();
    type.Field("_step1", &TutorialPetPopup::_step1).Required();
    type.Field("_step2", &TutorialPetPopup::_step2).Required();
}

void TutorialPetPopup::OnOpen(const ViewParam& param) {
    BaseTutorialPopup::OnOpen(param);
    _step1->SetActive(true);
    _step2->SetActive(false);
    _equipmentToggle = FindToggle("EquipmentToggle");
    if (_equipmentToggle) _equipmentToggle->OnValueChanged.Add(*this, &TutorialPetPopup::OnEquipmentToggle);
    PetManager::OnItemConsumed.Add(*this, &TutorialPetPopup::OnItemConsumed);
}

void TutorialPetPopup::OnItemConsumed() {
    // Without an equipment toggle the second step could never be completed, so feeding alone ends
    // the tutorial.
    if (!_equipmentToggle) {
        Finish();
        return;
    }
    _step1->SetActive(false);
    _step2->SetActive(true);
}

void TutorialPetPopup::OnEquipmentToggle(bool isOn) {
    // The handler is added on opening, so switching to the equipment during the first step
    // finishes the tutorial too.
    if (isOn) Finish();
}

void TutorialPetPopup::Finish() {
    // OnClose reads this flag, so it has to be set before closing starts.
    _isFinished = true;
    CloseSelf();
}

void TutorialPetPopup::OnClose() {
    BaseTutorialPopup::OnClose();
    // Closed with its screen, before either step was done, it comes again at the next visit.
    if (std::exchange(_isFinished, false)) TutorialManager::I().SetIsShowedPetTutorial(true);
    if (_equipmentToggle) _equipmentToggle->OnValueChanged.Remove(*this);
    // The closed popup goes into the cache and may open again, so nothing from this opening is
    // kept; OnOpen looks the toggle up anew.
    _equipmentToggle = nullptr;
    PetManager::OnItemConsumed.Remove(*this);
}

// The seasonal tutorial.

void TutorialHalloweenPopup::Describe(Type<TutorialHalloweenPopup>& type) {
    type.Base<BaseTutorialPopup>();
}

void TutorialHalloweenPopup::OnOpen(const ViewParam& param) {
    BaseTutorialPopup::OnOpen(param);
    _halloweenToggle = FindToggle("HalloweenToggle");
    if (!_halloweenToggle) {
        // Nothing to point at: it closes at the end of the frame, once it has finished opening.
        InvokeDelayFrame(*this, 1, [this] { CloseSelf(); });
        return;
    }
    _halloweenToggle->OnValueChanged.Add(*this, &TutorialHalloweenPopup::OnHalloweenToggle);
}

void TutorialHalloweenPopup::OnHalloweenToggle(bool isOn) {
    if (isOn) CloseSelf();
}

void TutorialHalloweenPopup::OnClose() {
    BaseTutorialPopup::OnClose();
    TutorialManager::I().SetIsShowedHalloweenTutorial(true);
    if (_halloweenToggle) _halloweenToggle->OnValueChanged.Remove(*this);
    _halloweenToggle = nullptr;
}

}  // namespace Qelta::Game
