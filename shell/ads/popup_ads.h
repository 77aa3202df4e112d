#pragma once

#include <functional>
#include <string>

#include "framework/ui/base_ui_view.h"

/// The ads of popups: the medium rectangle below them, and the rewarded ad behind their blue button.
namespace Qelta::Game {

/// Call it from `OnOpen`. Shows the medium rectangle, unless "EnableShowMRecAndBanner" is off, and hides it
/// when the view closes.
void ShowMediumRectangleWhileOpen(BaseUIView& view, std::string placement);

/// Shows a rewarded ad and calls `onWatched` when it has ended, if `owner` still exists then. If none is
/// ready, it opens the notice that says so (its twin, with `isMRec`) and returns false.
bool WatchRewardedAd(const Tracked& owner, std::string placement, bool isMRec,
                     std::function<void()> onWatched);

// The same in steps, for a popup that has something to do between them.

bool IsRewardedAdReady();
void ShowAdNotReadyNotice(bool isMRec);
/// Without a ready ad this calls `onWatched` at once, so ask first.
void ShowRewardedAd(const Tracked& owner, std::string placement, std::function<void()> onWatched);

}  // namespace Qelta::Game
