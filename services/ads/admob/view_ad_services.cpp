/*
 * Runs the AdMob ads that live in a view. The first load creates the view with its listeners and
 * later loads reuse it, while subclasses vary the view, the request's extras and the step after
 * loading. The collapsible banner destroys its view on hiding, so each of its shows builds a new
 * one.
 */
#include "services/ads/admob/view_ad_services.h"

#include "services/ads/ad_revenue.h"
#include "services/ads/admob_integration.h"
#include "services/ads/max_integration.h"
#include "services/ads/medium_rectangle.h"
#include "services/publisher/core/guid.h"

namespace Qelta::Logistic::Admobs {

using namespace Platform;

void ViewAdService::LoadAd() {
    _isLoaded = false;
    // Listeners are added only along with a new view; adding them at every load would report one
    // impression several times.
    if (!_bannerView) {
        _bannerView = CreateView();
        _bannerView->OnLoaded.Add(*this, [this] {
            _isLoaded = true;
            AfterLoad();
        });
        _bannerView->OnLoadFailed.Add(*this, [this] { RetryLoad(); });
        _bannerView->OnPaid.Add(*this, [this](PaidMicros micros) { ReportAdMobRevenue(_format, micros); });
    }
    _bannerView->Load(RequestExtras());
}

void ViewAdService::ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) {
    BaseAdService::ShowAd(std::move(adWhere), std::move(options), std::move(onClosed));
    // This flag also vouches for the view: only the view's own listener sets it, and the
    // collapsible banner clears both together.
    if (_isLoaded) {
        _bannerView->SetShown(true);
    } else {
        RunOnClosed();
    }
}

void ViewAdService::HideAd() {
    if (_bannerView) _bannerView->SetShown(false);
}

std::unique_ptr<AdMobView> ViewAdService::CreateView() const {
    return Service<AdMobClient>().CreateBanner(_adUnitId);
}

void CollapsibleBannerAdService::ShowAd(std::string adWhere, AdOptions options, AdClosed onClosed) {
    // NOLINTNEXTLINE(bugprone-parent-virtual-call): the parent would show the old view
    BaseAdService::ShowAd(std::move(adWhere), std::move(options), std::move(onClosed));
    // Dropping the old view makes `LoadAd` build a new one, and also cancels a reload left over
    // from an earlier failure.
    HideAd();
    LoadAd();
}

void CollapsibleBannerAdService::HideAd() {
    _bannerView.reset();
    _isLoaded = false;
    _crDelayLoadAd.Cancel();
}

AdRequestExtras CollapsibleBannerAdService::RequestExtras() const {
    return {{"collapsible", "bottom"}, {"collapsible_request_id", Vessa::NewGuid()}};
}

void CollapsibleBannerAdService::AfterLoad() {
    // The normal banners go only now, so a failed load leaves them on screen.
    AdMobIntegration::I().HideAd(AdType::Banner);
    MAXIntegration::I().HideAd(AdType::Banner);
}

MRecAdService::MRecAdService(std::string adUnitId)
    : ViewAdService(std::move(adUnitId), "mrec_banner"),
      _position(MediumRectangleCorner({AdMobClient::MediumRectangleWidth, AdMobClient::MediumRectangleHeight},
                                      Service<AdMobClient>().DeviceScale())) {}

std::unique_ptr<AdMobView> MRecAdService::CreateView() const {
    return Service<AdMobClient>().CreateMediumRectangle(_adUnitId, _position.x, _position.y);
}

void MRecAdService::AfterLoad() {
    // This override replaces the base version, so it has to reset the count itself.
    CountRetry = 0;
    HideAd();  // it never shows by itself
}

}  // namespace Qelta::Logistic::Admobs
