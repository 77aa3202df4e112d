/*
 * Adds the types of the shell around the levels to the caller's registry: configuration, player
 * data, scenes, transitions, claims, rewards and settings. AllTypes calls it once, after the
 * services and before the level play types, and the registry it fills is what content looks names
 * up in. A new shell type therefore needs both its header above and a line in this function; with
 * the header alone the program still builds, but content can't name the type.
 */
#include "app/types/types.h"
#include "shell/claim/booster_claim_controllers.h"
#include "shell/claim/claim_reward_popup.h"
#include "shell/claim/coin_claim_controller.h"
#include "shell/claim/counters.h"
#include "shell/config/config_manager.h"
#include "shell/config/language_config.h"
#include "shell/config/level_manager.h"
#include "shell/home/level_selection_cell.h"
#include "shell/home/level_selection_cell_native_ad.h"
#include "shell/home/level_selection_page_cell_view.h"
#include "shell/home/level_selection_scene.h"
#include "shell/home/level_selection_scroller.h"
#include "shell/home/main_menu_scene.h"
#include "shell/player/time_manager.h"
#include "shell/player/user_data.h"
#include "shell/rewards/coins/coin_watch_ads_group.h"
#include "shell/rewards/coins/convert_coin_popup.h"
#include "shell/rewards/daily/daily_bonus_item.h"
#include "shell/rewards/daily/daily_bonus_popup.h"
#include "shell/rewards/online/online_reward_item.h"
#include "shell/rewards/online/online_reward_popup.h"
#include "shell/rewards/online/online_time_view.h"
#include "shell/rewards/reward_buttons.h"
#include "shell/rewards/wheel/lucky_wheel_popup.h"
#include "shell/rewards/wheel/lucky_wheel_spin.h"
#include "shell/settings/language_manager.h"
#include "shell/settings/rate_app_popup.h"
#include "shell/settings/setting_popup.h"
#include "shell/startup/initialize_scene.h"
#include "shell/startup/inittialize_data_for_test.h"
#include "shell/transitions/level_transition.h"
#include "shell/transitions/scene_transition.h"

namespace App {

using namespace Qelta::Game;

void AddShellTypes(Engine::TypeRegistry& types) {
    // Add gets each type as a template argument, so a name that no header above declares stops the
    // build instead of failing when content is loaded.
    types.Add<CityConfigData>();
    types.Add<ConfigManager>();
    types.Add<LanguageConfig>();
    types.Add<LevelDataConfig>();
    types.Add<LevelManager>();
    types.Add<OnlineRewardConfigData>();
    types.Add<TimeManager>();
    types.Add<UserData>();
    types.Add<InitializeScene>();
    types.Add<InittializeDataForTest>();
    types.Add<LevelTransition>();
    types.Add<SceneTransition>();
    types.Add<CoinView>();
    types.Add<HintView>();
    types.Add<CompassItemView>();
    types.Add<FreezeItemView>();
    types.Add<RemoveTimerView>();
    types.Add<BonusTimeView>();
    types.Add<BattlePassStarView>();
    types.Add<CoinClaimController>();
    types.Add<CompassClaimController>();
    types.Add<FreezeTimerClaimController>();
    types.Add<HintClaimController>();
    types.Add<ClaimRewardPopup>();
    types.Add<LevelSelectionCell>();
    types.Add<LevelSelectionCell_NativeAd>();
    types.Add<LevelSelectionPageCellView>();
    types.Add<LevelSelectionScroller>();
    types.Add<LevelSelectionScene>();
    types.Add<MainMenuScene>();
    types.Add<LanguageManager>();
    types.Add<LuckyWheelSpin>();
    types.Add<LuckyWheelPopup>();
    types.Add<CoinWatchAdsGroup>();
    types.Add<ConvertCoinPopup>();
    types.Add<OnlineRewardItemElement>();
    types.Add<OnlineRewardItem>();
    types.Add<OnlineRewardPopup>();
    types.Add<OnlineTimeView>();
    types.Add<DailyBonusItem>();
    types.Add<DailyBonusPopup>();
    types.Add<SettingPopup>();
    // Short names like this one are found through the using directive. A type of the same name
    // declared directly in App would hide the one from Qelta::Game and be registered in its place,
    // without an error.
    types.Add<Star>();
    types.Add<RateAppPopup>();
    types.Add<RewardButtons>();
}

}  // namespace App
