/*
 * Spells the keys that `GameConfig` uses for its defaults and for the remote values alike. A
 * string changed here but not in the remote template no longer finds its remote value. A new key
 * also needs a default in `GameConfig::Init`, or reading it throws while the defaults are in use.
 */
#pragma once

#include <string>

/// The keys of `GameConfig`, as the remote template spells them. Times are in seconds, rates in percent.
namespace Qelta::Game::GameConfigKey {

constexpr auto ADS_COOLDOWN_TIME = "AdsCooldownTime";
constexpr auto TIME_ADDITION_PER_WATCH_ADS = "TimeAdditionPerWatchAds";
constexpr auto ONE_STAR_ADS_COUNT = "OneStarAdsCount";
// Separate from "AdsCooldownTime", though both default to 30 seconds, so the two can be tuned
// apart.
constexpr auto INTER_ADS_COOLDOWN_TIME = "InterAdsCooldownTime";
constexpr auto WARNING_TIME = "WarningTime";
constexpr auto IDLE_TIME = "IdleTime";
constexpr auto HOME_COLLAPSIBLE_BANNER_INTERVAL_TIME = "HomeCollapsibleBannerIntervalTime";
constexpr auto MAX_WRONG_COUNT = "MaxWrongCount";
constexpr auto REWARD_COIN_ONE_STAR = "RewardCoinOneStar";
constexpr auto REWARD_COIN_TWO_STAR = "RewardCoinTwoStar";
constexpr auto REWARD_COIN_THREE_STAR = "RewardCoinThreeStar";
constexpr auto REWARD_COIN_WATCH_ADS = "RewardCoinWatchAds";
constexpr auto AB_TEST_LEVEL_SELECTION_SHOW_MREC = "ABTestLevelSelectionShowMRec";
constexpr auto AB_TEST_COMBINE_HALLOWEEN_LEVEL = "ABTestCombineHalloweenLevel";
constexpr auto IS_HALLOWEEN = "IsHalloween";
constexpr auto LIMIT_TIME_TO_SHOW_AOA = "LimitTimeToShowAOA";
// The constant and its text are spelt differently. Lookups go by the text, so that is the spelling
// to use in the remote template.
constexpr auto IS_ODDEO_ADS_ENABLED = "IsOdeeoAdsEnabled";
constexpr auto AB_TEST_NATIVE_OVERLAY_ENABLED = "ABTestNativeOverlayEnabled";
constexpr auto LUCKY_WHEEL_SPIN_FREE = "LuckyWheelSpinFree";
constexpr auto LUCKY_WHEEL_WATCH_AD_COUNT_CONDITION_1 = "LuckyWheelWatchAdCountCondition1";
constexpr auto LUCKY_WHEEL_WATCH_AD_COUNT_CONDITION_2 = "LuckyWheelWatchAdCountCondition2";
// A percentage and not a fraction: the default of 5.0f means 5 in 100.
constexpr auto LUCKY_WHEEL_HINT_RATE = "LuckyWheelHintRate";
constexpr auto LUCKY_WHEEL_BONUS_TIME_RATE = "LuckyWheelBonusTimeRate";
constexpr auto LUCKY_WHEEL_REMOVE_TIME_RATE = "LuckyWheelRemoveTimeRate";
constexpr auto ENABLE_LOCK_FEATURE = "EnableLockFeature";
constexpr auto ENABLE_LIMIT_CITY_MODE = "EnableLimitCityMode";
// Here too the text differs from the constant in spelling, and the text is what counts.
constexpr auto INTERSTIAL_AD_WIN_THRESHOLD = "InterstitialAdWinThreshold";
constexpr auto ENABLE_SHOW_MREC_AND_BANNER = "EnableShowMRecAndBanner";

// Each level has its own of these two: see `ForLevel`.
constexpr auto LEVEL_PLAY_TIME = "LevelPlayTime";
constexpr auto IS_NEW_LEVEL = "IsNewLevel";

// Level 12 with `LEVEL_PLAY_TIME` gives "LevelPlayTime12". Nothing separates the prefix from the
// number, so a prefix mustn't end in a digit: "Key1" with level 2 and "Key" with level 12 would
// both give "Key12".
inline std::string ForLevel(const char* prefix, int levelID) {
    return prefix + std::to_string(levelID);
}

}  // namespace Qelta::Game::GameConfigKey
