#pragma once

#include <string>

#include "framework/prelude.h"

/// The banners of the two hub screens.
namespace Qelta::Game::HomeBanners {

/// Hides the medium rectangles that a popup may have left.
void HideRectangles();
/// Once the normal banner has loaded, shows it under `placement`, unless "EnableShowMRecAndBanner" is off;
/// with `collapsible`, also the collapsible banner, shown anew every "HomeCollapsibleBannerIntervalTime"
/// seconds. The routines are the host's.
void ShowWhenLoaded(Component& host, std::string placement, bool collapsible);

}  // namespace Qelta::Game::HomeBanners
