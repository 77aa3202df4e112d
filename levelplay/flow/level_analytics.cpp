#include "levelplay/flow/level_analytics.h"

#include "engine/text/pattern.h"
#include "services/analytics/apps_flyer_integration.h"
#include "services/analytics/firebase_common_event.h"
#include "services/config/firebase_manager.h"
#include "shell/config/level_manager.h"
#include "shell/player/user_data.h"

namespace Qelta::Game::LevelAnalytics {

using namespace Logistic;
using namespace Logistic::FirebaseCommonEvent;

namespace {

/// True only the first time in an installation.
bool PassCheckpoint(const std::string& name) {
    if (UserData::I().HaveCheckPointEvent(name)) return false;
    UserData::I().AddCheckPointEvent(name);
    return true;
}

void LogOnce(const std::string& checkpoint) {
    if (PassCheckpoint(checkpoint)) FirebaseManager::I().LogEvent(checkpoint);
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
    PassCheckpoint(EventName_CheckpointCompleteLevelNext(order));
}

void ReportLoss(int failCount) {
    const int order = LevelManager::I().GetCurrentLevelOrder();
    FirebaseManager::I().LogEvent(LEVEL_FAIL, {{"level", order}, {"failcount", failCount}});
}

}  // namespace Qelta::Game::LevelAnalytics
