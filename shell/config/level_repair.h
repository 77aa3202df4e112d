#pragma once

namespace Qelta::Game {

/// Makes sure that the current level is one to play: with the current level won, the next one is unlocked
/// and becomes current. The home screen and the room selection run it when they open; a second run
/// changes nothing.
void RepairCurrentLevel();

}  // namespace Qelta::Game
