/*
 * Runs a hub screen with two buttons: one leads to the level selection, the other to the level
 * that the player goes on with. Creation starts the music, wires the buttons, changes the
 * advertisements and asks for the pet tutorial if it hasn't been shown; destruction closes that
 * tutorial's popup. Both click handlers give way to a running transition, and stop this
 * component's routines before they leave.
 */
#include "shell/home/main_menu_scene.h"

#include "collections/pet/tutorial_manager.h"
#include "engine/ui/button.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/delayed_invoke.h"
#include "services/ads/ad_type.h"
#include "services/ads/admob_integration.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/home/home_banners.h"
#include "shell/player/user_data.h"
#include "shell/transitions/scene_transition.h"

namespace Qelta::Game {
namespace {

constexpr int TutorialDelayFrames = 2;

/// Goes on from the current level: past it once it is won and the next is open.
Asset<LevelDataConfig> LevelToPlay() {
    LevelManager& catalogue = LevelManager::I();
    const Asset<LevelDataConfig> current = catalogue.CurrentConfig();
    const LevelData* record = current ? UserData::I().GetLevelData(current->ID) : nullptr;
    // Without a record the current level was never unlocked, or there is no current level, so play
    // begins with the first of the catalogue. The result is null only if the catalogue is empty.
    if (!record) return catalogue.Configs().empty() ? nullptr : catalogue.Configs().front();
    if (record->LevelStatusType != ELevelStatusType::Complete) return current;
    const Asset<LevelDataConfig> next = catalogue.GetNextConfig();
    const LevelData* nextRecord = next ? UserData::I().GetLevelData(next->ID) : nullptr;
    // A won level is played again if nothing follows it, or if the next one is locked or has no
    // record. With level 4 won, level 5 is chosen only once its own record says other than Lock.
    return nextRecord && nextRecord->LevelStatusType != ELevelStatusType::Lock ? next : current;
}

}  // namespace

void MainMenuScene::Describe(Type<MainMenuScene>& type) {
    type.Field("_levelSelectionButton", &MainMenuScene::_levelSelectionButton).Required();
    type.Field("_levelSelectionRedMark", &MainMenuScene::_levelSelectionRedMark).Required();
    type.Field("_playButton", &MainMenuScene::_playButton).Required();
}

void MainMenuScene::OnCreate() {
    SoundManager::I().PlayMusic("Bgm-Home");
    _levelSelectionButton->OnClick.Add(*this, &MainMenuScene::OnLevelSelectionButtonClick);
    _playButton->OnClick.Add(*this, &MainMenuScene::OnPlayButtonClick);
    _levelSelectionRedMark->SetActive(!UserData::I().IsAllLevelCompleted());
    HomeBanners::HideRectangles();
    Logistic::AdMobIntegration::I().HideAd(Logistic::AdType::CollapsibleBanner);
    HomeBanners::ShowWhenLoaded(*this, "main_menu", false);
    if (!TutorialManager::I().IsShowedPetTutorial()) {
        InvokeDelayFrame(*this, TutorialDelayFrames, [] { TutorialManager::I().ShowPetTutorial(); });
    }
}

void MainMenuScene::OnDestroy() {
    // The popup belongs to the UI manager and not to this scene, so it has to be closed by name.
    // There may be no manager at this point.
    if (auto* views = UIManager::Existing()) views->Close(Define::UIName::TUTORIAL_PET_POPUP);
}

void MainMenuScene::OnLevelSelectionButtonClick() {
    // A second tap during the change of scene would otherwise ask for another transition.
    if (BaseTransition::Running()) return;
    StopRoutines();
    SoundManager::I().PlaySFX("Sfx-Click");
    SceneTransition::Show(Define::SceneName::LEVEL_SELECTION_SCENE);
}

void MainMenuScene::OnPlayButtonClick() {
    if (BaseTransition::Running()) return;
    StopRoutines();
    SoundManager::I().PlaySFX("Sfx-Click");
    const Asset<LevelDataConfig> level = LevelToPlay();
    if (!level) return;
    LevelManager::I().SetCurrentConfig(level);
    // A level with an empty scene reference becomes the current one all the same, but the player
    // stays on this screen.
    if (!level->SceneReference.empty()) SceneTransition::Show(level->SceneReference);
}

}  // namespace Qelta::Game
