/*
 * Splits seconds into minutes and seconds of at least two digits each.
 */
#include "framework/ui/widgets/time_format_ext.h"

#include "engine/text/pattern.h"

namespace Qelta::Game::TimeFormatExt {

std::string ToMinSec(int totalSeconds) {
    constexpr int Minute = 60;
    // 3725 seconds give "62:05".
    return Format("{0:D2}:{1:D2}", totalSeconds / Minute, totalSeconds % Minute);
}

}  // namespace Qelta::Game::TimeFormatExt
