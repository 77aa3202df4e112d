/*
 * Checks the AdMob side of the ads: loading and retrying, showing, revenue reports, collapsible
 * banners and the stock of native ads. The tests choose the supply and the network through
 * settings, let time pass, and read the calls back from the journal with Lines, Each and
 * GapsBetweenLoads. Closings are counted by the callback from Counter, and native ads arrive in
 * answers, where a null stands for a request that got none. Settings have to be changed before the
 * time in which they should act is run.
 */
#include "services/ads/admob/native_ad_service.h"
#include "tests/support/ads_test.h"

namespace {

using namespace Qelta;
using namespace Qelta::Logistic;
using Admobs::NativeAdService;
using Platform::Desktop::AdSupply;
using testing::ElementsAre;
using testing::IsEmpty;

class AdMobTest : public Testing::AdsTest {
protected:
    void Init() { AdMob().Init(LoadAsset<AdMobConfig>("config/ads/admob")); }
    void Start() {
        Init();
        RunSeconds(1);
    }
    // The callback runs in a later frame, not inside this call, so answers stays as it was until
    // frames are run. The returned Job can cancel the request until then.
    Job RequestNativeAd(Component& owner) {
        return AdMob().GetNativeAdService()->RequestNativeAd(
            owner, "level_selection",
            [this](Component&, NativeAdService::Ad ad) { answers.push_back(std::move(ad)); });
    }
    Component& NewCell() { return Spawn(R"({"rect": {}})").GetRect(); }
    // Lets go of the ads while the whole fixture still stands, ahead of any destructor.
    void TearDown() override { answers.clear(); }

    std::vector<NativeAdService::Ad> answers;
};

TEST_F(AdMobTest, ViewsLoadHiddenAndReportTheirRevenueWhenShown) {
    Start();
    EXPECT_THAT(Lines("admob", {{"call", "show"}}), IsEmpty());
    // A rewarded ad cannot be shown here, yet its callback must still run, or a caller waiting for
    // the close would hang.
    AdMob().ShowAd("here", AdType::Reward, {}, Counter());
    EXPECT_EQ(closings, 1);

    AdMob().ShowNormalBannerAd("here");
    AdMob().ShowMediumRectangleAd("here");
    RunFrames(2);
    const auto impressions = Lines("firebase", {{"name", "ad_impression"}});
    ASSERT_EQ(impressions.size(), 2);
    EXPECT_EQ(impressions[0]["params"]["ad_format"], "banner");
    EXPECT_EQ(impressions[1]["params"]["ad_format"], "mrec_banner");
    // Revenue is given in millionths, so 500 becomes 0.0005. The product is taken in float to
    // allow an exact comparison.
    EXPECT_EQ(impressions[1]["params"]["value"], 500 * 0.000001f);
    EXPECT_EQ(Lines("appsflyer", {{"network", "Admob"}, {"mediation", "GoogleAdMob"}}).size(), 2);
}

TEST_F(AdMobTest, RetriesComeAQuarterOfAMinuteLaterEachTime) {
    settings.ads = AdSupply::NoFill;
    Init();
    // Counted from the first load, the others fall at 30, 75 and 135 seconds, the last just inside
    // the 140.
    EXPECT_THAT(GapsBetweenLoads("admob", "banner", 140), ElementsAre(30, 45, 60));
}

TEST_F(AdMobTest, TheAppOpenAdClosesOnceAndGoesStale) {
    Start();
    for (const AdSupply supply : {AdSupply::Fill, AdSupply::DisplayError}) {
        settings.ads = supply;
        closings = 0;
        AdMob().ShowAd("here", AdType::AppOpenAd, {}, Counter());
        RunFrames(2);
        EXPECT_EQ(AdMob().IsAdShow(AdType::AppOpenAd), supply == AdSupply::Fill);
        if (supply == AdSupply::Fill) CloseAd();
        RunSeconds(1);
        EXPECT_EQ(closings, 1);
    }
    // The ad on hand was loaded within the last second or so. This jump leaves it just under four
    // hours old, and the two seconds after it carry it past the limit.
    Skip(4 * 3600 - 2);
    EXPECT_TRUE(AdMob().IsAdLoaded(AdType::AppOpenAd));
    Skip(2);
    EXPECT_FALSE(AdMob().IsAdLoaded(AdType::AppOpenAd));
}

TEST_F(AdMobTest, EachCollapsibleBannerReplacesTheLastAndTheNormalOne) {
    Max().Init(LoadAsset<MAXConfig>("config/ads/max"), 30);
    Start();
    Max().ShowNormalBannerAd("home");
    for (int i = 0; i < 2; ++i) {
        AdMob().ShowCollapsibleBannerAd("home");
        RunSeconds(1);
    }
    EXPECT_FALSE(Max().IsAdShow(AdType::Banner));
    const Json collapsible = {{"format", "collapsible_banner"}};
    // The first banner is hidden only when the second is asked for. Entries 0 and 3 are therefore
    // the two loads, and their request ids must differ.
    EXPECT_THAT(Each("call", "admob", collapsible), ElementsAre("load", "show", "hide", "load", "show"));
    const auto lines = Lines("admob", collapsible);
    EXPECT_NE(lines[0]["extras"]["collapsible_request_id"], lines[3]["extras"]["collapsible_request_id"]);
}

TEST_F(AdMobTest, HidingACollapsibleBannerEndsItsLoadAndItsRetry) {
    Start();
    for (const AdSupply supply : {AdSupply::Fill, AdSupply::NoFill}) {
        settings.ads = supply;
        AdMob().ShowCollapsibleBannerAd("home");
        // With a fill, the banner is hidden before a frame has run, while its load is still under
        // way. Without one, the second lets the load fail first, so that a retry is what gets
        // hidden. The 35 seconds that follow outlast a first retry gap of 30.
        if (supply == AdSupply::NoFill) RunSeconds(1);
        AdMob().HideAd(AdType::CollapsibleBanner);
        RunSeconds(35);
    }
    EXPECT_THAT(Each("call", "admob", {{"format", "collapsible_banner"}}), ElementsAre("load", "load"));
}

TEST_F(AdMobTest, SixNativeAdsAreStockedOneByOneAndEachIsReplaced) {
    Init();
    RunFrames(2);
    // Four gaps mean five loads, at 0, 3, 6, 9 and 12 seconds from the first; the sixth falls into
    // the ten seconds below.
    EXPECT_EQ(GapsBetweenLoads("admob", "native", 14).size(), 4) << "three seconds apart";
    RunSeconds(10);

    // One request more than the stock holds: six get an ad and the seventh gets null rather than
    // waiting for a replacement.
    for (int i = 0; i < 7; ++i) RequestNativeAd(NewCell());
    EXPECT_THAT(answers, IsEmpty());
    RunFrames(2);
    ASSERT_EQ(answers.size(), 7);
    EXPECT_EQ(std::ranges::count(answers, nullptr), 1);
    EXPECT_EQ(answers.back(), nullptr);

    answers[0]->RegisterIconView(NewCell().Self());
    answers[0]->RegisterHeadlineView(NewCell().Self());
    RunSeconds(30);
    // Two views are registered on the same ad, but it counts as one impression.
    EXPECT_EQ(Lines("firebase", {{"name", "ad_impression"}}).size(), 1);
    // Six first loads and six replacements, which take about 18 of the 30 seconds. The stale stock
    // below is renewed whole, making 18.
    EXPECT_EQ(Lines("admob", {{"call", "load"}, {"format", "native"}}).size(), 12);

    Skip(600);
    RequestNativeAd(NewCell());
    RunSeconds(30);
    EXPECT_EQ(answers.back(), nullptr) << "the stock had gone stale";
    EXPECT_EQ(Lines("admob", {{"call", "load"}, {"format", "native"}}).size(), 18);
}

TEST_F(AdMobTest, RenewingAStaleStockWhileOfflineAddsNoRequests) {
    settings.online = false;
    Start();
    for (int i = 0; i < 3; ++i) {
        Skip(600);
        RequestNativeAd(NewCell());
        RunSeconds(1);
    }
    const Json nativeLoad = {{"call", "load"}, {"format", "native"}};
    const size_t offlineLoads = Lines("admob", nativeLoad).size();
    settings.online = true;
    // The first stock and three renewals would be 24 requests, or 72 seconds at this pace, so
    // extra ones would show within the 90.
    RunSeconds(90);  // long enough for four stocks' worth of requests, three seconds apart
    EXPECT_EQ(Lines("admob", nativeLoad).size() - offlineLoads, 6);
    answers.clear();
    for (int i = 0; i < 8; ++i) RequestNativeAd(NewCell());
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(answers, nullptr), 2) << "a stock of six, as before";
}

TEST_F(AdMobTest, NativeRequestsGoOnAfterOneThatFailsToStart) {
    settings.online = false;
    Start();
    settings.online = true;
    RunSeconds(3);
    RequestNativeAd(NewCell());
    RunFrames(2);
    EXPECT_THAT(answers, ElementsAre(testing::NotNull()));
}

TEST_F(AdMobTest, NoNativeAdReachesAnOwnerThatHasGoneOrCancelled) {
    Init();
    RunFrames(2);
    Component& gone = NewCell();
    RequestNativeAd(gone);
    gone.Self().Destroy();
    // Both requests are stopped before a frame has run, ahead of the moment when an answer could
    // arrive.
    RequestNativeAd(NewCell()).Cancel();
    RunSeconds(1);
    EXPECT_THAT(answers, IsEmpty());
}

}  // namespace
