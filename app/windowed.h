#pragma once

#include "app/launch.h"

namespace App {

/// Plays in a window until it is closed, and returns the program's status. The flags go over `options`.
int RunWindowed(int argc, char** argv, LaunchOptions options);

}  // namespace App
