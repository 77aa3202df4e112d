/*
 * Exercises the publisher's foundations: life-cycle events, start-up hooks, the stored data pool,
 * actions, HTTP requests and the player and device facts. The pool is the shared state beneath
 * much of this, a JSON object whose values are themselves JSON texts, and StoredPool shows what
 * has reached the disk. Tests relaunch or quit to see which values survive. Actions may run on
 * other threads, so tests run frames until they are done before reading results.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/world/clock.h"
#include "services/publisher/actions/requests.h"
#include "services/publisher/actions/wrapping_actions.h"
#include "services/publisher/core/v_data_pool.h"
#include "services/publisher/core/v_game_obj.h"
#include "services/publisher/facts/v_device_info_repo.h"
#include "services/publisher/facts/v_player_info_repo.h"
#include "services/publisher/vessa_main.h"
#include "tests/support/publisher_test.h"

namespace Vessa {
namespace {

using namespace Engine;
using namespace Testing;
using Orbkit::TimeSpan;
using testing::ElementsAre;

using PublisherCore = PublisherTest;

// An exception_ptr can be read only by throwing it again. A null pointer gives an empty text;
// something thrown that is not a std::exception would pass through to the caller.
std::string MessageOf(const std::exception_ptr& failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

TEST_F(PublisherCore, AnInterruptionIsOneStopAndOneContinue) {
    Launch();
    Tracked owner;
    std::string heard;
    VGameObj::OnGameStop.Add(owner, [&] {
        heard += "stop ";
        // Saved from inside the stop handler, this value must still reach the file, so the pool
        // has to be written after the handlers have run.
        VDataPool::Instance().Save("late", 7);
    });
    VGameObj::OnGameContinue.Add(owner, [&] { heard += "continue "; });

    world->SetPaused(true);
    // Pause and loss of focus overlap here and count as one interruption, so the second signal
    // adds no further stop.
    world->SetFocused(false);
    EXPECT_EQ(StoredPool()["late"], "7");
    world->SetPaused(false);
    world->SetFocused(true);
    EXPECT_TRUE(VGameObj::ApplicationRunning());
    world->Quit();
    // After the quit, focus changes are no longer announced: the quit itself gives the last
    // "stop".
    world->SetFocused(false);
    world->SetFocused(true);
    EXPECT_EQ(heard, "stop continue stop ");
    EXPECT_FALSE(VGameObj::ApplicationRunning());
}

TEST_F(PublisherCore, AFailedHookEndsTheStartUpWhichCanBeTriedAgain) {
    struct Hook final : IVInit {
        Task<> Init() override {
            co_await NextFrame();
            // Throws on the first run only, and after a frame has passed, so the failure comes
            // from a resumed coroutine and not from the call to Init.
            if (++runs == 1) throw std::runtime_error("broken hook");
        }
        int runs = 0;
    } flaky;
    const TypeRegistry types;
    World bare({.types = &types});
    const CapturedErrors errors;

    // The same hook stands in the list twice. One run in total shows that a failure ends the list,
    // and that the Init below, made while the first is in progress, starts nothing.
    VessaMain::Init({&flaky, &flaky});
    VessaMain::Init({&flaky});
    EXPECT_EQ(VessaMain::InitState(), ExecState::Processing);
    for (int i = 0; i < 3; ++i) bare.RunFrame(0);
    EXPECT_EQ(VessaMain::InitState(), ExecState::Failed);
    EXPECT_EQ(flaky.runs, 1);
    EXPECT_EQ(errors.lines.size(), 1u);

    VessaMain::Init({&flaky});
    // One frame is enough, as the hook waits for a single NextFrame and does not throw on its
    // second run.
    bare.RunFrame(0);
    EXPECT_TRUE(VessaMain::InitComplete());
}

TEST_F(PublisherCore, ThePoolReadsWhatItCanOfAnyFile) {
    // The value must be a JSON text of the type asked for: "5" reads as 5, while a quoted word or
    // an object gives the default. A cut-off file, an array and an empty file act as an empty
    // pool.
    const std::pair<const char*, int> cases[] = {
        {R"({"n": "5", "gone": null})", 5},
        {R"({"n": "\"five\""})", -1},
        {R"({"n": "{\"$type\": \"Anything\"}"})", -1},
        {R"({"n": "5)", -1},
        {"[1]", -1},
        {"", -1},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        data.Write(PoolFile, text);
        Launch();
        EXPECT_EQ(VDataPool::Instance().GetOrDefault("n", -1), expected);
        EXPECT_FALSE(VDataPool::Instance().HasKey("gone"));
        VDataPool::Instance().Save<std::string>("word", "hi");
        Quit();
        // Saving works after any of these files. The quotes belong to the stored value, which is
        // the JSON text of a string.
        EXPECT_EQ(StoredPool()["word"], "\"hi\"");
    }
}

TEST_F(PublisherCore, APowerCutLeavesTheOldPoolOrTheNew) {
    Launch();
    VDataPool& pool = VDataPool::Instance();
    // Moves the power cut one file operation further each round, until the write finishes before
    // the cut can strike. That ends the loop, so the number of operations need not be known here.
    for (int nth = 1;; ++nth) {
        pool.Save("n", 1);
        // Puts a complete old pool on disk, also repairing what the cut of the previous round left
        // behind.
        pool.WriteFile();
        pool.Save("n", 2);
        fileFaults.Arm(nth, FileFaults::Kind::PowerCut);
        pool.WriteFile();
        const bool wasCut = fileFaults.Disarm();
        EXPECT_EQ(StoredPool()["n"], wasCut ? "1" : "2");
        if (!wasCut) break;
    }
}

TEST_F(PublisherCore, CountersStayExactUnderManyThreads) {
    Launch();
    VDataPool& pool = VDataPool::Instance();
    {
        // The inner block ends before the check because the destructor of jthread joins. Four
        // threads adding 200 each make 800, and of their overlapping writes no older one may end
        // up as the file.
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                for (int n = 0; n < 200; ++n) pool.Add("count", 1);
                pool.WriteFile();
            });
        }
    }
    EXPECT_EQ(StoredPool()["count"], "800");
    // Returning no value from Compute removes the key.
    pool.Compute<int>("count", [](std::optional<int>) { return std::nullopt; });
    EXPECT_FALSE(pool.HasKey("count"));
}

TEST_F(PublisherCore, ActionsRunOffTheMainThreadUnlessTheyAskForIt) {
    LaunchAndInit();
    std::thread::id plain, main;
    const auto failing = std::make_shared<UnitAction>([&] {
        plain = std::this_thread::get_id();
        throw std::runtime_error("no luck");
    });
    const auto onMain = std::make_shared<MainThreadAction>([&] { main = std::this_thread::get_id(); });
    failing->Schedule();
    onMain->Schedule();

    // An action that threw is done too; its exception is kept for the caller.
    ASSERT_TRUE(RunUntil([&] { return failing->Done() && onMain->Done(); }));
    EXPECT_NE(plain, std::this_thread::get_id());
    EXPECT_EQ(main, std::this_thread::get_id());
    EXPECT_EQ(MessageOf(failing->Exception()), "no luck");
}

TEST_F(PublisherCore, TimedActionsFollowTheWorldsClock) {
    LaunchAndInit();
    // Atomic because the callbacks may run off the main thread while the test reads the counts.
    std::atomic<int> delayed = 0, repeated = 0, scheduled = 0;
    const TimeSpan ten = TimeSpan::FromSeconds(10);
    const auto repeat = std::make_shared<RepeatAction>([&] { ++repeated; }, ten);
    repeat->Schedule();
    std::make_shared<ScheduleAction>([&] { ++scheduled; }, ten)->Schedule();
    std::make_shared<DelayAction>([&] { ++delayed; }, ten)->Schedule();
    const auto after = [&](double seconds) {
        Elapse(seconds);
        return std::vector<int>{delayed, repeated, scheduled};
    };

    // RepeatAction and ScheduleAction run at once and then wait; DelayAction waits first. At 9.5
    // seconds nothing has changed, and at 10 each has run once more.
    EXPECT_THAT(after(0), ElementsAre(0, 1, 1));
    EXPECT_THAT(after(9.5), ElementsAre(0, 1, 1));
    EXPECT_THAT(after(0.5), ElementsAre(1, 2, 2));
    repeat->Cancel();
    // The cancelled repeat stays at 2. ScheduleAction gains one run, not ten, although ten periods
    // pass.
    EXPECT_THAT(after(100), ElementsAre(1, 2, 3));
}

TEST_F(PublisherCore, ARequestIsDoneOnlyIfItSucceeds) {
    Launch();
    const LoopbackServer server([](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        return {.status = request.target == "/missing" ? 404 : 200,
                .body = "text",
                .isHeld = request.target == "/slow"};
    });
    HttpRequest request;
    request.URL = server.Url() + "/there";
    request.Headers = {{"X-Key", "k"}};
    // A blank body counts as no body, so no Content-Type is sent.
    request.JsonBody = " ";
    EXPECT_EQ(request.InvokeAndGet(), "text");
    EXPECT_TRUE(request.Done());
    EXPECT_EQ(server.Requests()[0].headers.at("X-Key"), "k");
    EXPECT_FALSE(server.Requests()[0].headers.contains("Content-Type"));

    request.URL = server.Url() + "/missing";
    EXPECT_EQ(request.InvokeAndGet(), std::nullopt);
    // The object is used again after a success, so Done has to be taken back when the new call
    // fails.
    EXPECT_FALSE(request.Done());
    // The message is the status name directly followed by the response body.
    EXPECT_EQ(MessageOf(request.Exception()), "NotFoundtext");

    request.URL = server.Url() + "/slow";
    request.Timeout = 0.05;
    EXPECT_EQ(request.InvokeAndGet(), std::nullopt);

    FileGetRequest download(server.Url() + "/there", "got.txt");
    download.Invoke();
    // The failed download must leave the file of the first one as it was.
    FileGetRequest(server.Url() + "/missing", "got.txt").Invoke();
    EXPECT_EQ(download.progress, 100);
    EXPECT_EQ(Service<Platform::Files>().Read("got.txt"), "text");

    NetCheckRequest probe(50);
    probe.url = server.Url() + "/slow";
    probe.Invoke();
    EXPECT_FALSE(probe.Result);
    // A 404 still proves that the network is there. The long limit keeps a slow machine from
    // turning this into a timeout.
    probe.TimeoutMs = 20'000;
    probe.url = server.Url() + "/missing";
    probe.Invoke();
    EXPECT_TRUE(probe.Result);
}

TEST_F(PublisherCore, PlayerFactsOutliveTheLaunch) {
    using namespace VPlayerInfoRepo;
    // POSIX reverses the sign: WST+11 lies eleven hours behind UTC.
    setenv("TZ", "WST+11", 1);  // there it is 23:00 of the day before
    Launch();
    EXPECT_EQ(SessionId(), 1);
    EXPECT_EQ(SessionId(), 1);
    EXPECT_EQ(InstallVersion(), "1.2.0");
    SetMaxPassedLevel(4);
    SetMaxPassedLevel(3);

    facts.appVersion = "2.0";
    facts.androidId = "another-id";
    // Two hours later it is 01:00 on 2 March locally. Days are counted by the calendar, so this is
    // day 1 after only two hours.
    Launch(2 * 60 * 60);
    EXPECT_EQ(SessionId(), 2);
    EXPECT_EQ(InstallVersion(), "1.2.0");
    // The account keeps the id of the first launch although the device now reports another.
    EXPECT_EQ(AccountID(), "android-id");
    EXPECT_EQ(FirstLoginDate(), "2026-03-01");
    EXPECT_EQ(DaysSinceFirstLogin(), 1);
    const Json stored = StoredPool();
    EXPECT_EQ(stored["FIRST_DATE"], "\"2026-03-01 23:00:00-11:00\"");
    EXPECT_EQ(stored["CREATE_DATE"], "1772445600000");
    EXPECT_EQ(stored["Analytic_SDK_Data_Max_Level"], "4");
    EXPECT_FALSE(stored.contains("Analytic_SDK_Data_Account_ID_Key"));
}

TEST_F(PublisherCore, TheDeviceIdIsTheFirstUsableOne) {
    const char* hashed = "89ff9e26d105d3907d5ac9b2ad0998f270265655";
    // An id of four characters is accepted and one of three is not; "unknown" is refused in either
    // case. With neither id usable, the expected id is the hash.
    const std::array<const char*, 3> cases[] = {{"abcd", "advert", "abcd"},
                                                {"UNKNOWN", "advert", "advert"},
                                                {"abc", "unknown", hashed},
                                                {"", "", hashed}};
    for (const auto& [androidId, advertisingId, expected] : cases) {
        facts.androidId = androidId;
        facts.advertisingId = advertisingId;
        // Empties the pool, so that no case starts from what an earlier one stored.
        data.Write(PoolFile, "{}");
        Launch();
        EXPECT_EQ(VDeviceInfoRepo::Instance().DeviceId, expected);
        Quit();
    }
}

}  // namespace
}  // namespace Vessa
