#pragma once

#include <string>
#include <string_view>

#include "tests/fuzz/support/fuzz_world.h"

namespace Fuzzing {

/// The keys of the saved records, in the order in which the game registers them.
inline constexpr std::string_view SaveKeys[] = {"UserData", "VibrationManager", "SoundManager", "PetManager",
                                                "NotificationManager"};

/// Puts the text where the game keeps its save file, scrambled as the game would, and starts a new world's
/// managers on it as a launch does; then lets them play for a few frames and save again.
void LoadSavedGame(FuzzWorld& fuzz, std::string text);

}  // namespace Fuzzing
