#pragma once

namespace Qelta::Game {

/// Goes to a level that was chosen in the city popup or the city book: the level with that id, else the last
/// of the catalogue. Nothing happens without a catalogue, for a level without a scene, or while a transition
/// runs.
void PlayLevelByID(int levelID);

/// Opens the city popup from a hub screen: its Play closes the popup and goes to the chosen level.
void OpenCityPopupToPlay();

}  // namespace Qelta::Game
