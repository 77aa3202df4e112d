/*
 * Answers the AdMob interface with house ads. Each kind of ad first awaits HouseAds::Fetch, which
 * decides between a fill and none, and then reports through the interface's events or its returned
 * pointer. Views wrap a HouseView, app-open ads open a full-screen HouseAd, and native ads only
 * hand over a tip for the game to lay out. Earnings are fixed sums per impression, and the calls
 * are noted in the journal under each format's label.
 */
#include "platform/desktop/ads/desktop_admob.h"

#include <nlohmann/json.hpp>

#include "engine/ui/button.h"
#include "platform/desktop/ads/house_ads.h"
#include "platform/desktop/journal.h"

namespace Platform::Desktop {

using namespace Engine;
using Shape = HouseView::Shape;

namespace {

constexpr const char* Name = "admob";
constexpr AdLabel AppOpenLabel{Name, "app_open"};
constexpr AdLabel BannerLabel{Name, "banner"};
constexpr AdLabel CollapsibleLabel{Name, "collapsible_banner"};
constexpr AdLabel RectangleLabel{Name, "mrec"};
constexpr AdLabel NativeLabel{Name, "native"};

// In millionths of a dollar, so 500 is $0.0005 an impression.
constexpr int64_t MicrosPerView = 500;
constexpr int64_t MicrosPerAppOpen = 6000;

// A banner or rectangle whose HouseView exists only after a successful load. Until then the view
// just remembers its settings.
class View final : public AdMobView, public Tracked {
public:
    View(std::string adUnitId, AdLabel label, Shape shape, std::optional<Vec2> topLeft = {})
        : _adUnitId(std::move(adUnitId)), _label(label), _shape(shape), _topLeft(topLeft) {}

    void Load(const AdRequestExtras& extras) override {
        // Fetch reads the label and the shape when it builds the view, so they must change before
        // that. A later load without the extra stays collapsible.
        if (extras.contains("collapsible")) {
            _label = CollapsibleLabel;
            _shape = Shape::CollapsibleBanner;
        }
        _label.Note("load", {{"adUnit", _adUnitId}, {"extras", extras}});
        // A load during another one is noted but starts no second fetch, so one pair of outcomes
        // isn't raised twice.
        if (_loading.IsIdle()) _loading.Run(Fetch());
    }

    void SetShown(bool isShown) override {
        // Kept even without a view, since Fetch applies it to the one it builds.
        _isShown = isShown;
        if (_view) _view->SetShown(isShown);
    }

private:
    Task<> Fetch() {
        if (!co_await Service<HouseAds>().Fetch()) {
            OnLoadFailed.Raise();
            co_return;
        }
        // A repeated load replaces the earlier view, whose destructor hides and dismisses its ad.
        _view.emplace(_label, _shape, _topLeft);
        // Added before the view is shown. The first impression comes a frame after showing, so
        // OnLoaded still precedes OnPaid.
        _view->OnImpression.Add(*this, [this] { OnPaid.Raise(MicrosPerView); });
        _view->SetShown(_isShown);
        OnLoaded.Raise();
    }

    std::string _adUnitId;
    AdLabel _label;
    Shape _shape;
    std::optional<Vec2> _topLeft;
    bool _isShown = true;
    std::optional<HouseView> _view;
    // Declared last, so it is destroyed before the view and the fields that Fetch uses.
    TaskGroup _loading;
};

// An ad for one showing: the first Show spends it, whether or not it opens.
class AppOpenAd final : public AdMobAppOpenAd {
public:
    bool CanShow() const override { return !_isSpent; }
    void Show() override { _showing.Run(Play()); }

private:
    /// Its last event may destroy the ad.
    Task<> Play() {
        Ref<HouseAd> ad;
        // On a second Show the exchange returns true, `ad` stays null and the call ends in
        // OnFailedToOpen. Zero seconds to watch lets the player close the ad at once.
        if (!std::exchange(_isSpent, true)) ad = Service<HouseAds>().OpenFullScreen(AppOpenLabel, 0);
        // Taken before the wait, because `ad` turns null when the ad is dismissed. One closed
        // within that frame still reports that it opened, paid and closed.
        const bool isOpen = static_cast<bool>(ad);
        co_await NextFrame();
        if (!isOpen) {
            OnFailedToOpen.Raise();
            co_return;
        }
        OnOpened.Raise();
        OnPaid.Raise(MicrosPerAppOpen);
        co_await Until([&] { return !ad; });
        // Noted before the event, since nothing may touch this object after it.
        AppOpenLabel.Note("hide");
        OnClosed.Raise();
    }

    bool _isSpent = false;
    TaskGroup _showing;
};

// Holds its own copy of a tip, so the rotation can move on while the game shows it.
class Native final : public NativeAd, public Tracked {
public:
    explicit Native(HouseTip tip) : _tip(std::move(tip)) {}

    std::string Headline() const override { return Localise(_tip.headline); }
    Asset<Sprite> Icon() const override { return _tip.picture; }
    void RegisterIconView(Object& view) override { Register(view); }
    void RegisterHeadlineView(Object& view) override { Register(view); }

private:
    void Register(Object& view) {
        // A view without a button gets one, so that it can be tapped.
        view.GetOrAdd<Button>().OnClick.Add(*this, [] { NativeLabel.Note("click"); });
        // The icon and the headline are both registered here, but the first of them alone starts
        // the count: two views still pay 500 micros once.
        if (!std::exchange(_isCounted, true)) _counting.Run(CountImpression());
    }

    Task<> CountImpression() {
        NativeLabel.Note("show");
        // The wait gives whoever registers the views time to listen to OnPaid afterwards in the
        // same frame.
        co_await NextFrame();
        OnPaid.Raise(MicrosPerView);
    }

    HouseTip _tip;
    bool _isCounted = false;
    TaskGroup _counting;
};

}  // namespace

DesktopAdMob::DesktopAdMob() {
    World::Current().OnAllTold.Add(*this, [this] {
        const bool isPaused = World::Current().IsPaused();
        // The exchange lets only a change through. The flag starts as false, so a world that isn't
        // paused raises nothing at first.
        if (std::exchange(_isInBackground, isPaused) != isPaused)
            OnAppStateChanged.Raise(isPaused ? AppState::Background : AppState::Foreground);
    });
}

Task<> DesktopAdMob::Initialize() {
    Service<Journal>().Record(Name, "initialize");
    co_await NextFrame();
}

float DesktopAdMob::DeviceScale() const {
    return HouseAds::Density;
}

std::unique_ptr<AdMobView> DesktopAdMob::CreateBanner(const std::string& adUnitId) {
    return std::make_unique<View>(adUnitId, BannerLabel, Shape::Banner);
}

std::unique_ptr<AdMobView> DesktopAdMob::CreateMediumRectangle(const std::string& adUnitId, int x, int y) {
    RectangleLabel.Note("create", {{"x", x}, {"y", y}});
    // The corner stays in density-independent pixels here; HouseView converts it when it first
    // shows the ad.
    return std::make_unique<View>(adUnitId, RectangleLabel, Shape::Rectangle, Vec2(x, y));
}

Task<std::unique_ptr<AdMobAppOpenAd>> DesktopAdMob::LoadAppOpenAd(std::string adUnitId) {
    AppOpenLabel.Note("load", {{"adUnit", adUnitId}});
    if (!co_await Service<HouseAds>().Fetch()) co_return nullptr;
    co_return std::make_unique<AppOpenAd>();
}

Task<std::shared_ptr<NativeAd>> DesktopAdMob::LoadNativeAd(std::string adUnitId) {
    NativeLabel.Note("load", {{"adUnit", adUnitId}});
    // An unreachable network throws, whereas a fetch without a fill returns null, so callers must
    // handle both.
    if (!Service<Network>().IsReachable()) throw std::runtime_error("there is no network");
    auto& house = Service<HouseAds>();
    if (!co_await house.Fetch()) co_return nullptr;
    co_return std::make_shared<Native>(house.NextTip());
}

}  // namespace Platform::Desktop
