/*
 * Plays the MAX network with house ads, and the Amazon bidder beside it. A full-screen format goes
 * from Load through Fetch into the stock, and Show takes it out again in Play, which raises the
 * display, revenue, reward and hiding events in order. Banners and rectangles go through FillView,
 * which tries until it gets a fill and then pays for each impression of its HouseView. State is
 * kept by format, and the ad unit's name is only passed on to the journal and the impressions.
 */
#include "platform/desktop/ads/desktop_max.h"

#include <nlohmann/json.hpp>

#include "platform/desktop/journal.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

constexpr const char* Name = "max";
constexpr double SecondsBetweenViewLoads = 30;

// What a format is called in the journal and in impressions, what one impression earns in dollars,
// and how long it must be watched.
struct Terms {
    AdLabel label;
    const char* reportedFormat;
    double revenue;
    int secondsToWatch = 0;  // only an ad that must be watched gives a reward
};

const Terms& TermsOf(MaxFormat format) {
    // The rows must follow the order of MaxFormat, whose value is the index: Banner is 4 and so
    // earns 0.0004. The table is static, so Play can hold a reference to its row across frames.
    static constexpr std::array<Terms, 6> ByFormat = {{
        {{Name, "app_open"}, "APPOPEN", 0.006},
        {{Name, "interstitial"}, "INTER", 0.008},
        {{Name, "rewarded"}, "REWARDED", 0.015, 3},
        {{Name, "rewarded_interstitial"}, "REWARDED_INTER", 0.012, 3},
        {{Name, "banner"}, "BANNER", 0.0004},
        {{Name, "mrec"}, "MREC", 0.0009},
    }};
    return ByFormat.at(static_cast<size_t>(format));
}

}  // namespace

Task<> DesktopMax::Start() {
    Service<Journal>().Record(Name, "initialize");
    co_await NextFrame();
    // Set before the event, so that its listeners already find the client initialised.
    _isInitialized = true;
    OnInitialized.Raise();
}

void DesktopMax::SetCreativeDebuggerEnabled(bool isEnabled) {
    Service<Journal>().Record(Name, "creative-debugger", {{"enabled", isEnabled}});
}

void DesktopMax::SetVerboseLogging(bool isVerbose) {
    Service<Journal>().Record(Name, "verbose-logging", {{"enabled", isVerbose}});
}

void DesktopMax::ShowCreativeDebugger() {
    Service<Journal>().Record(Name, "open-creative-debugger");
}

void DesktopMax::Load(MaxFormat format, const std::string& adUnitId) {
    TermsOf(format).label.Note("load", {{"adUnit", adUnitId}});
    // A format not seen before starts as Empty. While one is loading or ready, a further Load is
    // noted but fetches nothing and raises no event.
    if (_stock[format] == Stock::Empty) _tasks.Run(Fetch(format));
}

Task<> DesktopMax::Fetch(MaxFormat format) {
    // Marked before the wait, so that a Load during the fetch finds it and starts no second one.
    _stock[format] = Stock::Loading;
    const bool isFilled = co_await Service<HouseAds>().Fetch();
    // Updated before the event: a listener to OnLoaded can show the ad at once, and one to
    // OnLoadFailed can call Load again.
    _stock[format] = isFilled ? Stock::Ready : Stock::Empty;
    (isFilled ? EventsOf(format).OnLoaded : EventsOf(format).OnLoadFailed).Raise();
}

bool DesktopMax::IsReady(MaxFormat format, const std::string& /*adUnitId*/) const {
    // Looks the format up without adding it, which operator[] would do and a const method can't.
    return _stock.contains(format) && _stock.at(format) == Stock::Ready;
}

void DesktopMax::Show(MaxFormat format, const std::string& adUnitId) {
    _tasks.Run(Play(format, adUnitId));
}

// Takes the ad unit by value, since the caller's string may be gone when the task resumes.
Task<> DesktopMax::Play(MaxFormat format, std::string adUnitId) {
    const Terms& terms = TermsOf(format);
    MaxAdEvents& events = EventsOf(format);
    Ref<HouseAd> ad;
    if (IsReady(format, adUnitId)) {
        // Spent even if the ad then fails to open, so another Load is needed either way.
        _stock[format] = Stock::Empty;
        ad = Service<HouseAds>().OpenFullScreen(terms.label, terms.secondsToWatch);
    }
    // Remembered before the wait, since `ad` is null again once the ad has closed, which would
    // look like a failure.
    const bool isDisplayed = static_cast<bool>(ad);
    if (ad) ad->OnClicked.Add(*this, [&events] { events.OnClicked.Raise(); });

    co_await NextFrame();
    if (!isDisplayed) {
        events.OnDisplayFailed.Raise();
        co_return;
    }
    events.OnDisplayed.Raise();
    Pay(format, adUnitId);

    co_await Until([&] { return !ad; });
    // The ad's close button and back key work only after the countdown, so a closed ad has been
    // watched. With 0 seconds, as for an interstitial, there is no reward.
    if (terms.secondsToWatch > 0) events.OnRewardReceived.Raise();
    terms.label.Note("hide");
    events.OnHidden.Raise();
}

void DesktopMax::Pay(MaxFormat format, const std::string& adUnitId) {
    const Terms& terms = TermsOf(format);
    MaxImpression& impression = _paid.at(static_cast<size_t>(format));
    impression.adUnitId = adUnitId;
    impression.format = terms.reportedFormat;
    impression.networkName = "House";
    impression.revenue = terms.revenue;
    impression.revenuePrecision = "exact";
    // Listeners get a pointer into `_paid`, which the format's next payment overwrites, so they
    // must copy what they want to keep.
    EventsOf(format).OnRevenuePaid.Raise(&impression);
}

void DesktopMax::CreateBanner(const std::string& adUnitId, Color /*background*/) {
    TermsOf(MaxFormat::Banner).label.Note("create", {{"adUnit", adUnitId}});
    _tasks.Run(FillView(MaxFormat::Banner, adUnitId, HouseView::Shape::Banner));
}

void DesktopMax::CreateMRec(const std::string& adUnitId, Vec2 topLeft) {
    TermsOf(MaxFormat::MRec).label.Note("create", {{"adUnit", adUnitId}, {"x", topLeft.x}, {"y", topLeft.y}});
    _tasks.Run(FillView(MaxFormat::MRec, adUnitId, HouseView::Shape::Rectangle, topLeft));
}

Task<> DesktopMax::FillView(MaxFormat format, std::string adUnitId, HouseView::Shape shape,
                            std::optional<Vec2> topLeft) {
    MaxAdEvents& events = EventsOf(format);
    // Each failure is reported, then tried again after 30 seconds. As a fetch takes at least 0.4
    // seconds itself, failures come about 30.4 seconds apart.
    while (!co_await Service<HouseAds>().Fetch()) {
        events.OnLoadFailed.Raise();
        co_await DelayRealtime(SecondsBetweenViewLoads);
    }
    // Built in place in the map, which doesn't move its elements, so the reference stays good as
    // other formats are added.
    HouseView& view = _views.try_emplace(format, TermsOf(format).label, shape, topLeft).first->second;
    // Copies the format and the ad unit, because this coroutine's parameters end with it while the
    // view goes on raising impressions.
    view.OnImpression.Add(*this, [=, this] { Pay(format, adUnitId); });
    view.OnClicked.Add(*this, [&events] { events.OnClicked.Raise(); });
    events.OnLoaded.Raise();
}

void DesktopMax::SetLocalExtra(MaxFormat format, const std::string& /*adUnitId*/, const std::string& key,
                               const std::string& value) {
    TermsOf(format).label.Note("local-extra", {{"key", key}, {"value", value}});
}

void DesktopMax::SetViewShown(MaxFormat format, const std::string& /*adUnitId*/, bool isShown) {
    // Before the view has loaded there is nothing to find, and the call has no effect.
    if (const auto view = _views.find(format); view != _views.end()) view->second.SetShown(isShown);
}

void DesktopAmazon::Initialize(const AmazonOptions& options) {
    Service<Journal>().Record("amazon", "initialize",
                              {{"appId", options.appId},
                               {"testing", options.isTesting},
                               {"logging", options.isLogging},
                               {"geolocation", options.usesGeolocation},
                               {"mraidPolicy", options.mraidPolicy},
                               {"adNetwork", options.adNetwork},
                               {"mraidVersions", options.mraidVersions}});
    // Set without a wait, so the client is initialised when this returns, unlike DesktopMax.
    _isInitialized = true;
}

Task<AmazonBid> DesktopAmazon::RequestBanner(std::string slotId, int width, int height) {
    Service<Journal>().Record("amazon", "request", {{"slot", slotId}, {"width", width}, {"height", height}});
    const bool hasBid = co_await Service<HouseAds>().Fetch();
    // For a slot called "top" the payload is "a bid for top"; without a fill it is the error "no
    // fill".
    co_return AmazonBid{hasBid, hasBid ? "a bid for " + slotId : "no fill"};
}

}  // namespace Platform::Desktop
