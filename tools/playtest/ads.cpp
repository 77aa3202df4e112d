/*
 * Closes what lies over the game by tapping it as a player would, at the screen point of the
 * button.
 */
#include "tools/playtest/ads.h"

#include "platform/desktop/ads/house_ads.h"
#include "platform/desktop/desktop_consent.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fingers.h"
#include "tools/playtest/frames.h"
#include "tools/playtest/target.h"

namespace Playtest {

using namespace Engine;
using namespace Platform::Desktop;

bool IsAdShowing() {
    return Service<HouseAds>().FullScreenAd() != nullptr;
}

void CloseAd() {
    // Tested again after the tap: the Ref turns empty once the ad is gone.
    const Ref ad(Service<HouseAds>().FullScreenAd());
    if (!ad) throw Failure("no full-screen ad shows");
    // If the ad can't be closed in time, nothing is tapped, and the check below throws.
    if (RunUntil([&] { return ad->CanClose(); })) Tap(ScreenPointOf(ad->CloseButton()));
    RunFrames();  // the game hears of it
    if (ad) throw Failure("the ad didn't close");
}

bool UncoverGame() {
    if (IsAdShowing()) {
        CloseAd();
        return true;
    }
    const auto* form = FindInWorld<ConsentForm>();
    if (form) Tap(ScreenPointOf(form->AcceptButton()));
    return form != nullptr;
}

}  // namespace Playtest
