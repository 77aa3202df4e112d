/*
 * Checks when coroutine tasks resume, what ends them and what still runs as they end. Tasks are
 * started on a Worker component, and Nap leaves a trace in the log: ".woke" if its delay ran out,
 * ".end" however it ended. The tests then deactivate, destroy or cancel and compare the log.
 */
#include "tests/support/world_test.h"

namespace Engine {
namespace {

class Worker final : public Component {};

class TaskTest : public Testing::WorldTest {
protected:
    // Tasks left waiting write to the log as they end. Members of this class die before those of
    // its base, so the world has to go while the log still exists.
    ~TaskTest() override { world.reset(); }

    // The name is taken by value because it has to live in the coroutine's frame across the wait;
    // a reference could dangle.
    Task<int> Nap(double seconds, std::string name) {
        const ScopeGuard finally([&] { log += name + ".end "; });
        co_await Delay(seconds);
        log += name + ".woke ";
        co_return 7;
    }

    Task<> Outer(double seconds, std::string name) { EXPECT_EQ(co_await Nap(seconds, name), 7); }

    std::string log;
    Ref<Worker> worker = Object::Create("Worker").Add<Worker>();
};

TEST_F(TaskTest, WaitsEndOnTheirFrame) {
    std::vector<int64_t> frames;
    worker->Run([&]() -> Task<> {
        // A condition that already holds costs no frame. At 60 frames a second 0.1 s ends on frame
        // 6, and EndOfFrame comes later in that same frame; asked again from there, it waits for
        // the end of frame 7. The real-time delay of 0.05 s takes three more frames, to 10, though
        // game time is stopped.
        co_await Until([] { return true; });
        frames.push_back(Time().Frame());
        co_await Delay(0.1f);
        frames.push_back(Time().Frame());
        co_await EndOfFrame();
        frames.push_back(Time().Frame());
        co_await EndOfFrame();
        frames.push_back(Time().Frame());
        Time().SetScale(0);
        co_await DelayRealtime(0.05);
        frames.push_back(Time().Frame());
        co_await Delay(0.01);
        ADD_FAILURE() << "game time stands still";
    });
    RunSeconds(1);
    EXPECT_THAT(frames, testing::ElementsAre(0, 6, 6, 7, 10));
}

TEST_F(TaskTest, ARoutineEndsWithDeactivationAndATaskWithDestruction) {
    // Run() ties the routine to the object being active, whereas RunTask() goes on while it is
    // inactive: "short" still wakes, and "long" ends when the object is destroyed.
    worker->Run(Outer(1, "routine"));
    worker->RunTask(Outer(1, "short"));
    const Job job = worker->RunTask(Outer(5, "long"));

    worker->Self().SetActive(false);
    EXPECT_EQ(log, "routine.end ");
    RunSeconds(2);
    worker->Self().Destroy();
    RunFrames();

    EXPECT_EQ(log, "routine.end short.woke short.end long.end ");
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(TaskTest, OneThatEndsItsOwnOwnerRunsOnToItsNextWait) {
    // Ending the owner must not free a coroutine that is running. The captured word is too long
    // for a string's inner buffer, so reading it after Destroy() also checks that the closure is
    // still alive.
    worker->Run([this, word = std::string(100, 'a')]() -> Task<> {
        co_await NextFrame();
        worker->Self().SetActive(false);
        worker->Self().Destroy();
        log = word;
        co_await NextFrame();
        log = "too far";
    });
    RunFrames(3);
    EXPECT_EQ(log, std::string(100, 'a'));
}

TEST_F(TaskTest, CancellingReachesTasksThatRunSideBySide) {
    std::vector<Task<>> naps;
    naps.push_back(Outer(1, "a"));
    naps.push_back(Outer(3, "b"));
    const Job both = worker->RunTask(WhenAll(std::move(naps)));
    worker->RunTask([&]() -> Task<> {
        // Waiting for a job that gets cancelled resumes the waiter instead of leaving it hanging.
        co_await both;
        log += "joined";
    });

    RunSeconds(2);
    both.Cancel();
    RunFrames();

    EXPECT_EQ(log, "a.woke a.end b.end joined");
}

TEST_F(TaskTest, AnExceptionUnwindsToTheLog) {
    const auto fail = []() -> Task<> {
        co_await NextFrame();
        throw std::runtime_error("dropped it");
    };
    worker->Run([&]() -> Task<> {
        const ScopeGuard finally([&] { log = "unwound"; });
        // The exception passes from the inner task into this one, runs its guard and is then
        // logged under the object's name and component.
        co_await fail();
    });

    const Testing::CapturedErrors errors;
    RunFrames();

    EXPECT_EQ(log, "unwound");
    EXPECT_THAT(errors.lines, testing::ElementsAre("Worker (Worker): dropped it"));
}

}  // namespace
}  // namespace Engine
