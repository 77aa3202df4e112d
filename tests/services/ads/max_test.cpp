/*
 * Checks the Max side of the ads: which requests are refused, how full-screen ads open and close,
 * the cooldown, retries, the placing of banner views and the reports of what was earned. Shows
 * asks for an ad and tells whether one is up, CloseAd ends it, and closings counts the callbacks;
 * every request must be answered by exactly one, shown or not. Time is passed with RunSeconds or
 * jumped over with Skip. Reports are read back from the journal, service by service, and several
 * tests depend on their order.
 */
#include "engine/audio/audio_voice.h"
#include "engine/scene/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "platform/ads/max_client.h"
#include "services/publisher/upload/log_send_service.h"
#include "tests/support/ads_test.h"
#include "tests/support/remote_values.h"

namespace {

using namespace Qelta;
using namespace Qelta::Logistic;
using namespace Platform;
using Desktop::AdSupply;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MaxTest : public Testing::AdsTest {
protected:
    // The 30 is the cooldown between interstitials in seconds, on which the sums in the cooldown
    // test rest.
    void Init() { Max().Init(LoadAsset<MAXConfig>("config/ads/max"), 30); }
    void Start() {
        Init();
        RunSeconds(1);
    }
    // A refused ad has already run its callback when this returns. The count in closings is not
    // reset here, so a test that shows several ads must zero it itself.
    bool Shows(AdType type) {
        Max().ShowAd("here", type, {}, Counter());
        return IsAdShowing();
    }
};

TEST_F(MaxTest, WhatCannotBeShownIsClosedAtOnce) {
    EXPECT_FALSE(Shows(AdType::Reward)) << "not started";
    EXPECT_EQ(closings, 1);

    auto config = std::make_shared<MAXConfig>();
    config->RewardedID_Android = "rewarded";
    config->InterstitialID_iOS = "not for this platform";
    Max().Init(config, 30);
    RunFrames(2);
    // Two frames are too few for the rewarded ad to load, so it is refused like the types that
    // have no unit id for this platform.
    for (const AdType type : {AdType::Reward, AdType::Interstitial, AdType::Banner, AdType::CollapsibleBanner,
                              AdType::Native, AdType::IconAudioAd}) {
        closings = 0;
        EXPECT_FALSE(Max().IsAdLoaded(type));
        EXPECT_FALSE(Shows(type));
        EXPECT_EQ(closings, 1);
    }
    // Both loads are for the rewarded unit: a type without an id must not send a request at all.
    EXPECT_THAT(Each("format", "max", {{"call", "load"}}), ElementsAre("rewarded", "rewarded"));
    EXPECT_THAT(JournalOf("amazon"), IsEmpty());

    RunSeconds(1);
    EXPECT_TRUE(Shows(AdType::Reward)) << "it needs no interstitials";
    CloseAd();
}

TEST_F(MaxTest, AFullScreenAdClosesOnceAndItsSuccessorIsLoaded) {
    Start();
    for (const AdType type :
         {AdType::Interstitial, AdType::Reward, AdType::AppOpenAd, AdType::RewardedInterstitial}) {
        closings = 0;
        ASSERT_TRUE(Shows(type));
        // The app open ad covers the screen like the others, but its service does not report it as
        // being shown.
        EXPECT_EQ(Max().IsAdShow(type), type != AdType::AppOpenAd);

        // A second request for the same type while the first is open gets its own callback, but
        // must neither close the open ad nor overwrite the place it was shown from. The counter is
        // captured by reference and lives for this pass only, so the callback has to run before
        // the pass ends.
        int latecomers = 0;
        Max().ShowAd("elsewhere", type, {}, [&] { ++latecomers; });
        EXPECT_EQ(closings, 0);
        CloseAd();
        RunSeconds(1);
        EXPECT_EQ(closings, 1);
        EXPECT_EQ(latecomers, 1);
        EXPECT_EQ(Max().GetAdServiceByType(type)->AdWhere(), "here");
        EXPECT_FALSE(Max().IsAdShow(type));
        EXPECT_TRUE(Max().IsAdLoaded(type));
    }
}

TEST_F(MaxTest, TheCooldownCountsRealTimeFromAnyInterstitialOrRewardedAd) {
    Start();
    const std::pair<AdType, AdSupply> cases[] = {{AdType::Interstitial, AdSupply::Fill},
                                                 {AdType::Reward, AdSupply::Fill},
                                                 {AdType::Interstitial, AdSupply::DisplayError},
                                                 {AdType::Reward, AdSupply::DisplayError}};
    // The supply changes after loading, so with DisplayError an ad is on hand and fails only when
    // shown. Such an attempt starts the cooldown just as a shown ad does.
    for (const auto& [type, supply] : cases) {
        settings.ads = supply;
        closings = 0;
        if (Shows(type)) CloseAd();
        RunSeconds(1);
        EXPECT_EQ(closings, 1);

        settings.ads = AdSupply::Fill;
        // With the second run above this makes 29, still inside the cooldown of 30; the refused
        // request adds the second closing. Another 1.1 makes 30.1, and the interstitial is
        // allowed.
        Skip(28);
        EXPECT_FALSE(Shows(AdType::Interstitial));
        EXPECT_EQ(closings, 2);
        Skip(1.1);
        ASSERT_TRUE(Shows(AdType::Interstitial));
        CloseAd();
        RunSeconds(1);
        // Ends the cooldown of the interstitial just shown, or the next case would begin inside
        // it.
        Skip(30);
    }
}

TEST_F(MaxTest, MusicAndGameTimeStandStillBehindAnAd) {
    Spawn(R"({"template": "templates/managers/sound_manager"})");
    Start();
    SoundManager::I().PlayMusic("Bgm-Home");
    const auto isMusicPlaying = [] {
        return std::ranges::any_of(FindAllInWorld<AudioVoice>(), &AudioVoice::IsPlaying);
    };
    ASSERT_TRUE(isMusicPlaying());

    ASSERT_TRUE(Shows(AdType::Reward));
    const double shownAt = Time().Now();
    // The scale is changed while the clock stands still. It must neither set the clock going nor
    // be overwritten by an older scale when the ad closes.
    Time().SetScale(0.5f);
    RunSeconds(5);
    EXPECT_EQ(Time().Now(), shownAt);
    EXPECT_FALSE(isMusicPlaying());

    CloseAd();
    EXPECT_GT(Time().Now(), shownAt);
    EXPECT_EQ(Time().Scale(), 0.5f);
    EXPECT_TRUE(isMusicPlaying());
}

TEST_F(MaxTest, FailedLoadsBackOffUntilOneSucceeds) {
    settings.ads = AdSupply::NoFill;
    Init();
    // The gap doubles up to 64 and stays there. The seven gaps add up to 190 seconds, so they fit
    // into the 200.
    EXPECT_THAT(GapsBetweenLoads("max", "interstitial", 200), ElementsAre(2, 4, 8, 16, 32, 64, 64));

    // Asking for an ad while a retry is pending must not start a second chain beside the first,
    // which would put shorter gaps between the 64s.
    Shows(AdType::Interstitial);
    EXPECT_THAT(GapsBetweenLoads("max", "interstitial", 140), ElementsAre(64, 64)) << "one chain of retries";

    settings.ads = AdSupply::Fill;
    // 70 seconds outlast one full gap of 64. The success resets the row, so the failures after it
    // begin at 2 again.
    ASSERT_TRUE(RunUntil([] { return Max().IsAdLoaded(AdType::Interstitial); }, 70));
    settings.ads = AdSupply::NoFill;
    ASSERT_TRUE(Shows(AdType::Interstitial));
    CloseAd();
    EXPECT_THAT(GapsBetweenLoads("max", "interstitial", 10), ElementsAre(2, 4));
}

TEST_F(MaxTest, ViewsAreCreatedAfterTheirBidsAndShowOnlyWhenAskedAfterLoading) {
    Screen().Resize(2200);
    Init();
    RunFrames(2);
    Max().ShowNormalBannerAd("too early");
    // The bids are asked for during this half second and fail. The error is handed on as a local
    // extra, and the view is still created, after it. The supply is back by then, so the view
    // itself can load.
    settings.ads = AdSupply::NoFill;
    RunSeconds(0.5);
    settings.ads = AdSupply::Fill;
    RunSeconds(1);
    // There is no "show" in the list: the request made before loading is dropped, not remembered.
    EXPECT_THAT(Each("call", "max", {{"format", "banner"}}), ElementsAre("local-extra", "create"));
    EXPECT_THAT(Each("key", "max", {{"call", "local-extra"}}),
                ElementsAre("amazon_ad_error", "amazon_ad_error"));
    // These are in units of 3 pixels, 1080 being 360 wide. A rectangle of 300x250 is centred at
    // (360 - 300) / 2 = 30, which is 90 pixels. Its top lies 413.33 * 3 = 1240 below the upper
    // edge of 2200, so at 960 from below, and its bottom at 960 - 750 = 210.
    const Json created = Lines("max", {{"call", "create"}, {"format", "mrec"}}).at(0);
    EXPECT_NEAR(created["x"].get<double>(), 30, 0.01);
    EXPECT_NEAR(created["y"].get<double>(), 413.33, 0.01);

    // As on a phone, the rectangle stands where it was asked to, clear of the banner below it.
    Max().ShowNormalBannerAd("home");
    Max().ShowMediumRectangleAd("popup");
    EXPECT_TRUE(Named("BannerAd").IsActive());
    const Rect rectangle = Named("RectangleAd").FindChild("Creative")->GetRect().WorldRect();
    EXPECT_NEAR(rectangle.min.x, 90, 0.5);
    EXPECT_NEAR(rectangle.max.x, 990, 0.5);
    EXPECT_NEAR(rectangle.min.y, 210, 0.5);
    EXPECT_NEAR(rectangle.max.y, 960, 0.5);
    EXPECT_LT(Named("BannerAd").FindChild("Creative")->GetRect().WorldRect().max.y, rectangle.min.y);
    Screen().Resize(2400);  // a window drawn out
    RunFrames();
    // The place is kept as measured from below. Taken from the upper edge again, the top would
    // have moved from 960 to 2400 - 1240 = 1160.
    EXPECT_EQ(Named("RectangleAd").FindChild("Creative")->GetRect().WorldRect(), rectangle);
    Max().HideAd(AdType::MediumRectangle);
    EXPECT_FALSE(Named("RectangleAd").IsActive());
    EXPECT_TRUE(Named("BannerAd").IsActive());
}

TEST_F(MaxTest, EveryTipFitsEverySizeInEveryLanguage) {
    Start();
    for (const AdType type : {AdType::Banner, AdType::MediumRectangle, AdType::Interstitial}) {
        // Nothing here hides one ad before the next is asked for, and the check goes over every
        // text in the world, not just those of the newest ad.
        Shows(type);
        for (const Desktop::HouseTip& tip : LoadAsset<Desktop::HouseTips>("config/house_tips")->tips) {
            for (auto* ad : FindAllInWorld<Desktop::HouseAd>()) ad->SetTip(tip);
            for (const Language language :
                 {Language::English, Language::Spanish, Language::German, Language::Russian}) {
                Engine::Texts().SetLanguage(language);
                // The texts need a frame to take on the new tip and language before clipping can
                // be judged.
                RunFrames();
                for (const Text* text : FindAllInWorld<Text>())
                    EXPECT_FALSE(text->IsClipped()) << text->GetText();
            }
        }
    }
}

TEST_F(MaxTest, ARewardedAdThatFailsToShowAndOneThatIsClickedAreEachReportedOnce) {
    Testing::FetchRemoteValues(settings, {});
    Start();
    settings.ads = AdSupply::DisplayError;
    if (Shows(AdType::Reward)) CloseAd();
    RunSeconds(1);
    EXPECT_EQ(closings, 1);

    settings.ads = AdSupply::Fill;
    RunSeconds(1);
    ASSERT_TRUE(Shows(AdType::Reward));
    // Raised by hand in place of the network's own report of a click.
    Service<MaxClient>().EventsOf(MaxFormat::Rewarded).OnClicked.Raise();
    CloseAd();
    const Texts events = Each("name", "firebase", {{"call", "event"}});
    EXPECT_EQ(std::ranges::count(events, "ads_reward_show_fail"), 1);
    EXPECT_EQ(std::ranges::count(events, "ads_reward_click"), 1);
    // One success for two attempts: the ad that failed to display must not be counted as shown.
    EXPECT_EQ(std::ranges::count(events, "ads_reward_show_success"), 1);
}

TEST_F(MaxTest, AnAdIsReportedToAnalyticsAttributionAndThePublisher) {
    Testing::FetchRemoteValues(settings, {});
    Start();
    for (const AdType type : {AdType::Interstitial, AdType::Reward}) {
        ASSERT_TRUE(Shows(type));
        CloseAd();
    }
    // The order is part of the check. The last entry is the interstitial's successor, loaded while
    // the rewarded ad was being shown and closed.
    EXPECT_THAT(Each("name", "firebase", {{"call", "event"}}),
                ElementsAre("ad_inter_load_success", "ads_reward_load", "ad_impression", "ad_inter_show",
                            "ads_reward_show_success", "ads_reward_complete", "ad_impression",
                            "ad_inter_load_success"));
    EXPECT_THAT(
        Each("name", "appsflyer", {{"call", "event"}}),
        ElementsAre("af_inters_show", "af_inters_displayed", "af_rewarded_show", "af_rewarded_displayed"));

    // A revenue of -1 means that the value is not known. It stays out of analytics and
    // attribution, which keep two entries, but reaches the publisher as the third record. A null
    // impression is reported nowhere.
    const MaxImpression unknown{"unit", "REWARDED", "Other", -1, ""};
    Service<MaxClient>().EventsOf(MaxFormat::Rewarded).OnRevenuePaid.Raise(&unknown);
    Service<MaxClient>().EventsOf(MaxFormat::Rewarded).OnRevenuePaid.Raise(nullptr);

    const auto impressions = Lines("firebase", {{"name", "ad_impression"}});
    ASSERT_EQ(impressions.size(), 2);
    EXPECT_EQ(impressions[1]["params"].dump(),
              R"({"ad_platform":"Applovin","ad_source":"House","ad_unit_name":"snug-rewarded-android",)"
              R"("ad_format":"REWARDED","currency":"USD","value":0.015})");
    EXPECT_EQ(Lines("appsflyer", {{"call", "ad-revenue"}, {"mediation", "AppLovinMax"}}).size(), 2);

    Texts records;
    for (const auto& record : Vessa::LogSendService::Instance().Waiting()) records.push_back(record.data);
    EXPECT_THAT(records, ElementsAre(HasSubstr("0.008"), HasSubstr("0.015"), HasSubstr("Other")));
    // The third record was raised with no ad open and still carries the last place. Each is
    // qualified because the fixture has a method of the same name.
    EXPECT_THAT(records, testing::Each(HasSubstr(R"("here")")));
}

TEST_F(MaxTest, EachPaidImpressionIsReportedWithItsOwnValuesAlone) {
    Start();
    const size_t before = Lines("firebase", {{"name", "ad_impression"}}).size();
    const MaxImpression first{"a unit whose name is longer than most", "BANNER", "A network of a long name",
                              0.25, "exact"};
    const MaxImpression second{"unit", "MREC", "B", 0.5, ""};
    // The two follow each other without a frame between them, the longer names first, so anything
    // left over from the first would spoil the second's text. Both come in on the banner's event,
    // yet the second is reported as MREC: the format is taken from the impression.
    for (const MaxImpression* paid : {&first, &second})
        Service<MaxClient>().EventsOf(MaxFormat::Banner).OnRevenuePaid.Raise(paid);

    const auto impressions = Lines("firebase", {{"name", "ad_impression"}});
    ASSERT_EQ(impressions.size(), before + 2);
    EXPECT_EQ(impressions.back()["params"].dump(),
              R"({"ad_platform":"Applovin","ad_source":"B","ad_unit_name":"unit","ad_format":"MREC",)"
              R"("currency":"USD","value":0.5})");
    const auto revenues = Lines("appsflyer", {{"call", "ad-revenue"}});
    ASSERT_GE(revenues.size(), 2);
    EXPECT_EQ(revenues.back().dump(),
              R"({"service":"appsflyer","call":"ad-revenue","network":"B","mediation":"AppLovinMax",)"
              R"("currency":"USD","revenue":0.5,"params":{"ad_format":"MREC","ad_unit_name":"unit"}})");
}

}  // namespace
