#pragma once

#include <string>

namespace Engine {

/// The folder that holds the game's `content` and `packs`. In a build both lie beside the folder that the
/// running program is in. An installed game finds them in its data folder, which lies where the install put
/// it as seen from the programs' folder, so a whole installation can be moved to another prefix.
std::string GameFolder();

/// The second content folder, which every world lists after the game's own: "packs" in the game's folder.
/// The build unpacks the installed art and fonts into it:
///
///     emoji/<name>.svg, icon/<name>.svg
///     fonts/Nunito-Bold.ttf, fonts/Nunito-ExtraBold.ttf, fonts/Nunito-Black.ttf
std::string PackFolder();

}  // namespace Engine
