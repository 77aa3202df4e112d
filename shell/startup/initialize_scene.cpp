/*
 * Runs the launch as one coroutine: device settings, debug objects, managers, cached views and
 * then the first scene. The loading bar is a second coroutine that runs beside it on a fixed
 * timetable and doesn't measure the work. The two meet at the end, where the scene is let in once
 * the bar is full and the load is ready.
 */
#include "shell/startup/initialize_scene.h"

#include "collections/pet/pet_manager.h"
#include "collections/pet/tutorial_manager.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/audio/vibration_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/device_info.h"
#include "levelplay/effects/vfx_manager.h"
#include "levelplay/flow/general_game_manager.h"
#include "platform/device.h"
#include "services/ads/ads_manager.h"
#include "services/config/firebase_manager.h"
#include "services/config/game_config.h"
#include "services/notify/notification_manager.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/general_manager.h"
#include "shell/settings/language_manager.h"
#include "shell/startup/start_up.h"

namespace Qelta::Game {
namespace {

constexpr int FramesPerSecond = 60;

// The order matters. The save is loaded first because later steps read from it, such as the
// language and the switch for online rewards, and GameConfig starts before FirebaseManager, which
// takes its default values.
void StartManagers() {
    StartUp::LoadSave({&UserData::I(), &VibrationManager::I(), &SoundManager::I(), &PetManager::I(),
                       &TutorialManager::I(), &NotificationManager::I()});
    GameConfig::I().Init();
    Logistic::FirebaseManager::I().Init(GameConfig::I().DefaultValues());
    LevelManager::I().Init();
    SoundManager::I().PlayMusic("Bgm-Home");
    AdsManager::I().Init();
    LanguageManager::I().Init();
    GeneralGameManager::I().Init();
    VFXManager::I().Init();
    PetManager::I().Init();
    GeneralManager::I().Init(UserData::I().IsEnableOnlineRewardFeature());
    StartUp::RegisterBoosters();
}

void CacheViews() {
    UIManager& ui = UIManager::I();
    ui.TryCacheView(Define::UIName::GAMEPLAY_MENU);
    ui.TryCacheView(Define::UIName::SCENE_TRANSITION());
    ui.TryCacheView(Define::UIName::LEVEL_TRANSITION());
}

/// For a new player this also unlocks the first level and makes it the current one.
std::string ChooseFirstScene() {
    LevelManager& levels = LevelManager::I();
    // The list needs at least one level, as its first entry is read without a check.
    const Asset<LevelDataConfig>& first = levels.Configs().front();
    // A record of the first level is what tells a returning player from a new one.
    if (UserData::I().GetLevelData(first->ID)) {
        return Define::SceneName::LEVEL_SELECTION_SCENE;
    }
    UserData::I().UnlockLevelDataIfNeed(first->ID);
    levels.SetCurrentConfig(first);
    return first->SceneReference;
}

}  // namespace

void InitializeScene::Describe(Type<InitializeScene>& type) {
    type.Field("_percentText", &InitializeScene::_percentText);
    type.Field("_loadingBarImage", &InitializeScene::_loadingBarImage).Required();
    type.Field("_debugConsole", &InitializeScene::_debugConsole);
    type.Field("_frameCounter", &InitializeScene::_frameCounter);
    type.Field("_cheatPanel", &InitializeScene::_cheatPanel);
}

void InitializeScene::OnCreate() {
    // FillBar starts from whatever the bar shows, so it is emptied here, before OnStart runs the
    // launch.
    ShowProgress(0);
}

Task<> InitializeScene::Launch() {
    Service<Platform::Device>().SetFrameRate(FramesPerSecond);
    Service<Platform::Device>().SetKeepAwake(true);
    SortOutDebugObjects();
    // Not awaited, so the bar's coroutine goes on beside the steps below.
    Run(FillBar());
    StartManagers();

    co_await NextFrame();  // the player sees the loading screen before the heavy reading begins
    CacheViews();
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadHeldBack(ChooseFirstScene());
    // The bar's three stages take 1.25 + 1.25 + 0.5 = 3 seconds, so a scene that is ready sooner
    // still waits. Capturing by reference works because load lives in this coroutine's frame
    // throughout the wait.
    co_await Until(
        [&] { return _loadingBarImage->FillAmount() >= 1 && load->Progress() >= SceneLoad::Ready; });
    Service<Assets>().ReleaseUnused();
    load->AllowActivation();
}

void InitializeScene::SortOutDebugObjects() {
    for (const Ref<Object>& aid : {_debugConsole, _frameCounter}) {
        if (!aid) continue;
        if (DeviceInfo::IsDevelopment()) {
            aid->KeepAcrossScenes();
        } else {
            aid->Destroy();
        }
    }
    // Unlike the two aids above, the cheat panel is removed in development builds as well.
    if (_cheatPanel) _cheatPanel->Destroy();
}

// The stops vary from launch to launch, for example 0.3, then 0.75, then 1. Their ranges don't
// overlap, so the bar never runs backwards.
Task<> InitializeScene::FillBar() {
    co_await FillBarTo(Random().Range(0.2f, 0.4f), 1.25f);
    co_await FillBarTo(Random().Range(0.7f, 0.8f), 1.25f);
    co_await FillBarTo(1, 0.5f);
}

Task<> InitializeScene::FillBarTo(float amount, float seconds) {
    co_await Tweens::Value(*this, _loadingBarImage->FillAmount(), amount, seconds, [this](float value) {
        ShowProgress(value);
    }).SetEase(Ease::Linear);
}

void InitializeScene::ShowProgress(float amount) {
    _loadingBarImage->SetFillAmount(amount);
    // The cast drops the fraction, so 0.756 is shown as 75%.
    if (_percentText) _percentText->SetText(std::to_string(static_cast<int>(amount * 100)) + "%");
}

}  // namespace Qelta::Game
