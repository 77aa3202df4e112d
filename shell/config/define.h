/*
 * Gathers the names of scenes and views and the app's store entries. Views with one fixed path are
 * constants, while those that choose between a plain view and its twin are functions. These read
 * the configuration switch through `PlainOrTwin` at each call, so a path that is kept doesn't
 * follow a later change of the switch.
 */
#pragma once

#include <string>

namespace Qelta::Game::Define {

namespace SceneName {

// Plain text that the compiler can't check against the scenes, so renaming a scene means changing
// its name here too.
constexpr auto INITIALIZE_SCENE = "Initialize";
constexpr auto MAIN_MENU_SCENE = "MainMenu";
constexpr auto LEVEL_SELECTION_SCENE = "LevelSelection";
constexpr auto FREE_MODE_SELECTION_SCENE = "FreeModeSelection";
constexpr auto FREE_MODE_SCENE = "FreeMode";
constexpr auto COLLECTION_SCENE = "Collection";

}  // namespace SceneName

/// The resource paths of views.
namespace UIName {

constexpr auto GAMEPLAY_MENU = "Menu/GameplayMenu";
constexpr auto RATE_APP_POPUP = "Popup/RateApp/RateAppPopup";
constexpr auto HINT_POPUP = "Popup/HintPopup";
constexpr auto CLAIM_SPECIAL_ITEM = "Popup/ClaimSpecialItemPopup";
constexpr auto CITY_ITEM_DETAIL_POPUP = "Popup/CityItemDetailPopup";
constexpr auto REVIVE_POPUP_ADDCHANCE = "Popup/RevivePopup_AddChance";
constexpr auto REVIVE_POPUP_ADDTIME_OR_USE_REMOVE_TIMER = "Popup/RevivePopup_AddTimeOrUseRemoveTimer";
constexpr auto WATCH_AD_UNLOCK_LEVEL_POPUP = "Popup/WatchAdUnlockLevelPopup";
// This path and the next three carry the `_MRec` ending themselves, so they name the twin whatever
// the switch says. Passing one through `PlainOrTwin` would add the ending a second time while the
// switch is on.
constexpr auto WATCH_AD_UNLOCK_LEVEL_POPUP_MREC = "Popup/WatchAdUnlockLevelPopup_MRec";
constexpr auto WATCH_AD_TO_SKIP_LEVEL_POPUP_MREC = "Popup/WatchAdToSkipLevelPopup_MRec";
constexpr auto WATCH_AD_TO_REWARD = "Popup/WatchAdToReward_MRec";
constexpr auto WATCH_AD_TO_ADD_TIME = "Popup/WatchAdToAddTime_MRec";
// The plain view only; `START_LEVEL_GIFT_POPUP_MREC` chooses between it and its twin.
constexpr auto START_LEVEL_GIFT_POPUP = "Popup/StartLevelGiftPopup";
constexpr auto GIFT_POPUP = "Popup/GiftPopup";
constexpr auto EQUIP_ITEM_POPUP = "Popup/EquipItemPopup";
constexpr auto ITEM_NOTICE_POPUP = "Popup/ItemNoticePopup";
constexpr auto LUCKY_WHEEL_POPUP = "Popup/LuckyWheelPopup";
constexpr auto ONLINE_REWARD_POPUP = "Popup/OnlineBonusPopup";
constexpr auto DAILY_BONUS_POPUP = "Popup/DailyBonusPopup";
constexpr auto CLAIM_REWARD_POPUP = "Popup/ClaimRewardPopup";
constexpr auto CITY_POPUP = "Popup/CityPopup";
constexpr auto TUTORIAL_PET_POPUP = "Popup/Tutorial/TutorialPetPopup";
constexpr auto TUTORIAL_HALLOWEEN_POPUP = "Popup/Tutorial/TutorialHalloweenPopup";
constexpr auto CONVERT_COIN_POPUP = "Popup/ConvertCoinPopup";

/// The path of the view's twin, which has room for a medium-rectangle ad, while those ads are switched on.
std::string PlainOrTwin(std::string path, bool isMRec = true);

// `isMRec` keeps its default of true, so the switch alone decides between `LevelTransition` and
// `LevelTransition_MRec`.
inline std::string LEVEL_TRANSITION() {
    return PlainOrTwin("LevelTransition");
}
inline std::string SCENE_TRANSITION() {
    return PlainOrTwin("SceneTransition");
}
// Here the caller has a say as well: with `isMRec` false the plain view is used even while the
// switch is on.
inline std::string SETTING_POPUP(bool isMRec) {
    return PlainOrTwin("Popup/SettingPopup", isMRec);
}
inline std::string NOTICE_POPUP(bool isMRec) {
    return PlainOrTwin("Popup/NoticePopup", isMRec);
}
inline std::string WIN_POPUP() {
    return PlainOrTwin("Popup/WinPopup");
}
inline std::string LOSE_POPUP() {
    return PlainOrTwin("Popup/LosePopup");
}
inline std::string REVIVE_POPUP_ADDTIME() {
    return PlainOrTwin("Popup/RevivePopup_AddTime");
}
inline std::string PAUSE_POPUP() {
    return PlainOrTwin("Popup/PausePopup");
}
inline std::string PAUSE_FREEMODE_POPUP() {
    return PlainOrTwin("Popup/PauseFreeModePopup");
}
// Yields the plain path while the switch is off, whatever its name suggests.
inline std::string START_LEVEL_GIFT_POPUP_MREC() {
    return PlainOrTwin("Popup/StartLevelGiftPopup");
}

}  // namespace UIName

namespace AppInfo {

constexpr auto ANDROID_STORE_URL = "https://play.google.com/store/apps/details?id=com.qelta.snug";
constexpr auto IOS_APP_ID = "";  // the game isn't in that store

}  // namespace AppInfo
}  // namespace Qelta::Game::Define
