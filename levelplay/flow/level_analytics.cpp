/*
 * Sends level starts, outcomes and checkpoints to Firebase, AppsFlyer and the publisher's logs.
 * The level's order and the player's counts are read at the moment of the call, so the user data
 * has to be up to date first. PassCheckpoint keeps one-time events from going out twice, by
 * remembering their names in the user data.
 */
#include "levelplay/flow/level_analytics.h"

#include "engine/text/pattern.h"
#include "services/analytics/apps_flyer_integration.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "services/publisher/records/v_funnel_log.h"
#include "services/publisher/records/v_level_log.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game::LevelAnalytics {

using namespace Logistic;
using namespace Logistic::FirebaseCommonEvent;
using Vessa::LevelStatus;

namespace {

/// True only the first time in an installation.
bool PassCheckpoint(const std::string& name) {
    if (UserData::I().HaveCheckPointEvent(name)) return false;
    // Remembered before the caller sends, so a send that fails isn't tried again.
    UserData::I().AddCheckPointEvent(name);
    return true;
}

void LogOnce(const std::string& checkpoint) {
    if (PassCheckpoint(checkpoint)) FirebaseManager::I().LogEvent(checkpoint);
}

/// A level that was entered without being unlocked has no record, and counts as never played.
LevelData CurrentRecord() {
    const Asset<LevelDataConfig>& level = LevelManager::I().CurrentConfig();
    const LevelData* record = level ? UserData::I().GetLevelData(level->ID) : nullptr;
    return record ? *record : LevelData();
}

void SendLevelRecord(int order, LevelStatus status, float playTime) {
    Vessa::VLevelLog(order, "easy", status, TimeSpan::FromSeconds(playTime)).Send();
}

}  // namespace

void ReportStart() {
    const int order = LevelManager::I().GetCurrentLevelOrder();
    FirebaseManager::I().LogEvent(LEVEL_START, {{"level", order}});
    LogOnce(EventName_CheckpointStartLevel(order));
}

void ReportWin(float playTime) {
    const int order = LevelManager::I().GetCurrentLevelOrder();
    FirebaseManager::I().LogEvent(LEVEL_COMPLETE, {{"level", order}, {"timeplayed", playTime}});

    const std::string games = Format(AJ_PLAY_GAMES, UserData::I().GetCompletedLevelsCount());
    FirebaseManager::I().LogEvent(games);
    AppsFlyerIntegration::I().SendEvent(games);

    LogOnce(EventName_CheckpointCompleteLevel(order));
    // The priority rises by 2 with each level: order 1 gives 7, order 2 gives 9.
    ReportProgress(EventName_CheckpointCompleteLevelNext(order), order * 2 + 5);
    // The win is already in the record, so a first pass reads 1 here, and a later one reads more.
    SendLevelRecord(order, CurrentRecord().CountPlayPass == 1 ? LevelStatus::Pass : LevelStatus::ReplayPass,
                    playTime);
}

void ReportLoss(float playTime) {
    const LevelData record = CurrentRecord();
    const int order = LevelManager::I().GetCurrentLevelOrder();
    FirebaseManager::I().LogEvent(LEVEL_FAIL, {{"level", order}, {"failcount", record.CountPlayFail}});
    // A loss leaves the pass count alone, so 0 means that the level has never been won.
    SendLevelRecord(order, record.CountPlayPass == 0 ? LevelStatus::Fail : LevelStatus::ReplayFail, playTime);
}

void ReportSpecialItem() {
    const int order = LevelManager::I().GetCurrentLevelOrder();
    // Order 1 gives 5, below the 7 of a win in the same level.
    ReportProgress(EventName_CheckpointCollectSpecialItem(order), order + 4);
}

void ReportProgress(const std::string& checkpoint, int priority) {
    // LogOnce draws on the same store of names, so a checkpoint sent through one of the two is
    // held back in the other.
    if (PassCheckpoint(checkpoint)) Vessa::VFunnelLog(FUNNEL_NAME, checkpoint, priority).Send();
}

}  // namespace Qelta::Game::LevelAnalytics
