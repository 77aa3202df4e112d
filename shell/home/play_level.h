#pragma once

namespace Qelta::Game {

/// Goes to a level that was chosen in the city popup or the city book: the level with that id, else the last
/// of the catalogue. Nothing happens without a catalogue, for a level without a scene, or while a transition
/// runs.
void PlayLevelByID(int levelID);

}  // namespace Qelta::Game
