/*
 * Exercises events whose listeners change things while they are being called: they remove and add
 * listeners, raise the event again, destroy it, throw, or destroy owners. Where order matters,
 * what was heard is gathered in a string and compared whole. The first two tests need no world;
 * the rest run in one, where owners are objects or components and destruction waits for the end of
 * the frame.
 */
#include "engine/core/event.h"

#include "engine/tween/tweens.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(EventTest, ListenersChangedDuringARaiseTakeEffectSafely) {
    Event<int> event;
    Tracked owner;
    auto shortLived = std::make_unique<Tracked>();
    std::string heard;
    ListenerId first{};
    // first is captured by reference because Add returns the id only after the listener is built.
    first = event.Add(owner, [&](int value) {
        event.Remove(first);
        shortLived.reset();
        event.Add(owner, [&](int later) { heard += "c" + std::to_string(later); });
        event.Raise(value + 1);
        heard += "a" + std::to_string(value);
    });
    event.Add(*shortLived, [&] { heard += "never"; });
    event.Add(owner, [&](int value) { heard += "b" + std::to_string(value); });

    // Raising 1 enters the first listener, which raises 2: it has removed itself and the
    // short-lived owner's listener is gone, so b and the new c hear 2. Then a1 is noted and the
    // outer raise goes on to b, but not to c, which was added during it.
    event.Raise(1);

    EXPECT_EQ(heard, "b2c2a1b1");
    event.Remove(owner);
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Tracked owner;
    std::string heard;
    // A hundred characters make the captured string use the heap, so reading it after the reset
    // shows that the running listener's captures are still whole.
    event->Add(owner, [&, word = std::string(100, 'a')] {
        event.reset();
        heard = word;
    });
    event->Add(owner, [&] { heard = "after the end"; });

    event->Raise();

    EXPECT_EQ(heard, std::string(100, 'a'));
}

using EventInWorldTest = Testing::WorldTest;

TEST_F(EventInWorldTest, AnExceptionIsLoggedWithTheOwnersPathAndTheRaiseGoesOn) {
    Spawn(R"({"name": "Room", "children": [{"name": "Lamp"}]})");
    Event<> event;
    bool isHeard = false;
    event.Add(Named("Lamp"), [] { Ref<Object>()->SetActive(true); });
    event.Add(Named("Room"), [&] { isHeard = true; });

    const Testing::CapturedErrors errors;
    event.Raise();

    EXPECT_TRUE(isHeard);
    EXPECT_THAT(errors.lines, ElementsAre(HasSubstr("Room/Lamp: used an empty reference")));
}

class Worker final : public Component {};

/// A listener that destroys the owners of other listeners, of a tween and of a coroutine: all of them
/// stay whole until the end of the frame, and nothing of theirs runs after it.
TEST_F(EventInWorldTest, OwnersDestroyedDuringARaiseGoAtTheEndOfTheFrame) {
    Spawn(R"({"children": [{"name": "Doomed"}, {"name": "Kept"}]})");
    const Ref doomed = Named("Doomed");
    Worker& worker = doomed->Add<Worker>();
    Event<int> event;
    std::string heard;
    event.Add(Named("Kept"), [&](int round) {
        heard += "kept" + std::to_string(round) + " ";
        if (doomed) doomed->Destroy();
    });
    event.Add(worker, [&, word = std::string(100, 'w')](int round) {
        heard += word.substr(0, 1) + std::to_string(round) + " ";
        if (round == 1) event.Raise(2);
    });
    const Tween tween = Tweens::MoveX(*doomed, 5, 1).OnComplete(Named("Kept"), [&] { heard += "moved "; });
    // The tween moves Kept while its callback belongs to the worker: when the worker goes, the
    // ticks stop but the move still reaches 5.
    Tweens::MoveX(Named("Kept"), 5, 0.5f).OnUpdate(worker, [&] { heard += "tick "; });
    worker.RunTask([&, word = std::string(100, 't')]() -> Task<> {
        const ScopeGuard finally([&] { heard += "unwound "; });
        co_await Delay(0.5);
        heard += word;
    });

    event.Raise(1);
    EXPECT_EQ(heard, "kept1 w1 kept2 w2 ");
    heard.clear();
    RunFrames();
    EXPECT_EQ(heard, "tick unwound ");
    heard.clear();
    RunSeconds(1);
    event.Raise(1);

    EXPECT_EQ(heard, "kept1 ");
    EXPECT_FALSE(doomed);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(Named("Kept").Position().x, 5);
}

TEST_F(EventInWorldTest, ReferencesAndListenersDontOutliveTheirWorld) {
    Event<> event;
    const Ref old = Object::Create("Old");
    event.Add(*old, [] { FAIL(); });

    NewWorld();
    // If one of these lands in the old object's slot, the old reference must still be false.
    for (int i = 0; i < 10; ++i) Object::Create("Takes the slot");
    event.Raise();

    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace Engine
