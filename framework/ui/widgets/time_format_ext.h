#pragma once

#include "framework/prelude.h"

namespace Qelta::Game::TimeFormatExt {

/// "01:05"; minutes don't turn into hours.
std::string ToMinSec(int totalSeconds);

}  // namespace Qelta::Game::TimeFormatExt
