/*
 * Queues callbacks that each append one letter to a shared string, so the string records both
 * which calls ran and in what order. Frames or seconds are then run by hand.
 */
#include "framework/util/invoker.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

class DelayedInvokeTest : public Testing::WorldTest {
protected:
    std::function<void()> Say(char letter) {
        return [this, letter] { said += letter; };
    }

    std::string said;
};

TEST_F(DelayedInvokeTest, CountsEndsOfFrames) {
    for (const int frames : {2, 1, 0})
        InvokeDelayFrame(Invoker::I(), frames, Say(static_cast<char>('0' + frames)));
    // An empty callback is accepted and must not disturb the frame it falls due in.
    InvokeDelayFrame(Invoker::I(), 1, nullptr);
    for (const char* expected : {"0", "01", "012"}) {
        EXPECT_EQ(said, expected);
        RunFrames();
    }
}

TEST_F(DelayedInvokeTest, OnlyGameTimeStandsStill) {
    Time().SetScale(0);
    InvokeDelay(Invoker::I(), 1, Say('g'));
    InvokeDelayRealtime(Invoker::I(), 1, Say('r'));
    // The condition becomes true through the realtime callback's 'r', so 'u' can only follow it.
    InvokeDelayUntil(Invoker::I(), [&] { return !said.empty(); }, Say('u'));
    RunSeconds(0.9);
    EXPECT_EQ(said, "");
    RunSeconds(2);
    EXPECT_EQ(said, "ru");
    Time().SetScale(1);
    RunSeconds(1.1);
    EXPECT_EQ(said, "rug");
}

TEST_F(DelayedInvokeTest, TheInvokerStopsOneOrAll) {
    const Job kept = InvokeDelay(Invoker::I(), 1, Say('k'));
    Invoker::StopInvoke(InvokeDelay(Invoker::I(), 1, Say('s')));
    InvokeDelay(Invoker::I(), 2, Say('a'));
    RunSeconds(1.1);
    Invoker::StopInvoke(kept);
    Invoker::StopAllInvoke();
    RunSeconds(1);
    // Unlike a delay of zero frames, zero seconds does not run at once, so quitting still cancels
    // it.
    InvokeDelay(Invoker::I(), 0, Say('q'));
    world->Quit();
    RunFrames(2);
    EXPECT_EQ(said, "k");
}

}  // namespace
}  // namespace Orbkit
