/*
 * Feeds the publisher configuration from a loopback gateway and checks what the rest of the
 * services see of it. An answer travels from the gateway into the stored configuration, is
 * announced to subscribers, fills the typed models, tags new records and goes back to the gateway
 * in the next launch's request. The other tests disturb that path with bad replies, mistyped
 * values, held connections and a slow arrival. Handlers are set before the launch, since launching
 * is what sends the request.
 */
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "services/publisher/config/config_models.h"
#include "services/publisher/config/v_config_repo.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/records/v_funnel_log.h"
#include "tests/support/publisher_test.h"

namespace Vessa {
namespace {

using namespace Engine;
using namespace Testing;
using Reply = LoopbackServer::Reply;

using PublisherConfig = PublisherTest;

// The field list sets the order of the test string, and a field without a value is skipped: speed,
// absent, bg gives "speed:fast_bg:2". The consent value is in no field, so it counts as a non-test
// config.
constexpr const char* Answer = R"({"runningAbTesting": "spring", "abTestingFields": ["speed", "absent", "bg"],
    "campaignMeta": {"c1": true}, "configs": {"bg": 2, "speed": "fast", "v_ump_consent": 2}})";

TEST_F(PublisherConfig, TheAnswerIsAnnouncedKeptAndSentBack) {
    AnswerConfig(Answer);
    facts.advertisingId = "ad-id";
    Launch();
    // Until an answer is in, the model holds its default of 1.
    EXPECT_EQ(VessaConfig::Instance<VessaUMPConfig>().v_ump_consent, 1);
    Tracked owner;
    std::vector<std::thread::id> announcements;
    VessaConfig::OnUpdateFromNet.Add(owner, [&] { announcements.push_back(std::this_thread::get_id()); });

    ASSERT_TRUE(RunUntil([] { return VessaConfig::UpdateFromNet() == ExecState::Succeed; }));
    EXPECT_EQ(VessaConfig::Instance<VessaUMPConfig>().v_ump_consent, 2);
    EXPECT_EQ(VessaConfig::AbTestingString(), "speed:fast_bg:2");
    EXPECT_EQ(VConfigRepo::Instance().NonTestConfigs().dump(), R"({"v_ump_consent":2})");
    ASSERT_TRUE(RunUntil([&] { return !announcements.empty(); }));
    // Gives a second announcement the chance to show up; exactly one is expected, and on the
    // test's own thread.
    Elapse(0);
    EXPECT_THAT(announcements, testing::ElementsAre(std::this_thread::get_id()));

    VPlayerInfoRepo::SelfDefine::AddProperties({{"level", "mine"}, {"dropped", 1}});
    VPlayerInfoRepo::SelfDefine::RemoveProperty("dropped");
    VPlayerInfoRepo::Ad::SetAdCountOf(VessaAnalytics::AdType::Reward, 3);
    LaunchAndInit(2 * Day);
    // Request 0 belongs to the first launch. This one carries the test name, values and campaign
    // data of the stored answer, plus the player facts: two days on, retentionDay is 2 while
    // firstLogin keeps the time of the first launch.
    const LoopbackServer::Request request = gateway.Requests().at(1);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.target, "/tolvgateway/abtestingservice/sdk-request/get-config");
    EXPECT_THAT(request.headers.at("Content-Type"), testing::StartsWith("application/json"));
    EXPECT_EQ(Json::parse(request.body), Json::parse(R"({
        "runningAbTesting": "spring", "packageName": "com.qelta.snug",
        "abTestingConfigs": {"speed": "fast", "bg": 2}, "campaignMeta": {"c1": true},
        "properties": {"platform": "android", "appversion": "1.2.0", "deviceId": "android-id",
            "deviceName": "my phone", "deviceOs": "os 14", "firstLogin": 1772445600000, "installVersion": "1.2.0",
            "accountId": "android-id", "level": "mine", "adLtv": null, "interAdCount": 0, "rewardAdCount": 3,
            "retentionDay": 2, "advertisingId": "ad-id"}})"));
}

TEST_F(PublisherConfig, AFailedFetchKeepsTheLastAnswerAndStartUpGoesOn) {
    AnswerConfig(Answer);
    LaunchAndInit();
    // Covers an error status, a reply with nothing set, text that is not JSON, JSON of the wrong
    // shape, and nesting so deep that a parser recursing per bracket could run out of stack.
    const Reply failures[] = {
        {.status = 500, .body = "{}"},
        {},
        {.body = "<html>"},
        {.body = "null"},
        {.body = "[]"},
        {.body = R"({"configs": 3})"},
        {.body = std::string(100'000, '[')},
    };
    Tracked owner;
    for (const Reply& failure : failures) {
        SCOPED_TRACE(failure.body.substr(0, 20));
        gateway.SetHandler([failure](const auto&) { return failure; });
        Launch();
        VessaConfig::OnUpdateFromNet.Add(owner, [] { ADD_FAILURE() << "announced"; });
        Elapse(0);
        EXPECT_TRUE(VessaMain::InitComplete());
        EXPECT_EQ(VessaConfig::UpdateFromNet(), ExecState::Failed);
        // The value comes from the answer stored before the loop, so a failed fetch must not
        // overwrite it.
        EXPECT_EQ(VessaConfig::RunningAbTesting(), "spring");
    }
}

TEST_F(PublisherConfig, OneValueOfTheWrongTypeResetsItsWholeModel) {
    AnswerConfig(
        R"({"configs": {"v_ump_consent": 0, "v_reset_cmp": [], "vCoreAnalyticActionLogEnable": true}})");
    LaunchAndInit();
    const CapturedErrors errors;
    // The consent was sent as 0, yet reads 1: the list given for v_reset_cmp sends both fields
    // back to their defaults. AnalyticConfigs, filled from the same object, keeps its value.
    EXPECT_EQ(VessaConfig::Instance<VessaUMPConfig>().v_ump_consent, 1);
    EXPECT_FALSE(VessaConfig::Instance<VessaUMPConfig>().v_reset_cmp);
    EXPECT_TRUE(AnalyticConfigs::Instance().vCoreAnalyticActionLogEnable);
    // The model is asked for twice above, but the failure is reported once.
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST_F(PublisherConfig, HostsThatNeverAnswerHoldUpNeitherFramesNorTheQuit) {
    const auto never = [](const auto&) { return Reply{.isHeld = true}; };
    gateway.SetHandler(never);
    collector.SetHandler(never);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return gateway.Requests().size() == 1; }));

    // Had any of this waited for an exchange, that would have timed out by the end.
    VFunnelLog("tutorial", "begin", 0).Send();
    ASSERT_TRUE(RunUntil([&] { return collector.Requests().size() == 1; }));
    // The frames must go on although both exchanges are open; the fetch is still in progress
    // afterwards, so start-up is not complete either.
    RunFrames(600);
    EXPECT_EQ(VessaConfig::UpdateFromNet(), ExecState::Processing);
    EXPECT_FALSE(VessaMain::InitComplete());

    const auto start = std::chrono::steady_clock::now();
    Quit();
    EXPECT_LT(std::chrono::steady_clock::now() - start,
              std::chrono::seconds(2));  // the timeouts are 60 and 100
    // The collector received the record but did not confirm it, so it has to stay in the stored
    // queue.
    EXPECT_THAT(StoredPool()["Request_Queue"].get<std::string>(), testing::HasSubstr("v_sdk_funnel_data"));
}

TEST_F(PublisherConfig, RecordsCanBeMadeWhileASlowAnswerArrives) {
    gateway.SetHandler([](const auto&) { return Reply{.body = Answer, .isHeld = true}; });
    Launch();
    ASSERT_TRUE(RunUntil([&] { return gateway.Requests().size() == 1; }));
    int step = 0;
    // A record made before the answer has no test variable at all, rather than an empty one.
    EXPECT_EQ(VFunnelLog("f", "a", step++).abTestingVariable, std::nullopt);
    gateway.Release();
    // Makes records continuously while the answer is taken in, so reading the configuration
    // overlaps with replacing it. The rising step keeps the funnel in order.
    EXPECT_TRUE(RunUntil([&] { return VFunnelLog("f", "a", step++).abTestingValue == "speed:fast_bg:2"; }));
}

}  // namespace
}  // namespace Vessa
