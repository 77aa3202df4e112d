/*
 * Supplies the ads that the desktop's ad clients show. A client awaits Fetch, which takes a moment
 * like a real request, and after a fill either calls OpenFullScreen or builds a HouseView, which
 * changes its tip while it is shown. The settings choose the failures: being offline or having no
 * fill fails the fetch, and a display error fails the opening. All ads draw their tips from one
 * shared counter, so each continues where the last one stopped.
 */
#include "platform/desktop/ads/house_ads.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/draw/renderer.h"
#include "platform/desktop/journal.h"
#include "platform/desktop/screen_cover.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

// Real time.
constexpr double SecondsToFetch = 0.4;
constexpr double SecondsPerTip = 30;

const char* TemplateNameOf(HouseView::Shape shape) {
    switch (shape) {
        case HouseView::Shape::Banner: return "banner_ad";
        case HouseView::Shape::CollapsibleBanner: return "collapsible_ad";
        // Leaves the switch for the return below, so that every path returns a name without a
        // default case.
        case HouseView::Shape::Rectangle: break;
    }
    return "rectangle_ad";
}

/// Logical pixels down and to the right from the screen's top left corner.
Vec2 ScreenPointOf(Vec2 fromSafeTopLeft) {
    const Rect safeArea = Screen().SafeArea();
    // The safe area's y counts upwards, so the gap above it is the height less max.y. If that gap
    // is 50, the density 2 and the left edge 0, then (10, 20) becomes (20, 90).
    return Vec2(safeArea.min.x, Screen().Size().y - safeArea.max.y) + fromSafeTopLeft * HouseAds::Density;
}

/// Where in an ad's template its tips are shown.
const HouseAd* HouseAdOf(const Object& object) {
    if (const auto* ad = object.Find<HouseAd>()) return ad;
    for (int index = 0; index < object.ChildCount(); ++index) {
        if (const HouseAd* ad = HouseAdOf(object.Child(index))) return ad;
    }
    return nullptr;
}

}  // namespace

void AdLabel::Note(std::string_view call) const {
    Note(call, Json::object());
}

void AdLabel::Note(std::string_view call, const Json& details) const {
    Json line = {{"format", format}};
    // Adds the details beside the format; a "format" among them would replace the label's.
    line.update(details);
    Service<Journal>().Record(service, call, line);
}

Task<bool> HouseAds::Fetch() {
    // Set before the preparations, so that they use up the delay instead of adding to it: after
    // 0.1 seconds of work 0.3 remain, and after more than 0.4 none.
    const double answered = Time().RealNow() + SecondsToFetch;
    // What is fetched is about to be shown, so this is the moment for its drawings.
    if (_rasterisedAhead.empty() && CanRasteriseAhead()) {
        // Done once: the list fills before the first wait, so a fetch that starts meanwhile skips
        // this. If it wasn't possible yet, a later fetch tries again.
        std::vector<const HouseAd*> ads;
        for (const char* name : {"banner_ad", "collapsible_ad", "rectangle_ad", "full_screen_ad"}) {
            // Keeps the template, since `ads` points at components inside it across the frames
            // below.
            const auto& ad = _rasterisedAhead.emplace_back(
                Service<Assets>().Get<ObjectTemplate>(std::string("templates/desktop/") + name));
            RasteriseAhead(ad->Root(), Rasteriser::Urgency::Spare);
            if (const HouseAd* shown = HouseAdOf(ad->Root())) ads.push_back(shown);
        }
        // The tips' pictures, which the ads show in turn; the tips keep them. Their glyphs, as each ad shows
        // them, take the frames of the fetch, a tip a frame, since all at once they would hold one up.
        for (const HouseTip& tip : Tips().tips) {
            if (tip.picture) RasteriseAhead(*tip.picture, Rasteriser::Urgency::Spare);
        }
        for (const HouseTip& tip : Tips().tips) {
            co_await NextFrame();
            for (const HouseAd* ad : ads) ad->MakeGlyphsAhead(tip);
        }
    }
    co_await DelayRealtime(std::max(0.0, answered - Time().RealNow()));
    // Read after the wait, so a setting changed during the fetch counts.
    co_return _settings.online&& _settings.ads != AdSupply::NoFill;
}

const HouseTips& HouseAds::Tips() {
    if (!_tips) _tips = Service<Assets>().Get<HouseTips>("config/house_tips");
    return *_tips;
}

const HouseTip& HouseAds::NextTip() {
    const std::vector<HouseTip>& tips = Tips().tips;
    // With three tips the order is 0, 1, 2, 0. The list must not be empty, as there is no
    // remainder by zero.
    return tips[_tipsShown++ % tips.size()];
}

Ref<HouseAd> HouseAds::OpenFullScreen(AdLabel label, int secondsToWatch) {
    // An overlay that is already up refuses the ad too. Either way no tip is used up, and the null
    // tells the caller.
    if (_settings.ads == AdSupply::DisplayError || Input().HasOverlay()) {
        label.Note("display-error");
        return nullptr;
    }
    label.Note("show");
    auto& ad = ShowOverGame("full_screen_ad").Get<HouseAd>();
    ad.SetTip(NextTip());
    ad.KeepOpenFor(secondsToWatch);
    // Captures the label by value, since the listener outlives this call.
    ad.OnClicked.Add(ad, [label] { label.Note("click"); });
    return _fullScreenAd = ad;
}

HouseView::HouseView(AdLabel label, Shape shape, std::optional<Vec2> topLeft)
    : _house(Service<HouseAds>()), _label(label), _shape(shape), _topLeft(topLeft) {}

HouseView::~HouseView() {
    // When the world is quitting, the ad's objects are left to it.
    if (World::Current().IsQuitting()) return;
    // Notes the hiding if the view was shown, and stops the rotation before the ad goes.
    SetShown(false);
    if (_ad) Dismiss(_ad->Self());
}

void HouseView::SetShown(bool isShown) {
    // Repeating the current state does nothing, so it neither adds a journal line nor restarts the
    // rotation.
    if (std::exchange(_isShown, isShown) == isShown) return;
    _label.Note(isShown ? "show" : "hide");
    // The ad is made at the first showing and then kept; hiding only deactivates it.
    if (!_ad) {
        _ad = ShowOverGame(TemplateNameOf(_shape)).Get<HouseAd>();
        _ad->OnClicked.Add(*this, [this] {
            _label.Note("click");
            OnClicked.Raise();
        });
        if (_topLeft) _ad->PlaceAt(ScreenPointOf(*_topLeft));
    }

    _ad->Self().SetActive(isShown);
    // Cancelled in both cases, so a view shown again starts with a new tip and a new impression.
    _rotation.Cancel();
    if (isShown) _rotation.Run(Rotate());
}

Task<> HouseView::Rotate() {
    while (true) {
        _ad->SetTip(_house.NextTip());
        // Puts the impression after SetShown has returned, so its caller can finish first. A view
        // shown for 65 seconds raises about three, near 0, 30 and 60.
        co_await NextFrame();
        OnImpression.Raise();
        co_await DelayRealtime(SecondsPerTip);
    }
}

}  // namespace Platform::Desktop
