/*
 * Checks the way from launch to running ads: waiting for the network and the configuration, asking
 * for consent, passing it to attribution, and only then initializing Max and AdMob. StartAds
 * begins a launch, ReceiveConfig plays the gateway's answer, and NewWorld stands for the next
 * launch, in which stored answers must still hold. A table of roads pairs the configured mode with
 * the need for consent and says what each should lead to.
 */
#include "engine/ui/button.h"
#include "platform/desktop/desktop_consent.h"
#include "services/ads/ads_manager.h"
#include "services/publisher/config/v_config_repo.h"
#include "services/publisher/config/vessa_config.h"
#include "services/publisher/consent/vessa_ump.h"
#include "tests/support/ads_test.h"

namespace {

using namespace Qelta;
using namespace Qelta::Game;
using namespace Vessa::VessaGoogleUMP;
using Logistic::AdType;
using Platform::Desktop::ConsentNeed;
using testing::IsEmpty;

class ConsentTest : public Testing::AdsTest {
protected:
    // Init is called twice on purpose: a second start would show up as an extra init, reset or
    // consent in the journal counts below.
    void StartAds() {
        Spawn(R"({"template": "templates/managers/ads_manager"})");
        AdsManager::I().Init();
        AdsManager::I().Init();
    }
    /// As if the publisher's gateway had just answered.
    static void ReceiveConfig(const Json& configs) {
        // The values are saved before the event is raised, so a listener that reads the repository
        // on the event finds the new ones.
        Vessa::VConfigRepo::Instance().Save(Json{{"configs", configs}}.dump());
        Vessa::VessaConfig::OnUpdateFromNet.Raise();
    }
    static bool HaveAdsStarted() { return Max().IsInitialized() && AdMob().IsInitialized(); }
};

TEST(AdditionalConsentTest, OnlyAWholeIdAmongTheConsentedCounts) {
    // The id counts only as a whole entry between the first and second tilde, whichever of the
    // versions 1 and 2 leads the string.
    for (const char* given : {"1~2878", "2~2878~dv.", "2~1.2878.5~dv.9", "2~12878.2878~dv.2878"})
        EXPECT_TRUE(VessaUMP::HasConsentFor("2878", given)) << given;
    // 12878 and 28780 merely contain the digits, and ids behind "dv." do not count. That holds
    // even for "2~dv.2878", where the consented part is missing and the dv part has moved into its
    // place.
    for (const char* withheld :
         {"", "2~12878~dv.", "2~28780.1~dv.", "2~1~dv.2878", "2~~dv.1.2878", "2~dv.2878", "2878~1"})
        EXPECT_FALSE(VessaUMP::HasConsentFor("2878", withheld)) << withheld;
}

TEST_F(ConsentTest, ItWaitsForTheNetworkAndOnTheFirstOpenForTheConfiguration) {
    settings.online = false;
    StartAds();
    RunSeconds(10);
    EXPECT_THAT(JournalOf("appsflyer"), IsEmpty());

    settings.online = true;
    // No configuration is received in this test, so the first launch gives up waiting after about
    // five seconds: not yet at 4.9, but within the next 0.3. The second launch does not wait for
    // it again.
    RunSeconds(4.9);
    EXPECT_EQ(Each("call", "appsflyer", Json::object()), Texts{"init"});
    EXPECT_TRUE(RunUntil([] { return HaveAdsStarted(); }, 0.3));

    NewWorld();
    StartAds();
    EXPECT_TRUE(RunUntil([] { return HaveAdsStarted(); }, 0.2));
}

struct Road {
    const char* name;
    int mode;
    ConsentNeed need;
    const char* button;  // null if no form is expected
    // Empty if attribution is to be told nothing at all, which differs from being told false.
    std::optional<bool> attributionConsent;
    bool haveAdsStarted;
};

class ConsentRoadTest : public ConsentTest, public testing::WithParamInterface<Road> {};

TEST_P(ConsentRoadTest, StartsWhatTheModeAndTheAnswerAllow) {
    const Road& road = GetParam();
    const Testing::CapturedErrors errors;
    settings.consent = road.need;
    StartAds();
    ReceiveConfig({{"v_ump_consent", road.mode}});
    RunSeconds(0.5);

    ASSERT_EQ(FindInWorld<Platform::Desktop::ConsentForm>() != nullptr, road.button != nullptr);
    if (road.button) {
        EXPECT_FALSE(HaveAdsStarted());
        Named(road.button).Get<Button>().Click();
        RunSeconds(0.5);
    }
    const auto consents = Lines("appsflyer", {{"call", "consent"}});
    ASSERT_EQ(consents.size(), road.attributionConsent ? 1 : 0);
    if (road.attributionConsent) EXPECT_EQ(consents[0]["adsPersonalisation"], *road.attributionConsent);
    EXPECT_EQ(HaveAdsStarted(), road.haveAdsStarted);
    // A road on which the ads do not start must say so in exactly one logged error; the others log
    // none.
    EXPECT_EQ(errors.lines.size(), road.haveAdsStarted ? 0 : 1);

    // Only a road with a form has an answer to keep. The next launch gets no click, so its ads can
    // start only on the stored answer.
    if (!road.button) return;
    NewWorld();
    StartAds();
    RunSeconds(0.5);
    EXPECT_TRUE(HaveAdsStarted()) << "the answer is kept";
}

// In mode 0 nobody is asked, even where consent is required. Mode 1 tells attribution true
// whatever the form brings, so "Decline" and even an error leave it true. In mode 2 attribution
// follows the answer, and anything but "Accept" gives false. An unknown mode tells it nothing and
// still starts the ads. The names become test names, so they must be unique and made of letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConsentRoadTest,
    testing::Values(Road{"NobodyIsAsked", 0, ConsentNeed::Required, nullptr, true, true},
                    Road{"AttributionFirst", 1, ConsentNeed::Required, "Decline", true, true},
                    Road{"ErrorAfterAttribution", 1, ConsentNeed::Error, nullptr, true, false},
                    Road{"Accepted", 2, ConsentNeed::Required, "Accept", true, true},
                    Road{"Declined", 2, ConsentNeed::Required, "Decline", false, true},
                    Road{"NotRequired", 2, ConsentNeed::NotRequired, nullptr, false, true},
                    Road{"Error", 2, ConsentNeed::Error, nullptr, false, false},
                    Road{"UnknownMode", 7, ConsentNeed::NotRequired, nullptr, {}, true}),
    [](const auto& test) { return test.param.name; });

TEST_F(ConsentTest, ConsentIsResetOnceAnInstallation) {
    for (int launch = 0; launch < 2; ++launch) {
        NewWorld();
        ReceiveConfig({{"v_reset_cmp", true}});
        StartAds();
        ASSERT_TRUE(RunUntil([] { return HaveAdsStarted(); }));
        // Still one after the second launch, although the configuration asks for the reset again.
        EXPECT_EQ(Lines("consent", {{"call", "reset"}}).size(), 1);
    }
}

TEST_F(ConsentTest, NoAppOpenAdGreetsAPlayerWhoLeftFromAnotherAd) {
    StartAds();
    ASSERT_TRUE(RunUntil([] { return Max().IsAdLoaded(AdType::Reward); }));
    Max().ShowAd("here", AdType::Reward);
    world->SetPaused(true);
    Skip(60);
    world->SetPaused(false);
    RunFrames(2);
    // The rewarded ad is still open when the player returns, so the app open ad stays loaded and
    // no "show" follows.
    EXPECT_EQ(Each("call", "max", {{"format", "app_open"}}), Texts{"load"});
}

}  // namespace
