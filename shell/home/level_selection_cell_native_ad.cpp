/*
 * Fetches one native ad for the cell and swaps the loading face for it. `ShowNativeAd` goes to
 * `RequestNativeAd` directly, or through a routine that waits for the AdMob client to start. The
 * service's answer arrives in `OnNativeAdLoaded`, which fills in the icon and headline, or asks
 * again if no ad came. From then on `_adsLoaded` stops further requests, and `_ad` holds the ad
 * while its views are registered.
 */
#include "shell/home/level_selection_cell_native_ad.h"

#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_manager.h"
#include "platform/ads/native_ad.h"
#include "services/ads/admob/native_ad_service.h"
#include "services/ads/admob_integration.h"

namespace Qelta::Game {
namespace {

using Logistic::AdMobIntegration;

constexpr auto Placement = "level_selection";

}  // namespace

void LevelSelectionCell_NativeAd::Describe(Type<LevelSelectionCell_NativeAd>& type) {
    type.Field("emptyGraphic", &LevelSelectionCell_NativeAd::emptyGraphic).Required();
    type.Field("gojAdLoaded", &LevelSelectionCell_NativeAd::gojAdLoaded).Required();
    type.Field("gojAdLoading", &LevelSelectionCell_NativeAd::gojAdLoading).Required();
    type.Field("iconImg", &LevelSelectionCell_NativeAd::iconImg).Required();
    type.Field("textHeadline", &LevelSelectionCell_NativeAd::textHeadline).Required();
    // Makes the method available under its name as an operation; nothing in this class calls it by
    // itself.
    type.Operation("ShowNativeAd", &LevelSelectionCell_NativeAd::ShowNativeAd);
}

void LevelSelectionCell_NativeAd::OnCreate() {
    // The two faces are exclusive: the loaded one stays hidden until `OnNativeAdLoaded` has an ad
    // to put in it.
    gojAdLoaded->SetActive(false);
    gojAdLoading->SetActive(true);
    // While a view is open over the home screen, the ad takes no taps that were meant for it.
    UIManager::OnOpenedView.Add(*this, [this](BaseUIView&) { emptyGraphic->SetTouchTarget(true); });
    UIManager::OnClosedView.Add(*this, [this](BaseUIView&) { emptyGraphic->SetTouchTarget(false); });
}

void LevelSelectionCell_NativeAd::ShowNativeAd() {
    if (_isRequestNativeAd) return;
    if (AdMobIntegration::I().IsInitialized()) {
        // A wait begun by an earlier call would otherwise make a second request of its own.
        _waitForClient.Cancel();
        RequestNativeAd();
        return;
    }
    // One wait is enough, however often the ad is asked for before the client has started.
    if (_waitForClient.IsRunning()) return;
    _waitForClient = Run([this]() -> Task<> {
        co_await Until([] { return AdMobIntegration::I().IsInitialized(); });
        RequestNativeAd();
    });
}

void LevelSelectionCell_NativeAd::RequestNativeAd() {
    Logistic::Admobs::NativeAdService* service = AdMobIntegration::I().GetNativeAdService();
    // Without a service there is nobody to ask, and a cell that has its ad keeps it.
    if (!service || _adsLoaded) return;
    // Drops the request before, so that the cell holds one at a time.
    _request.Cancel();
    _request = service->RequestNativeAd(
        *this, Placement, [this](Component& owner, auto ad) { OnNativeAdLoaded(owner, std::move(ad)); });
}

void LevelSelectionCell_NativeAd::OnNativeAdLoaded(Component& owner, std::shared_ptr<Platform::NativeAd> ad) {
    // An answer that comes while the application quits, or that names another owner, must not
    // touch this cell's views.
    if (_isApplicationQuit || &owner != this) return;
    if (!ad) {
        RequestNativeAd();  // the service answers with its next ad
        return;
    }
    // Set before the views are filled, so that any later `RequestNativeAd` returns early.
    _adsLoaded = true;
    _ad = std::move(ad);
    emptyGraphic->SetTouchTarget(false);
    gojAdLoading->SetActive(false);
    gojAdLoaded->SetActive(true);
    iconImg->SetSprite(_ad->Icon());
    textHeadline->SetText(_ad->Headline());
    // The icon and headline are registered after they have been filled, with the objects that
    // display them.
    _ad->RegisterIconView(iconImg->Self());
    _ad->RegisterHeadlineView(textHeadline->Self());
}

void LevelSelectionCell_NativeAd::OnDestroy() {
    // During quitting, the other objects are left alone.
    if (_isApplicationQuit) return;
    // The sprite came from the ad, so the image lets go of it before `_ad` goes with this
    // component.
    iconImg->SetSprite(nullptr);
    _request.Cancel();
}

}  // namespace Qelta::Game
