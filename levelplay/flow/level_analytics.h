#pragma once

/// What the outside services are told of the current level.
namespace Qelta::Game::LevelAnalytics {

void ReportStart();
/// Once the win is in the player's record. `playTime` is in seconds.
void ReportWin(float playTime);
void ReportLoss(int failCount);

}  // namespace Qelta::Game::LevelAnalytics
