/*
 * Fills the table of defaults for the game's configuration, and adds two keys per level if a level
 * catalogue is found in the world.
 */
#include "services/config/game_config.h"

namespace Qelta::Game {

using namespace GameConfigKey;

void GameConfig::Init() {
    // Replaces the whole table, so the level keys of an earlier call are dropped and built again.
    // The type of a literal decides which getter works: with 30 in place of 30.0f, `GetFloatValue`
    // would throw.
    _defaultValues = {
        {ADS_COOLDOWN_TIME, 30.0f},
        {TIME_ADDITION_PER_WATCH_ADS, 30.0f},
        {ONE_STAR_ADS_COUNT, 2},
        {INTER_ADS_COOLDOWN_TIME, 30.0f},
        {WARNING_TIME, 15.0f},
        {IDLE_TIME, 5.0f},
        {HOME_COLLAPSIBLE_BANNER_INTERVAL_TIME, 60.0f},
        {MAX_WRONG_COUNT, 5},
        {REWARD_COIN_ONE_STAR, 1},
        {REWARD_COIN_TWO_STAR, 3},
        {REWARD_COIN_THREE_STAR, 10},
        {REWARD_COIN_WATCH_ADS, 10},
        {AB_TEST_LEVEL_SELECTION_SHOW_MREC, true},
        {AB_TEST_COMBINE_HALLOWEEN_LEVEL, true},
        {IS_HALLOWEEN, false},
        {LIMIT_TIME_TO_SHOW_AOA, 20},
        {IS_ODDEO_ADS_ENABLED, false},
        {AB_TEST_NATIVE_OVERLAY_ENABLED, false},
        {LUCKY_WHEEL_SPIN_FREE, 1},
        {LUCKY_WHEEL_WATCH_AD_COUNT_CONDITION_1, 1},
        {LUCKY_WHEEL_WATCH_AD_COUNT_CONDITION_2, 2},
        {LUCKY_WHEEL_HINT_RATE, 5.0f},
        {LUCKY_WHEEL_BONUS_TIME_RATE, 5.0f},
        {LUCKY_WHEEL_REMOVE_TIME_RATE, 5.0f},
        {ENABLE_LOCK_FEATURE, true},
        {ENABLE_LIMIT_CITY_MODE, true},
        {INTERSTIAL_AD_WIN_THRESHOLD, 3},
        {ENABLE_SHOW_MREC_AND_BANNER, true},
    };

    const auto* catalogue = FindInWorld<ILevelCatalogue>();
    // The constructor may run before there is a catalogue. The shared keys work even so, but
    // reading a level's key from the defaults throws.
    if (!catalogue) return;
    for (const int id : catalogue->LevelIDs()) {
        // Level 12 gets "LevelPlayTime12" with 270 seconds, which is four and a half minutes, and
        // "IsNewLevel12" with false.
        _defaultValues[ForLevel(LEVEL_PLAY_TIME, id)] = 270.0f;
        _defaultValues[ForLevel(IS_NEW_LEVEL, id)] = false;
    }
}

bool GameEventInfo::IsHalloween() {
    // Read anew at each call, so the answer can change once the remote values are active.
    return GameConfig::I().GetBooleanValue(IS_HALLOWEEN);
}

}  // namespace Qelta::Game
