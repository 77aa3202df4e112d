/*
 * Drives a level through one observable state. StartLevel sets up the clocks and the wrong-move
 * count and sets `Playing`; changes of the state then reach ReactToState, which pauses, resumes or
 * stops the clocks, or settles a win or a loss. The time-out and the last wrong move lead to
 * Offer, which pauses the level and opens a revival popup. The ways out run through LeaveLevel,
 * then an interstitial if one is due, then a transition. Init has to come first, since it connects
 * these listeners.
 */
#include "levelplay/flow/general_game_manager.h"

#include "collections/pet/gift_popup.h"
#include "collections/pet/pet_manager.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "framework/util/device_info.h"
#include "levelplay/flow/game_rw_action_manager.h"
#include "levelplay/flow/idle_manager.h"
#include "levelplay/flow/level_analytics.h"
#include "levelplay/menu/gameplay_menu.h"
#include "levelplay/popups/win_popup.h"
#include "services/ads/max_integration.h"
#include "services/config/game_config.h"
#include "shell/config/define.h"
#include "shell/config/level_manager.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/settings/rate_app_popup.h"
#include "shell/transitions/level_transition.h"

namespace Qelta::Game {

using namespace Define;

namespace {

constexpr float SecondsForThreeStars = 180;
constexpr double SecondsBeforeRating = 720;
constexpr int LevelsBeforeRating = 3;

int CurrentLevelID() {
    const Asset<LevelDataConfig> level = LevelManager::I().CurrentConfig();
    if (!level) throw std::logic_error("no level is the current one");
    return level->ID;
}

bool IsAdDue(bool hasAd) {
    // Strictly more: with a configured threshold of 3, the player needs 4 completed levels before
    // an ad is due.
    return hasAd && UserData::I().GetCompletedLevelsCount() >
                        GameConfig::I().GetIntValue(GameConfigKey::INTERSTIAL_AD_WIN_THRESHOLD);
}

Asset<LevelDataConfig> TargetOf(int levelID) {
    const LevelManager& levels = LevelManager::I();
    return levelID == GeneralGameManager::NextLevel ? levels.GetNextConfig() : levels.GetLevelConfig(levelID);
}

void PauseClocks(bool isPaused) {
    TimeManager::I().PauseTimer(isPaused);
    IdleManager::I().PauseTimer(isPaused);
}

void StopClocks() {
    TimeManager::I().StopTimer();
    IdleManager::I().StopTimer();
}

void StopPlay() {
    StopClocks();
    SoundManager::I().StopAllSFX(/*onlyLoopSfx=*/true);
}

void CloseMenu() {
    UIManager::I().Close(UIName::GAMEPLAY_MENU);
}

}  // namespace

void GeneralGameManager::Init() {
    TimeManager::OnTimeEnded.Add(*this, &GeneralGameManager::OfferMoreTime);
    GameRWActionManager::OnEndOfWrong.Add(*this, &GeneralGameManager::OfferMoreChances);
    CurGameState.OnValueChanged.Add(*this, &GeneralGameManager::ReactToState);
    UserData::I().SetLoginCount(UserData::I().LoginCount() + 1);
}

void GeneralGameManager::StartLevel() {
    using namespace GameConfigKey;
    const GameConfig& config = GameConfig::I();
    const int levelID = CurrentLevelID();

    // The cast gives null both when no menu is shown and when the view is of another type, and
    // then the menu is opened afresh.
    if (auto* menu = dynamic_cast<GameplayMenu*>(UIManager::I().IsSpecificViewShown(UIName::GAMEPLAY_MENU))) {
        menu->StartLevel();
    } else {
        UIManager::I().Open(UIName::GAMEPLAY_MENU);
    }
    _addTimeCount = 0;
    RemoveTimerUsed = false;
    GameRWActionManager::I().Init(config.GetIntValue(MAX_WRONG_COUNT));
    TimeManager::I().InitTimer(config.GetFloatValue(ForLevel(LEVEL_PLAY_TIME, levelID)));
    IdleManager::I().InitTimer(config.GetFloatValue(IDLE_TIME));
    IdleManager::I().StartTimer();
    // The clocks are set up before this, because the reaction to `Playing` resumes both and
    // refreshes the level timer.
    CurGameState.SetValue(EGameState::Playing);

    UserData::I().IncreaseCountPlay(levelID);
    LevelAnalytics::ReportStart();
    // Has to follow `Playing`, because it may set `Pause`. The other way round, the level would
    // run on beneath the gift popup.
    OfferStartGift();
    OnGameStart.Raise();
}

// The pet's gift for a level.

const PetItemDataConfig* GeneralGameManager::LevelGift() {
    const int levelID = CurrentLevelID();
    for (const Asset<PetItemDataConfig>& item : PetManager::I().UnlockableItemConfigs()) {
        if (item && item->Level && item->Level->ID == levelID) {
            // The first item tied to this level decides: if the pet has it already, the answer is
            // null and no further item is looked at.
            return PetManager::I().GetItemData(item->ID) ? nullptr : item.Get();
        }
    }
    return nullptr;
}

void GeneralGameManager::OfferStartGift() {
    if (!LevelGift() || UIManager::I().IsSpecificViewShown(UIName::START_LEVEL_GIFT_POPUP_MREC())) return;
    CurGameState.SetValue(EGameState::Pause);
    UIManager::I().Open(UIName::START_LEVEL_GIFT_POPUP_MREC());
}

void GeneralGameManager::GiveWinGift() {
    const PetItemDataConfig* gift = LevelGift();
    if (!gift) return;
    // Unlocked before the popup is considered, so the pet gets the item even if no popup can be
    // opened for it.
    PetManager::I().UnlockItem(gift->ID);
    if (UIManager::I().IsSpecificViewShown(UIName::GIFT_POPUP)) return;
    if (auto* popup = UIManager::I().Open<GiftPopup>(UIName::GIFT_POPUP)) popup->Init(gift->Icon);
}

void GeneralGameManager::ReactToState(EGameState state) {
    switch (state) {
        case EGameState::Idle: break;
        case EGameState::Playing:
            PauseClocks(false);
            TimeManager::I().RefreshTimer();  // last, since with no time left it pauses the game again
            break;
        case EGameState::Pause: PauseClocks(true); break;
        // Stopped, not paused: the idle clock also drops its listeners here, and needs InitTimer
        // and StartTimer to run again. WinLevel stops it once more through StopPlay, which changes
        // nothing further.
        case EGameState::FreeTimeBeforeWin: StopClocks(); break;
        case EGameState::Win:
            WinLevel();
            OnGameEnd.Raise();
            break;
        case EGameState::Lose:
            LoseLevel();
            OnGameEnd.Raise();
            break;
    }
}

// Reviving.

void GeneralGameManager::OfferMoreTime() {
    // A time-out counts only during play, so that it can't put a second popup over a paused level
    // or reopen a finished one.
    if (RemoveTimerUsed || CurGameState.Value() != EGameState::Playing) return;
    Offer(UserData::I().RemoveTimer() > 0 ? UIName::REVIVE_POPUP_ADDTIME_OR_USE_REMOVE_TIMER
                                          : UIName::REVIVE_POPUP_ADDTIME());
}

void GeneralGameManager::OfferMoreChances() {
    Offer(UIName::REVIVE_POPUP_ADDCHANCE);
}

void GeneralGameManager::Offer(const std::string& revival) {
    CurGameState.SetValue(EGameState::Pause);
    UIManager::I().Open(revival);
}

void GeneralGameManager::AddTime() {
    // Added time costs stars: once this is above 0, WinLevel gives a single star, however fast the
    // level was played.
    ++_addTimeCount;
    TimeManager::I().AddTime(GameConfig::I().GetFloatValue(GameConfigKey::TIME_ADDITION_PER_WATCH_ADS));
}

void GeneralGameManager::AddTime(int seconds) {
    ++_addTimeCount;
    TimeManager::I().AddTime(static_cast<float>(seconds));
}

void GeneralGameManager::UseRemoveTime() {
    // Set before the timer stops, so that OfferMoreTime ignores a time-out from here on.
    // `_addTimeCount` is left alone, so two or three stars stay within reach. The idle clock keeps
    // running.
    RemoveTimerUsed = true;
    TimeManager::I().StopTimer();
    OnUseRemoveTimer.Raise();
}

// The end of a level.

void GeneralGameManager::WinLevel() {
    StopPlay();
    CloseMenu();
    auto* popup = UIManager::I().Open<WinPopup>(UIName::WIN_POPUP());

    const float playTime = TimeManager::I().GetPlayTime();
    // Added time gives 1 star whatever the play time. Without it, exactly 180 seconds still gives
    // 3 stars, and 181 gives 2.
    const int stars = _addTimeCount > 0 ? 1 : playTime <= SecondsForThreeStars ? 3 : 2;
    UserData& user = UserData::I();
    // Comes before ReportWin, which reads the completed-level count and this level's pass count
    // back from the user data.
    user.CompleteLevelData(CurrentLevelID(), stars);
    if (const auto next = LevelManager::I().GetNextConfig()) user.UnlockLevelDataIfNeed(next->ID);
    if (popup) popup->Init(stars);
    user.IncreaseTotalPlayedTime(playTime);
    LevelAnalytics::ReportWin(playTime);
    // The gift opens last, so that it is on top and the prompt waits beneath it.
    OfferRating();
    GiveWinGift();
}

void GeneralGameManager::LoseLevel() {
    StopPlay();
    CloseMenu();
    UIManager::I().Open(UIName::LOSE_POPUP());

    UserData& user = UserData::I();
    const float playTime = TimeManager::I().GetPlayTime();
    user.IncreaseTotalPlayedTime(playTime);
    if (const LevelData* record = user.GetLevelData(CurrentLevelID())) {
        // Raised before the report, so that the fail count sent with it includes this loss. A
        // level without a record gets neither, though its play time has been added above.
        user.IncreaseCountPlayFail(*record);
        LevelAnalytics::ReportLoss(playTime);
    }
    OfferRating();
}

void GeneralGameManager::OfferRating() {
    const UserData& user = UserData::I();
    // Either condition is enough: more than 720 seconds in total, or at least 4 completed levels.
    // Both callers add the play time first, so the run just ended counts too.
    const bool hasPlayedEnough =
        user.TotalPlayedTime() > SecondsBeforeRating || user.GetCompletedLevelsCount() > LevelsBeforeRating;
    if ((DeviceInfo::IsAndroid() || DeviceInfo::IsIOS()) && hasPlayedEnough && !user.IsAppRated() &&
        !RateAppPopup::IsShowed())
        UIManager::I().Open(UIName::PlainOrTwin(UIName::RATE_APP_POPUP));
}

// The ways out.

void GeneralGameManager::LeaveLevel() {
    // Done here because ReactToState does nothing for `Idle`, so the clocks and looping sounds
    // would otherwise go on.
    StopPlay();
    CurGameState.SetValue(EGameState::Idle);
}

void GeneralGameManager::AfterInterstitial(const std::string& whereToLog, bool isDue,
                                           std::function<void()> goOn) {
    if (isDue) {
        // The ad ends after this call has returned, and `goOn` may use this manager, hence the
        // WhileAlive around it.
        Logistic::MAXIntegration::I().ShowAd(whereToLog, Logistic::AdType::Interstitial, {},
                                             WhileAlive(*this, std::move(goOn)));
    } else {
        goOn();
    }
}

void GeneralGameManager::BackToLevelSelection(const std::string& whereToLog, bool hasAd) {
    if (BaseTransition::Running()) return;
    LeaveLevel();
    CloseMenu();
    AfterInterstitial(whereToLog, IsAdDue(hasAd), [] {
        LevelTransition::Show(SceneName::LEVEL_SELECTION_SCENE, LevelTransition::Homeward);
    });
}

void GeneralGameManager::ReplayLevel(const std::string& whereToLog, bool hasAd) {
    // Taken before the ad and captured by value, so that the replay shows this level even if the
    // current one has changed by the time the ad is over.
    const Asset<LevelDataConfig> level = LevelManager::I().CurrentConfig();
    if (BaseTransition::Running() || !level) return;
    LeaveLevel();
    CloseMenu();
    AfterInterstitial(whereToLog, IsAdDue(hasAd),
                      [level] { LevelTransition::Show(level->SceneReference, LevelTransition::Onward); });
}

void GeneralGameManager::GotoNextLevel(const std::string& whereToLog, bool hasAd) {
    if (BaseTransition::Running() || !LevelManager::I().GetNextConfig()) return;
    LeaveLevel();
    // GotoLevel looks the next level up and makes its checks again after the ad. It also leaves
    // the level a second time, by when play has already stopped.
    AfterInterstitial(whereToLog, IsAdDue(hasAd), [this] { GotoLevel(NextLevel); });
}

void GeneralGameManager::GotoLevel(int levelID, const std::string& whereToLog,
                                   std::function<void()> onCloseAds) {
    // Checked before the level is left, which would otherwise end in a level that nobody plays.
    if (BaseTransition::Running() || !LevelManager::I().GetNextConfig() || !TargetOf(levelID)) return;
    LeaveLevel();
    // Two arguments select the other overload, so this doesn't call itself. That overload hands
    // `onCloseAds` to the transition, so it runs as the transition ends and not as the ad closes.
    AfterInterstitial(whereToLog, true, [=, this] { GotoLevel(levelID, onCloseAds); });
}

void GeneralGameManager::GotoLevel(int levelID, std::function<void()> onFinish) {
    // Resolved once, before SetCurrentConfig moves the current level. With the fourth level
    // current, NextLevel means the fifth; looked up again after the change, it would mean the
    // sixth.
    const Asset<LevelDataConfig> target = TargetOf(levelID);
    if (BaseTransition::Running() || !target) return;
    LeaveLevel();
    UserData::I().UnlockLevelDataIfNeed(target->ID);
    LevelManager::I().SetCurrentConfig(target);
    LevelTransition::Show(target->SceneReference, LevelTransition::Onward, std::move(onFinish));
}

}  // namespace Qelta::Game
