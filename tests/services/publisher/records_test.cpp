/*
 * Sends each kind of analytics record and compares what the collector receives, column by column.
 * Records pass through a queue that goes out in batches, which is why tests let 15 seconds elapse,
 * while a stop of the game also posts some directly. Counters, passed levels and funnel steps live
 * in the stored pool and carry over from one launch to the next. Expected rows are the named
 * columns joined by spaces, in the order in which they are listed.
 */
#include <nlohmann/json.hpp>

#include "services/publisher/records/banner_log_statistic.h"
#include "services/publisher/records/dwh_log.h"
#include "tests/support/publisher_test.h"

namespace Vessa {
namespace {

using namespace Engine;
using namespace Testing;
using Orbkit::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;
using VessaAnalytics::AdType;

using PublisherRecords = PublisherTest;

TEST_F(PublisherRecords, ABatchIsAnArrayOfTextsThatWrapTheRecords) {
    AnswerConfig(R"({"runningAbTesting": "spring", "abTestingFields": ["bg"], "configs": {"bg": true}})");
    LaunchAndInit();
    VLevelLog(5, "easy", LevelStatus::Pass, TimeSpan::FromSeconds(61.9), 2).Send();
    Elapse(15);

    const LoopbackServer::Request request = collector.Requests().back();
    EXPECT_EQ(request.method + " " + request.target, "POST /batch/event-log-v2");
    EXPECT_THAT(request.headers.at("Content-Type"), testing::StartsWith("application/json"));
    // The JSON is nested in three layers: the body is an array of strings, each string holds a
    // wrapper object, and its "data" is a string holding the record.
    auto wrapper = nlohmann::json::parse(Json::parse(request.body).at(0).get<std::string>());
    auto record = nlohmann::json::parse(wrapper["data"].get<std::string>());
    // Data is taken out to be compared by itself, since its uuid differs from run to run.
    wrapper.erase("data");
    EXPECT_EQ(wrapper, nlohmann::json::parse(R"({"clientSendTime": 1772445600000, "event": "v_sdk_level_data",
        "packageName": "com.qelta.snug", "platform": "android"})"));
    EXPECT_THAT(record["uuid"].get<std::string>(),
                testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    record.erase("uuid");
    // Facts that are not known are sent as null and not left out. The duration drops its fraction,
    // 61.9 giving 61, and the test value true is written as "True".
    EXPECT_EQ(record, nlohmann::json::parse(R"({
        "appVersion$": "1.2.0", "abTestingValue$": "bg:True", "abTestingVariable$": "spring",
        "accountId$$": "android-id", "installVersion$": "1.2.0", "installDay$": "2026-03-02", "retentionDay$": 0,
        "deviceId": "android-id", "gameId": "com.qelta.snug", "gameName": "snug", "platform": "android",
        "level": 5, "sdkVersion": "2.3.0", "clientCreateDate": 1772445600000, "adCount": 0, "apiId": 0,
        "advertisingId": "", "idFv": null, "deviceOs": "os 14", "deviceName": "my phone", "deviceModel": "model x",
        "screenWidth": 1080, "screenHeight": 2400, "screenDpi": 420.5, "deviceGpu": "some gpu",
        "deviceCpu": "some cpu", "language": "German",
        "appsflyerId": null, "appsflyerAdgroupID": null, "appsflyerOrigCost": null, "appsflyerAfCostCurrency": null,
        "appsflyerIsFirstLaunch": false, "appsflyerCampaignID": null, "appsflyerAfCid": null,
        "appsflyerMediaSource": null, "appsflyerAdvertisingID": null, "appsflyerAfStatus": null,
        "appsflyerCostCentsUsd": null, "appsflyerAfCostValue": null, "appsflyerAfCostModel": null,
        "appsflyerAfAD": null, "appsflyerIsRetargeting": false, "appsflyerAdgroup": null, "adjustID": null,
        "adjustTrackerToken": null, "adjustNetwork": null, "adjustCampaign": null, "adjustAdGroup": null,
        "adjustCreative": null, "adjustCostType": null, "adjustCostAmount": null, "adjustCostCurrency": null,
        "currentLevel$": 5, "difficulty$": "easy", "status$": 1, "duration": 61, "wave": 2, "failCount": 0,
        "playCount": 1})"));
}

TEST_F(PublisherRecords, ALevelThatWasPassedIsAReplayEverAfter) {
    using enum LevelStatus;
    LaunchAndInit();
    for (const LevelStatus status : {Fail, Pass}) DWHLog::LevelLog(5, "easy", status, TimeSpan());
    // The relaunch shows that the pass is remembered: from here a fail is sent as status 3 and a
    // pass as 2, in place of 0 and 1.
    LaunchAndInit();
    for (const LevelStatus status : {Fail, Pass, Skip}) DWHLog::LevelLog(5, "easy", status, TimeSpan());
    // Counts belong to level and difficulty together, so "hard" starts at one play and is no
    // replay.
    DWHLog::LevelLog(5, "hard", Fail, TimeSpan());
    DWHLog::LevelLog(-1, "easy", Pass, TimeSpan());
    Elapse(15);
    // The first column numbers the records on across the relaunch. The level of -1 is sent as 0,
    // and the last column, the highest level passed, stays at 5 for it.
    EXPECT_THAT(Columns(collector.Records("v_sdk_level_data"),
                        {"apiId", "currentLevel$", "status$", "failCount", "playCount", "level"}),
                ElementsAre("0 5 0 1 1 0", "1 5 1 1 2 5", "2 5 3 2 3 5", "3 5 2 2 4 5", "4 5 4 2 5 5",
                            "5 5 0 1 1 5", "6 0 1 0 1 5"));
    // The time of the pass is kept in Unix seconds, whereas the records give milliseconds.
    EXPECT_EQ(StoredPool()["HasPassedLevel_5_Difficulty_easy"], "1772445600");
}

TEST_F(PublisherRecords, AFunnelStepOutOfOrderIsReportedAndStillSent) {
    LaunchAndInit();
    const auto logOf = [](int priority) {
        testing::internal::CaptureStderr();
        VFunnelLog("intro", "step", priority, 9).Send();
        return testing::internal::GetCapturedStderr();
    };
    // A priority below zero counts as 0, so this is a proper first step.
    EXPECT_EQ(logOf(-3), "");
    // The steps after this day still carry 2026-03-02, the day on which the player entered the
    // funnel.
    Elapse(Day);
    EXPECT_EQ(logOf(1), "");
    // Step 2 was skipped, which is reported; repeating step 1 below gives a different message.
    // Both records are sent all the same.
    EXPECT_THAT(logOf(3), HasSubstr("Funnel intro not created in order in this device instance"));
    EXPECT_THAT(logOf(1), HasSubstr("This device already joined the funnel intro of the priority 1"));
    Elapse(15);
    EXPECT_THAT(Columns(collector.Records("v_sdk_funnel_data"),
                        {"funnelName$", "priority$", "funnelDay$", "action", "currentLevel"}),
                ElementsAre("intro 0 2026-03-02 step 9", "intro 1 2026-03-02 step 9",
                            "intro 3 2026-03-02 step 9", "intro 1 2026-03-02 step 9"));
}

TEST_F(PublisherRecords, AdsAreCountedAndBannersAreSummedUntilTheStop) {
    LaunchAndInit();
    // The revenue of -1 is sent as 0.0.
    VAdLog(AdType::Interstitial, "win", "exact", "", "net", "Max", 0, -1).Send();
    VAdLog(AdType::Reward, "hint", 0, 1.5).Send();
    VAdLog(AdType::AppOpen, "open", "exact", "", "net", "Max", 0, 0.25).Send();
    // Banner calls are added up by place: "home" becomes 0.25 + 0.5 = 0.75 and "level" 1.0. Until
    // the stop there are just the three other ad records.
    BannerLogStatistic& banners = BannerLogStatistic::Instance();
    banners.Log("home", "exact", "", "net", "Max", 0.25, 2.5);
    banners.Log("home", "exact", "", "net", "Max", 0.5);
    banners.Log("level", "exact", "", "net", "Max", 1);
    Elapse(15);
    EXPECT_EQ(collector.Records("v_sdk_ads_data").size(), 3u);

    world->SetPaused(true);
    world->SetPaused(false);
    ASSERT_TRUE(RunUntil([&] { return collector.Records("v_sdk_ads_data").size() == 5; }));
    Quit();
    // The last column grows with the interstitial and the reward ad but not with the app-open ad
    // or the banners, so it stays at 2. The sums are emptied by the pause, since the quit adds no
    // more rows.
    EXPECT_THAT(Columns(collector.Records("v_sdk_ads_data"),
                        {"type$", "adWhere$", "adNetwork", "adRev", "adLtv", "typeCount", "adCount"}),
                ElementsAre("1 win net 0.0 null 1 1", "2 hint null 0.0 1.5 1 2", "3 open net 0.25 null 1 2",
                            "0 home net 0.75 2.5 1 2", "0 level net 1.0 null 2 2"));
    EXPECT_EQ(StoredPool()["Analytic_SDK_Data_Ad_Ltv"], "2.5");
    // Counts banner records, not calls: three calls made two.
    EXPECT_EQ(StoredPool()["Analytic_SDK_Data_Banner_Ad_Count"], "2");
}

TEST_F(PublisherRecords, EachStopPostsASessionAndEachNewDayARetentionRecord) {
    LaunchAndInit();
    Elapse(40);
    world->SetPaused(true);
    // Time spent paused belongs to no session, so these 500 seconds appear in neither column.
    Elapse(500);
    world->SetPaused(false);
    Elapse(2);
    // The relaunch ends the run before it, which posts the 2 seconds since the pause and brings
    // the total to 42.
    LaunchAndInit(60);
    Elapse(7);
    LaunchAndInit(Day);

    const auto sessions = [&] { return collector.Records("v_sdk_session_data"); };
    ASSERT_TRUE(RunUntil([&] { return sessions().size() == 3; }));
    // The order of arrival is left open. The launch a day later has not stopped yet, so three
    // sessions are expected.
    EXPECT_THAT(
        Columns(sessions(), {"gameMode$", "sessionId", "sessionTime", "modeTotalTime"}),
        UnorderedElementsAre("USER_TOTAL_TIME 1 40 40", "USER_TOTAL_TIME 1 2 42", "USER_TOTAL_TIME 2 7 49"));
    // The relaunch after 60 seconds falls on the same day and adds no record.
    EXPECT_THAT(Columns(collector.Records("v_sdk_retention_data"), {"day", "localDate"}),
                ElementsAre("0 2026-03-02", "1 2026-03-02"));
}

TEST_F(PublisherRecords, TheConfigurationSwitchesActionRecordsAndDirectPosts) {
    const auto actionsWith = [&](const std::string& configs) {
        AnswerConfig(R"({"configs": {)" + configs + "}}");
        // Taken before the launch, so that records stored by an earlier run and sent during this
        // one are counted as new.
        const auto before = std::ssize(collector.Records("v_sdk_action_data"));
        LaunchAndInit();
        Elapse(4);
        DWHLog::ActionLog("Shop");
        world->SetFocused(false);
        world->SetFocused(true);
        Elapse(15);
        Quit();
        const std::vector<Json> records = collector.Records("v_sdk_action_data");
        return Columns({records.begin() + before, records.end()}, {"aFrom$", "aTo$", "aTime"});
    };
    // With an empty configuration, only the actions ended by a stop arrive: Shop, left at once,
    // and GameContinue, which lasted 15 seconds until the quit.
    EXPECT_THAT(actionsWith(""), UnorderedElementsAre("Shop GameStop 0", "GameContinue GameStop 15"));
    // The two switches turn this round: queued action records are sent, and those posted at a stop
    // are held back.
    EXPECT_THAT(
        actionsWith(R"("vCoreAnalyticActionLogEnable": true, "vCoreAnalyticShouldNotSendLogToServer": true)"),
        ElementsAre("GameStop GameContinue 0", "GameStart Shop 4"));  // the stored one comes back last
}

TEST_F(PublisherRecords, PropertiesAndResourcesAreNeverNegative) {
    LaunchAndInit();
    DwhLogCache().PropertyLog("pet", "capy", -2, 3);
    DwhSimplifyLog().ResourceLog(FlowType::Sink, "booster", "coin", "hint", -50, 3);
    Elapse(15);
    // Both amounts, -2 and -50, are sent as 0; the records themselves are not dropped.
    EXPECT_THAT(
        Columns(collector.Records("v_sdk_property_data"), {"pName$", "pValue$", "priority", "currentLevel"}),
        ElementsAre("pet capy 0 3"));
    EXPECT_THAT(Columns(collector.Records("v_sdk_resource_data"),
                        {"flowType$", "itemType$", "currency$", "itemId", "amount"}),
                ElementsAre("1 booster coin hint 0"));
}

}  // namespace
}  // namespace Vessa
