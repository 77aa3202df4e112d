#include "engine/core/event.h"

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
    first = event.Add(owner, [&](int value) {
        event.Remove(first);
        shortLived.reset();
        event.Add(owner, [&](int later) { heard += "c" + std::to_string(later); });
        event.Raise(value + 1);
        heard += "a" + std::to_string(value);
    });
    event.Add(*shortLived, [&] { heard += "never"; });
    event.Add(owner, [&](int value) { heard += "b" + std::to_string(value); });

    event.Raise(1);

    EXPECT_EQ(heard, "b2c2a1b1");
    event.Remove(owner);
    EXPECT_FALSE(event.HasListeners());
}

TEST(EventTest, AListenerMayDestroyTheEvent) {
    auto event = std::make_unique<Event<>>();
    Tracked owner;
    std::string heard;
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

TEST_F(EventInWorldTest, ReferencesAndListenersDontOutliveTheirWorld) {
    Event<> event;
    const Ref old = Object::Create("Old");
    event.Add(*old, [] { FAIL(); });

    NewWorld();
    for (int i = 0; i < 10; ++i) Object::Create("Takes the slot");
    event.Raise();

    EXPECT_FALSE(old);
}

}  // namespace
}  // namespace Engine
