/*
 * Follows records from the queue to the collector and checks that none is lost or sent twice when
 * replies fail, arrive late or meet a stop. A record stays in the queue, and in the stored pool,
 * until a valid batch response covers it. The fixture launches in its constructor, so each test
 * begins with the services running. Offered counts every delivery the collector saw, repeats
 * included, whereas WaitingCount looks at the queue itself.
 */
#include <nlohmann/json.hpp>

#include "engine/world/clock.h"
#include "services/publisher/records/economy_logs.h"
#include "services/publisher/upload/log_send_service.h"
#include "tests/support/publisher_test.h"

namespace Vessa {
namespace {

using namespace Engine;
using namespace Testing;
using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using testing::IsEmpty;

class PublisherUpload : public PublisherTest {
protected:
    static constexpr const char* EventName = "v_sdk_property_data";

    PublisherUpload() { LaunchAndInit(); }

    static void Queue(const std::string& name) { VPropertyLog(name, "", 0).Send(); }
    static size_t WaitingCount() { return LogSendService::Instance().Waiting().size(); }

    /// The names in all requests so far.
    std::vector<std::string> Offered() const { return Columns(collector.Records(EventName), {"pName$"}); }

    /// Batches are answered with `reply`; single records as ever.
    void AnswerBatches(const Reply& reply) {
        collector.SetHandler([reply](const LoopbackServer::Request& request) {
            // Only the batch path gets the special reply, so records posted singly at a stop do
            // not disturb the test.
            return request.target == FakeCollector::BatchPath ? reply : FakeCollector::Accept(request);
        });
    }

    /// Returns while the collector has the queue's records, and keeps back its acceptance.
    void BeginSlowUpload() {
        AnswerBatches({.body = R"({"successCount": 1})", .isHeld = true});
        Time().Skip(15);
        ASSERT_TRUE(RunUntil([&] { return !Offered().empty(); }));
        // Set once the held request is in, so that it affects later requests alone; the held one
        // waits for Release.
        collector.SetHandler(FakeCollector::Accept);
    }
};

TEST_F(PublisherUpload, RecordsGoEveryFifteenSecondsAndOnlyOnce) {
    Queue("a");
    Elapse(14.9);
    EXPECT_THAT(Offered(), IsEmpty());
    Elapse(0.1);
    // With an empty queue the next interval must pass without any request, not merely without
    // records.
    const size_t requests = collector.Requests().size();
    Elapse(15);
    EXPECT_EQ(collector.Requests().size(), requests);
    LaunchAndInit();
    Elapse(15);
    EXPECT_THAT(Offered(), ElementsAre("a"));
}

TEST_F(PublisherUpload, OnlyABatchResponseTakesRecordsOffTheQueue) {
    Queue("a");
    // Status and body must both be right: a 503 with a success count fails, as does a 200 whose
    // count is text or missing.
    const Reply failures[] = {
        {.status = 503, .body = R"({"successCount": 1})"},
        {},
        {.body = "<html>Sign in</html>"},
        {.body = "null"},
        {.body = R"({"message": "busy"})"},
        {.body = R"({"successCount": "many"})"},
    };
    for (const Reply& failure : failures) {
        AnswerBatches(failure);
        Elapse(15);
        ASSERT_EQ(WaitingCount(), 1u) << failure.body;
    }
    // The record was offered once per interval, six times in all.
    EXPECT_EQ(Offered().size(), std::size(failures));

    const CapturedErrors errors;
    // A response that reports the record as failed still settles it, so it leaves the queue. The
    // raw line break inside the string is not strict JSON, yet it must be read; it is gone from
    // the logged text.
    AnswerBatches(
        {.body = "{\"failCount\": 1, \"errors\": [{\"exception\": \"too\n old\", \"data\": \"a\"}]}"});
    Elapse(15);
    EXPECT_EQ(WaitingCount(), 0u);
    EXPECT_THAT(errors.lines,
                ElementsAre(testing::HasSubstr("a has been sent failed with the response of: too old")));
}

TEST_F(PublisherUpload, ADirectPostThatIsRefusedIsLoggedAndLost) {
    const CapturedErrors errors;
    collector.SetHandler([](const auto&) { return Reply{.body = "No."}; });
    // Quitting posts the session record directly. Once refused, it is not put in the queue for
    // another try.
    Quit();
    EXPECT_THAT(
        errors.lines,
        ElementsAre(testing::HasSubstr("v_sdk_session_data has been sent failed with the response of: No.")));
    EXPECT_EQ(StoredPool()["Request_Queue"], "[]");
}

TEST_F(PublisherUpload, RecordsQueuedWhileTheCollectorIsDownArriveAfterARestart) {
    settings.hosts.collectorUrl = "http://127.0.0.1:1";
    LaunchAndInit();
    Queue("before the stop");
    Elapse(15);
    world->SetFocused(false);
    // The stop has already taken place, so this record reaches the disk only if the quit writes
    // the pool again.
    Queue("after the stop");
    Quit();
    const Json stored = Json::parse(StoredPool()["Request_Queue"].get<std::string>());
    EXPECT_EQ(stored.at(0).at("event"), EventName);

    settings.hosts.collectorUrl = collector.Url();
    LaunchAndInit();
    // With no write at the end, the next launch sees the pool as the upload left it. The two
    // records must already be gone from it, or they would be offered again.
    world.reset();  // killed, with no chance to write the pool
    LaunchAndInit();
    EXPECT_THAT(Offered(), ElementsAre("before the stop", "after the stop"));
}

TEST_F(PublisherUpload, TheLimitDropsTheOldestAndAnUploadRemovesOnlyItsOwn) {
    Queue("sent");
    Queue("sent too");
    BeginSlowUpload();
    // The two records in flight still count towards the limit, so 102 become 101 and "sent", the
    // oldest, is dropped.
    for (int i = 0; i < 100; ++i) Queue(std::to_string(i));
    EXPECT_EQ(WaitingCount(), 101u);

    collector.Release();
    ASSERT_TRUE(RunUntil([] { return WaitingCount() < 101; }));
    ASSERT_TRUE(RunUntil([&] {
        Elapse(15);
        return WaitingCount() == 0;
    }));
    ASSERT_EQ(Offered().size(), 102u);
    // The finished upload must remove its records by identity. Taking two off the front would hit
    // "0" as well, since "sent" has already left.
    EXPECT_EQ(Offered()[2], "0");
}

TEST_F(PublisherUpload, AStopDuringAnUploadNeitherLosesNorRepeatsARecord) {
    Queue("in flight");
    BeginSlowUpload();
    Queue("waiting");
    world->SetPaused(true);
    const auto isStored = [&] { return StoredPool().dump().find("in flight") != std::string::npos; };
    // While acceptance is open the record must be in the file, or ending the game now would lose
    // it.
    EXPECT_TRUE(isStored());

    collector.Release();
    // Acceptance during the pause must also reach the file, without waiting for the next stop;
    // otherwise the relaunch could send the record again.
    ASSERT_TRUE(RunUntil([&] { return !isStored(); }));
    LaunchAndInit();
    EXPECT_THAT(Offered(), ElementsAre("in flight", "waiting"));
}

}  // namespace
}  // namespace Vessa
