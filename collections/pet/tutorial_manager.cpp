/*
 * Starts the pet's and the seasonal tutorial by opening their popups, and describes the two saved
 * flags. Opening changes neither flag; the popups set them when they close.
 */
#include "collections/pet/tutorial_manager.h"

#include "collections/pet/pet_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/config/define.h"
#include "shell/player/user_data.h"

namespace Qelta::Game {
namespace {

constexpr int TutorialFeedRatio = 50;
/// Enough for the cheapest food, so that the first step can always be done.
constexpr int TutorialCoins = 10;

}  // namespace

void TutorialSaveData::Describe(Type<TutorialSaveData>& type) {
    type.Field("IsShowedPetTutorial", &TutorialSaveData::IsShowedPetTutorial);
    type.Field("IsShowedHalloweenTutorial", &TutorialSaveData::IsShowedHalloweenTutorial);
}

void TutorialManager::ShowPetTutorial() {
    PetManager::I().SetFeedRatio(TutorialFeedRatio);
    UserData& user = UserData::I();
    // Adds to what the player already has, so another call gives another 10 coins: 5 become 15,
    // then 25.
    user.SetCoin(user.Coin() + TutorialCoins);
    UIManager::I().Open(Define::UIName::TUTORIAL_PET_POPUP);
}

void TutorialManager::ShowHalloweenTutorial() {
    UIManager::I().Open(Define::UIName::TUTORIAL_HALLOWEEN_POPUP);
}

}  // namespace Qelta::Game
