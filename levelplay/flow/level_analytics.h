#pragma once

#include <string>

/// What the outside services are told of the current level.
namespace Qelta::Game::LevelAnalytics {

void ReportStart();

// These two once the outcome is in the player's record. `playTime` is in seconds.

void ReportWin(float playTime);
void ReportLoss(float playTime);

/// The player has found the level's special item.
void ReportSpecialItem();
/// A step of the publisher's funnel for new players; only the first time that the player reaches it.
void ReportProgress(const std::string& checkpoint, int priority);

}  // namespace Qelta::Game::LevelAnalytics
