/*
 * Checks what reaches the analytics and attribution services, and in which order, by comparing the
 * journal's lines as text. Firebase needs a moment after Init before it takes events, so the first
 * test logs one before and the others after that second. The attribution client is told the
 * consent before it is started.
 */
#include "services/analytics/apps_flyer_integration.h"
#include "services/config/firebase_manager.h"
#include "tests/support/world_test.h"

namespace Qelta::Logistic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AnalyticsTest = Testing::WorldTest;

TEST_F(AnalyticsTest, EarlyEventsAreDroppedAndLaterOnesKeepTheOrderOfTheirValues) {
    FirebaseManager& firebase = FirebaseManager::I();
    firebase.Init({});
    firebase.LogEvent("too_early");
    RunSeconds(1);

    firebase.LogEvent("plain");
    EXPECT_EQ(JournalOf("firebase").back(),
              R"({"service":"firebase","call":"event","name":"plain","params":{}})");
    // The order of the parameters is kept. A bool is sent as the text "True", a float keeps its
    // decimal, an empty value is left out, and 1 << 40 = 1099511627776 must pass without being cut
    // to 32 bits.
    firebase.LogEvent("mixed", {{"level", 3},
                                {"time", 2.0f},
                                {"free", true},
                                {"none", {}},
                                {"type", "hint"},
                                {"big", int64_t{1} << 40}});
    EXPECT_THAT(JournalOf("firebase").back(),
                HasSubstr(R"({"level":3,"time":2.0,"free":"True","type":"hint","big":1099511627776})"));
    EXPECT_THAT(JournalOf("firebase"), testing::Not(testing::Contains(HasSubstr("too_early"))));
}

TEST_F(AnalyticsTest, AttributionStartsOnlyAfterItHasTheConsent) {
    AppsFlyerConfig config;
    config.AppID = "snug";
    AppsFlyerIntegration::I().Init(config);
    AppsFlyerIntegration::I().StartSDK(true);
    AppsFlyerIntegration::I().SendEvent("af_inters_show");

    EXPECT_THAT(
        JournalOf("appsflyer"),
        ElementsAre(HasSubstr(R"("call":"init","appId":"snug")"),
                    HasSubstr(R"("gdpr":true,"dataUsage":true,"adsPersonalisation":true)"),
                    HasSubstr(R"("call":"start")"), HasSubstr(R"("name":"af_inters_show","params":{})")));
}

}  // namespace
}  // namespace Qelta::Logistic
