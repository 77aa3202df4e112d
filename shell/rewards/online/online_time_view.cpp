/*
 * Writes the day's online time into a text on each update, rounded to a whole number of seconds.
 */
#include "shell/rewards/online/online_time_view.h"

#include <cmath>

#include "engine/ui/text.h"
#include "framework/ui/widgets/time_format_ext.h"
#include "shell/player/time_manager.h"

namespace Qelta::Game {

void OnlineTimeView::Describe(Type<OnlineTimeView>& type) {
    type.Field("_timerText", &OnlineTimeView::_timerText).Required();
}

void OnlineTimeView::OnUpdate() {
    // A time of 59.6 shows as 60 seconds, and 2.5 as 2.
    const double online = std::nearbyint(TimeManager::I().RealTimeOnlineDuration());  // halves to even
    _timerText->SetText(TimeFormatExt::ToMinSec(static_cast<int>(online)));
}

}  // namespace Qelta::Game
