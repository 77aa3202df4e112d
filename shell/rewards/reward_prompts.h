#pragma once

#include "framework/prelude.h"
#include "framework/util/time/date_time.h"

/// When the recurring rewards are due, and how their popups introduce themselves.
namespace Qelta::Game {

/// Whether an instant's local date is earlier than today's. "Never" is.
bool IsBeforeToday(Orbkit::DateTime time);
/// Today's daily bonus hasn't been claimed.
bool IsDailyBonusDue();

// Both open their popup half a second from now, unless by then a popup is open, a transition runs, or `from`
// has gone with its scene. The wait outlives the caller.

void OpenDailyBonusSoon(const Component& from);
/// Only for a player who has met the daily bonus but not yet the track, and has a reward waiting on it.
void IntroduceOnlineRewardsSoon(const Component& from);

}  // namespace Qelta::Game
