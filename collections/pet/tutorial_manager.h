#pragma once

#include <string>

#include "framework/save/saveable.h"
#include "framework/singleton/singleton_mono.h"

namespace Qelta::Game {

/// What `TutorialManager` saves. The save file carries these names and their order.
struct TutorialSaveData {
    static void Describe(Type<TutorialSaveData>& type);

    bool IsShowedPetTutorial = false;  ///< shown and closed
    bool IsShowedHalloweenTutorial = false;
};

/// Remembers which of the pet's tutorials the player has been through, and starts them.
class TutorialManager final : public SingletonMono<TutorialManager>, public Saveable<TutorialSaveData> {
public:
    using SaveData = TutorialSaveData;

    static void Describe(Type<TutorialManager>& /*type*/) {}

    bool IsShowedPetTutorial() const { return Data().IsShowedPetTutorial; }
    void SetIsShowedPetTutorial(bool isShowed) { Change(&SaveData::IsShowedPetTutorial, isShowed); }
    bool IsShowedHalloweenTutorial() const { return Data().IsShowedHalloweenTutorial; }
    void SetIsShowedHalloweenTutorial(bool isShowed) {
        Change(&SaveData::IsShowedHalloweenTutorial, isShowed);
    }

    /// Sets the pet half full, gives the coins for a meal, and opens the tutorial.
    void ShowPetTutorial();
    void ShowHalloweenTutorial();

    std::string SaveKey() const override { return "TutorialManager"; }
};

}  // namespace Qelta::Game
