#pragma once

#include <string>

namespace Engine {

/// The second content folder, which every world lists after the game's own: "packs", beside the folder
/// that the running program is in. The build unpacks the installed art and fonts into it:
///
///     emoji/<name>.svg, icon/<name>.svg
///     fonts/Nunito-Bold.ttf, fonts/Nunito-ExtraBold.ttf, fonts/Nunito-Black.ttf
std::string PackFolder();

}  // namespace Engine
