/*
 * Fixes the text of the analytics event names, and builds the names that contain a level's order
 * number. Reports group events by the exact text, capitals included, so changing a string starts a
 * new event and cuts it off from the data already gathered. The constants can be renamed freely,
 * the strings can't.
 */
#pragma once

#include <string>

/// The names of the analytics events.
namespace Qelta::Logistic::FirebaseCommonEvent {

constexpr auto LEVEL_START = "level_start";
constexpr auto LEVEL_COMPLETE = "level_complete";
constexpr auto LEVEL_FAIL = "level_fail";
constexpr auto LEVEL_QUIT = "level_quit";
// With 10 completed levels this becomes "aj_play_10_games". It has to be formatted before it is
// sent, because braces aren't allowed in an event name.
constexpr auto AJ_PLAY_GAMES = "aj_play_{0}_games";  ///< a pattern for `Format`: the completed levels
constexpr auto ITEM_USED = "item_use";
constexpr auto OPEN_CITY = "city_open";
constexpr auto CLAIM_CITY_REWARD = "city_reward_claim";
constexpr auto FREE_MODE_OPEN = "free_mode_open";
constexpr auto FREE_MODE_SELECT = "free_mode_room_select";
constexpr auto FREE_MODE_APPLY_ITEM = "free_mode_item_apply";
constexpr auto FREE_MODE_REMOVE_ITEM = "free_mode_item_remove";
constexpr auto OPEN_DAILY_BONUS = "daily_reward_open";
constexpr auto CLAIM_DAILY_BONUS = "daily_reward_claim";
// The verb comes first in the two wheel events and last in the daily and online reward events, so
// the text can't be derived from a pattern.
constexpr auto OPEN_LUCKY_WHEEL = "open_lucky_wheel";
constexpr auto SPIN_LUCKY_WHEEL = "spin_lucky_wheel";
constexpr auto OPEN_ONLINE_REWARD = "online_reward_open";
constexpr auto CLAIM_ONLINE_REWARD = "online_reward_claim";

// Also the standard Google Analytics name for ad revenue, so its spelling is set from outside.
constexpr auto AD_IMPRESSION = "ad_impression";
constexpr auto AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
constexpr auto AD_INTER_SHOW = "ad_inter_show";
// The rewarded events begin with "ads_" and the interstitial ones with "ad_", so a filter on one
// prefix misses the other group.
constexpr auto AD_REWARD_LOAD = "ads_reward_load";
constexpr auto AD_REWARD_SHOW_SUCCESS = "ads_reward_show_success";
constexpr auto AD_REWARD_SHOW_FAIL = "ads_reward_show_fail";
constexpr auto AD_REWARD_CLICK = "ads_reward_click";
constexpr auto AD_REWARD_COMPLETE = "ads_reward_complete";

// The funnel of the guided first level.
constexpr auto FUNNEL_NAME = "new_player_progress";
constexpr auto CHECK_POINT_1 = "Tut_click_the_box";
constexpr auto CHECK_POINT_2 = "Tut_drag_object";
constexpr auto CHECK_POINT_3 = "Tut_booster_hint";
constexpr auto CHECK_POINT_4 = "Tut_booster_compass";
constexpr auto CHECK_POINT_5 = "Tut_booster_snowflake";

// Reserved: nothing sends these.
constexpr auto AD_INTER_CLICK = "ad_inter_click";
constexpr auto AD_INTER_LOAD_FAIL = "ad_inter_load_fail";
constexpr auto AD_ICON_AUDIO_CLICK = "ad_icon_audio_click";
constexpr auto AD_ICON_AUDIO_SHOW = "ad_icon_audio_show";
constexpr auto AD_ICON_AUDIO_SHOW_FAIL = "ad_icon_audio_show_fail";
constexpr auto ITEM_ACQUIRE = "item_acquire";

// Checkpoints, by a level's order number. The sender keeps them in the player's data, so each goes out once.

inline std::string EventName_CheckpointStartLevel(int order) {
    // Order 5 gives "start_level_5". The number isn't padded, so in a list sorted as text level 10
    // comes before level 2.
    return "start_level_" + std::to_string(order);
}

inline std::string EventName_CheckpointCompleteLevel(int order) {
    return "complete_level_" + std::to_string(order);
}

inline std::string EventName_CheckpointCollectSpecialItem(int order) {
    return "Unlock_icon_" + std::to_string(order);
}

inline std::string EventName_CheckpointCompleteLevelNext(int order) {
    // The number stands in the middle: 7 gives "Level_7_complete_next", distinct from the
    // "complete_level_7" of the plain completion.
    return "Level_" + std::to_string(order) + "_complete_next";
}

}  // namespace Qelta::Logistic::FirebaseCommonEvent
