/*
 * Adds the desktop platform's component types to the registry it is given, which AllTypes builds
 * and shares.
 */
#include "app/types/types.h"
#include "platform/desktop/ads/house_ad.h"
#include "platform/desktop/desktop_consent.h"
#include "platform/desktop/screen_cover.h"

namespace App {

using namespace Platform::Desktop;

void AddPlatformTypes(Engine::TypeRegistry& types) {
    types.Add<ScreenCover>();
    types.Add<HouseAd>();
    types.Add<HouseTips>();
    types.Add<ConsentForm>();
}

}  // namespace App
