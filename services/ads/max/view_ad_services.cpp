/*
 * Creates the banner and the medium rectangle through the ad client, and shows or hides them.
 * Loading starts in the constructors of the two final classes, directly or after a bid; the
 * client's load event then sets the flag that `ShowAd` checks.
 */
#include "services/ads/max/view_ad_services.h"

#include "platform/ads/amazon_client.h"
#include "services/ads/medium_rectangle.h"

namespace Qelta::Logistic::MAX {

using Platform::MaxClient;
using Platform::MaxFormat;

ViewAdService::ViewAdService(MaxFormat format, std::string adUnitId, std::string amazonSlotId, int width,
                             int height)
    : BaseAdService(std::move(adUnitId)),
      _format(format),
      _amazonSlotId(std::move(amazonSlotId)),
      _width(width),
      _height(height) {
    // Subscribed here, before a derived constructor calls `LoadAd`, so the first load can't be
    // missed. The flag is never cleared again.
    Service<MaxClient>().EventsOf(format).OnLoaded.Add(*this, [this] { _isLoaded = true; });
}

void ViewAdService::LoadAd() {
    if (_amazonSlotId.empty()) {
        CreateView();
    } else {
        _bannerAdRequest.Run(BidThenCreateView());
    }
}

Task<> ViewAdService::BidThenCreateView() {
    const auto bid = co_await Service<Platform::AmazonClient>().RequestBanner(_amazonSlotId, _width, _height);
    const char* key = bid.isSuccess ? "amazon_ad_response" : "amazon_ad_error";
    // The client reads the extra when it loads the view, so it has to be set before the view is
    // created. A failed bid is passed on too, and the view is created all the same.
    Service<MaxClient>().SetLocalExtra(_format, _adUnitId, key, bid.payload);
    CreateView();
}

void ViewAdService::ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) {
    BaseAdService::ShowAd(std::move(adWhere), std::move(options), std::move(onClosed));
    if (_isLoaded) {
        SetShown(true);
    } else {
        RunOnClosed();
    }
}

void ViewAdService::HideAd() {
    SetShown(false);
}

void ViewAdService::SetShown(bool isShown) {
    _isShow = isShown;
    Service<MaxClient>().SetViewShown(_format, _adUnitId, isShown);
}

BannerAdService::BannerAdService(std::string adUnitId, std::string amazonSlotId)
    : ViewAdService(MaxFormat::Banner, std::move(adUnitId), std::move(amazonSlotId), WIDTH, HEIGHT) {
    // Called here and not in the base constructor, where `CreateView` would still be pure virtual.
    LoadAd();
}

void BannerAdService::CreateView() {
    Service<MaxClient>().CreateBanner(_adUnitId, Color::Black());
}

// The position is computed once, before `LoadAd` needs it. A safe area of 1080 by 2400 pixels at
// density 3 is 360 by 800, so the corner is at x = (360 - 300) / 2 = 30 and y = 800 - 250 - 70 =
// 480.
MRecAdService::MRecAdService(std::string adUnitId, std::string amazonSlotId)
    : ViewAdService(MaxFormat::MRec, std::move(adUnitId), std::move(amazonSlotId), WIDTH, HEIGHT),
      _position(MediumRectangleCorner({WIDTH, HEIGHT}, Service<MaxClient>().ScreenDensity())) {
    LoadAd();
}

void MRecAdService::CreateView() {
    Service<MaxClient>().CreateMRec(_adUnitId, _position);
}

}  // namespace Qelta::Logistic::MAX
