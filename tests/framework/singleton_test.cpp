/*
 * Checks when a singleton component is made, found and refused over the life of a world, and what
 * observable values and lists tell their listeners. The singleton tests destroy objects, load
 * scenes or end the world, and run frames wherever a destruction or a load has to take effect
 * first. The observable tests collect each raise in a vector, so that both the number of raises
 * and their order count.
 */
#include "engine/scene/scenes.h"
#include "framework/singleton/observable_list.h"
#include "framework/singleton/singleton_mono.h"
#include "tests/support/world_test.h"

namespace Orbkit {
namespace {

using testing::ElementsAre;
using SingletonTest = Testing::WorldTest;
using ObservableTest = Testing::WorldTest;

class Bank final : public SingletonMono<Bank> {};

// Asks for the Bank while it is itself being created. Listed first in a scene, it does so before
// the scene's own Bank has been created.
class EarlyCustomer final : public Component {
    void OnCreate() override { Bank::I(); }
};

TEST_F(SingletonTest, IsMadeOnFirstUseAndAgainOnceDestroyedButNotAfterTheQuit) {
    EXPECT_EQ(Bank::Existing(), nullptr);
    const Ref<Bank> first = Bank::I();
    EXPECT_EQ(first->Self().Name(), "[Bank]");
    first->Self().Destroy();
    RunFrames();
    EXPECT_FALSE(first);

    // Made before the quit and destroyed after it, so that the next use finds no instance and
    // would have to make one, which is refused until there is a new world.
    Object& second = Bank::I().Self();
    world->Quit();
    second.Destroy();
    RunFrames();
    EXPECT_THROW(Bank::I(), std::logic_error);

    NewWorld();
    EXPECT_NO_THROW(Bank::I());
}

// The customer's early request must find First rather than make a "[Bank]" of its own. On the
// second load the survivor stays, and both banks of the new scene give way to it.
TEST_F(SingletonTest, TheScenesFirstIsFoundBeforeItIsCreatedAndOutlivesAllOthers) {
    types.Add<Bank, EarlyCustomer>();
    content.Write("scenes/Town.json", R"({"children": [
        {"name": "Customer", "EarlyCustomer": {}}, {"name": "First", "Bank": {}}, {"name": "Second", "Bank": {}}]})");
    Service<Scenes>().Load("Town");
    RunFrames(5);
    Bank* const survivor = &Bank::I();
    EXPECT_EQ(survivor->Self().Name(), "First");

    Service<Scenes>().Load("Town");
    RunFrames(5);
    EXPECT_THAT(FindAllInWorld<Bank>(), ElementsAre(survivor));
}

int farewells = 0;

/// Two managers, each of which needs the other when it ends.
template <bool Side>
class Partner final : public SingletonMono<Partner<Side>> {
    // The test makes only one partner; the other comes into being through this call while the
    // world ends. Its own farewell then has to reach the first, which is already ending, without
    // making another, so the count stops at 2.
    void OnDestroy() override {
        Partner<!Side>::I();
        ++farewells;
    }
};

TEST_F(SingletonTest, ManagersReachEachOtherWhileTheWorldEnds) {
    for (const bool quits : {false, true}) {
        farewells = 0;
        Partner<true>::I();
        if (quits) world->Quit();
        NewWorld();
        EXPECT_EQ(farewells, 2);
    }
}

// The listener that sets 9 was added first, so while 8 is being raised the nested raise of 9
// reaches the recorder before 8 does. The last number heard is therefore 8 although the value is
// 9.
TEST_F(ObservableTest, AValueRaisesOnAChangeAndANestedChangeComesFirst) {
    const Tracked owner;
    ObservableValue<int> value(1);
    std::vector<int> heard;
    value.OnValueChanged.Add(owner, [&](int now) {
        if (now == 8) value.SetValue(9);
    });
    value.OnValueChanged.Add(owner, [&](int now) { heard.push_back(now); });

    value.SetValue(1);
    value.ForceSet(1);
    value.SetWithoutNotify(2);
    value.SetValue(1);
    value.SetValue(8);
    EXPECT_THAT(heard, ElementsAre(1, 1, 9, 8));

    ObservableValue<Ref<Object>> nothing;
    // An empty vector at the end proves that this listener ran: setting null over null still
    // raises.
    nothing.OnValueChanged.Add(owner, [&] { heard.clear(); });
    nothing.SetValue(nullptr);
    EXPECT_TRUE(heard.empty());
}

TEST_F(ObservableTest, AListRaisesOnceWithTheItemsConcerned) {
    using Items = std::vector<int>;
    using List = ObservableList<int>;
    // Each row starts from {1, 2, 1}. An empty outer list in raised means no raise at all, while
    // {Items{}} means one raise that concerns no items. Removing an absent 9 still raises with 9,
    // and replacing the list raises with the old items. AddRange is given the list's own items, so
    // it must not read them while they grow.
    const struct {
        void (*change)(List&);
        Items after;
        std::vector<Items> raised;
    } cases[] = {
        {[](List& l) { l.Set(1, 2); }, {1, 2, 1}, {}},
        {[](List& l) { l.Set(1, 5); }, {1, 5, 1}, {{5}}},
        {[](List& l) { l.AddRange(l.ReadOnlyList()); }, {1, 2, 1, 1, 2, 1}, {{1, 2, 1}}},
        {[](List& l) { l.Insert(1, 5); }, {1, 5, 2, 1}, {{5}}},
        {[](List& l) { l.Remmove(1); }, {2, 1}, {{1}}},
        {[](List& l) { l.Remmove(9); }, {1, 2, 1}, {{9}}},
        {[](List& l) { l.RemoveRange(1, 2); }, {1}, {{2, 1}}},
        {[](List& l) { l.RemoveAll([](int item) { return item == 1; }); }, {2}, {{1, 1}}},
        {[](List& l) { l.RemoveAll([](int) { return false; }); }, {1, 2, 1}, {Items{}}},
        {[](List& l) { l.Clear(); }, {}, {{1, 2, 1}}},
        {[](List& l) { l.ForceSetList(std::make_shared<Items>(1, 7)); }, {7}, {{1, 2, 1}}},
        {[](List& l) { l.SetListWithoutNotify(std::make_shared<Items>(1, 7)); }, {7}, {}},
        {[](List& l) { EXPECT_THROW(l.RemoveAt(3), std::out_of_range); }, {1, 2, 1}, {}},
    };
    const Tracked owner;
    for (const auto& row : cases) {
        SCOPED_TRACE(&row - cases);
        List list(std::make_shared<Items>(Items{1, 2, 1}));
        std::vector<Items> raised;
        list.OnListChanged.Add(owner, [&](const Items& whole, const Items& concerned) {
            // The list is already changed when its listeners hear of it.
            EXPECT_EQ(whole, row.after);
            raised.push_back(concerned);
        });
        row.change(list);
        EXPECT_EQ(list.ReadOnlyList(), row.after);
        EXPECT_EQ(raised, row.raised);
    }
}

}  // namespace
}  // namespace Orbkit
