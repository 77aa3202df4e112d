/*
 * Tests the hint, compass and freeze boosters in small levels described in JSON. A hint puts an
 * item's shadow in a box, the compass carries an item to its place, and the freeze stops the
 * clock. Most tests start a level, press a booster's button and then compare three things: where
 * items and shadows stand, how they are drawn, and how much of the stock is left. A press that has
 * nothing to do must leave the stock at its starting value. The last test stands apart and checks
 * the search for a point inside a collider.
 */
#include <functional>

#include "engine/physics/colliders.h"
#include "engine/ui/button.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "levelplay/boosters/collider_2d_fixed_point.h"
#include "levelplay/boosters/compass_item.h"
#include "levelplay/boosters/freeze_timer_item.h"
#include "services/config/firebase_manager.h"
#include "tests/support/menu_test.h"

namespace Testing {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;

class BoostersTest : public MenuTest {
protected:
    /// Two things, each of which fits both boxes.
    static constexpr auto Twins = R"(
        {"template": "box", "name": "Left", "position": [-3, 4]},
        {"template": "box", "name": "Right", "position": [3, 4]},
        {"template": "item", "name": "Cup", "position": [-2, -2], "ItemDragHintableController": {},
         "ItemDragIntoBoxController": {"_boxes": ["Left", "Right"]}},
        {"template": "item", "name": "Mug", "position": [2, -2], "ItemDragHintableController": {},
         "ItemDragIntoBoxController": {"_boxes": ["Left", "Right"]}})";

    /// The name of the box in which the item's shadow can be seen.
    static std::string ShadowBoxOf(std::string_view item) {
        // The shadow hangs directly under its box, so its parent's name is the box's name. A
        // missing shadow and an inactive one both count as none.
        const Object* shadow = The<ItemDragHintableController>(item).HintObject();
        return shadow && shadow->IsActive() ? shadow->Parent()->Name() : "none";
    }
};

TEST_F(BoostersTest, AHintOnAThrownItemLastsUntilItIsPutAway) {
    StartLevel(R"(
        {"template": "box", "name": "Shelf", "position": [2, 4], "BoxController": {"_sortingOrderOfItemInBox": 7}},
        {"template": "item", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Shelf"}},
        {"template": "thing", "position": [0, -4],
         "BagThrowItemController": {"_itemsWithDropOffPos": [{"DropOffPosition": [-2, 0], "Items": ["Cup"]}]}})");
    Press("Hint");
    EXPECT_EQ(UserData::I().Hint(), Stock) << "nothing is out yet";

    Unpack();
    Press("Hint");
    // The second press finds the shadow already showing and must cost nothing, so two presses take
    // one hint in all.
    Press("Hint");
    EXPECT_EQ(UserData::I().Hint(), Stock - 1);
    EXPECT_EQ(ShaderOf("Cup"), Shader::Outline);
    EXPECT_EQ(ShaderOf("Cup Hint"), Shader::Shadow);
    // The shadow stands at the centre of the shelf and takes the sorting order 7 that the shelf
    // gives to items inside it.
    EXPECT_TRUE(IsAt("Cup Hint", {2, 4}));
    EXPECT_EQ(OrderOf("Cup Hint"), 7);

    Put("Cup", {2, 4});
    EXPECT_EQ(ShadowBoxOf("Cup"), "none");
}

TEST_F(BoostersTest, ABoxTakesOneShadowAndItsOtherItemsAreShownElsewhere) {
    StartLevel(std::string(Twins) + R"(,
        {"template": "item", "name": "Jug", "position": [0, 0], "ItemDragHintableController": {},
         "ItemDragIntoBoxController": {"_box": "Left"}})");
    // One press shows shadows for several items at once. The Cup takes Left and the Mug takes
    // Right, so the Jug, which fits only Left, gets neither a shadow nor an outline.
    Press("Hint");
    EXPECT_EQ(ShadowBoxOf("Cup"), "Left");
    EXPECT_EQ(ShadowBoxOf("Mug"), "Right");
    EXPECT_EQ(ShadowBoxOf("Jug"), "none");
    EXPECT_EQ(ShaderOf("Jug"), Shader::Plain);

    // The real Jug uses up the place the Cup's shadow stood on, so that shadow has to go.
    Put("Jug", {-3, 4});
    EXPECT_EQ(ShadowBoxOf("Cup"), "none") << "its place is taken";
    // With Left filled and Right already claimed for the Mug, there is nothing new to show, and
    // the total spent stays at one.
    Press("Hint");
    EXPECT_EQ(UserData::I().Hint(), Stock - 1);
}

TEST_F(BoostersTest, NoHintIsSpentOnABoxThatIsClosedOrHidden) {
    // The two fragments are spliced into the box's JSON after its name: the first hides the box,
    // the second closes it.
    for (const std::string box : {R"("active": false)", R"("BoxController": {"_isOpen": false})"}) {
        StartLevel(R"({"template": "box", "name": "Shelf", )" + box + R"(},
            {"template": "item", "ItemDragHintableController": {}, "ItemDragIntoBoxController": {"_box": "Shelf"}})");
        Press("Hint");
        EXPECT_EQ(UserData::I().Hint(), Stock) << box;
    }
}

TEST_F(BoostersTest, AHintPassesOverWhatCannotBePickedUpYet) {
    // Pairs a JSON fragment that holds the item back with the call that releases it.
    struct Case {
        std::string lock;
        std::function<void(ItemDragIntoBoxController&)> free;
    };
    for (const auto& [lock, free] : {
             Case{R"("_canDrag": false)", [](auto& item) { item.SetCanDrag(true); }},
             Case{R"("_canDrop": false)", [](auto& item) { item.SetCanDrop(true); }},
             Case{R"("enabled": false)", [](auto& item) { item.SetEnabled(true); }},
         }) {
        SCOPED_TRACE(lock);
        StartLevel(R"({"template": "box", "name": "Shelf", "position": [-3, 4]},
            {"template": "item", "name": "Cup", "ItemDragHintableController": {},
             "ItemDragIntoBoxController": {"_box": "Shelf", )" +
                   lock + R"(}})");
        Press("Hint");
        EXPECT_EQ(ShadowBoxOf("Cup"), "none");
        EXPECT_EQ(UserData::I().Hint(), Stock) << "nothing is spent on it";

        // The same level goes on after the release, so the refusal must not be remembered: the
        // next press has to look at the item afresh.
        free(Item("Cup"));
        Press("Hint");
        EXPECT_EQ(ShadowBoxOf("Cup"), "Shelf") << "once its step frees it";
    }
}

TEST_F(BoostersTest, AShadowStandsOnThePlaceInTheBoxThatItsItemWillTake) {
    // A cupboard whose things each lie at a place of their own in it, as its shelves show.
    StartLevel(
        R"({"template": "box", "name": "Cupboard", "position": [0, 4], "BoxCollider": {"size": [6, 3]}},
        {"name": "Top", "position": [-2, 4.5], "children": [{"template": "item", "name": "Cup", "position": [-2, -6],
         "ItemDragHintableController": {}, "ItemDragIntoBoxController": {"_box": "Cupboard", "_attachToTheBoxWhenDropInside": false}}]},
        {"name": "Bottom", "position": [2, 3.5], "children": [{"template": "item", "name": "Mug", "position": [-1, -6],
         "ItemDragHintableController": {}, "ItemDragIntoBoxController": {"_box": "Cupboard", "_attachToTheBoxWhenDropInside": false}}]})");
    // These items keep their own parents when dropped, and their places are where those parents
    // stand: the Cup's is at Top, (-2, 4.5), not at the cupboard's centre, (0, 4). As the places
    // differ, one press can show both shadows in the same box.
    Press("Hint");
    EXPECT_TRUE(IsAt("Cup Hint", {-2, 4.5}));
    EXPECT_TRUE(IsAt("Mug Hint", {2, 3.5})) << "the box's other item is shown its own place";
    EXPECT_EQ(UserData::I().Hint(), Stock - 1);

    // Filling one place must clear that item's shadow only. In a box with a single place, by
    // contrast, any item put in would clear the shadow there.
    Put("Mug", {2, 3.5});
    EXPECT_EQ(ShadowBoxOf("Mug"), "none");
    EXPECT_EQ(ShadowBoxOf("Cup"), "Cupboard") << "its own place is still free";
    Put("Cup", {-2, 4.5});
    EXPECT_EQ(ShadowBoxOf("Cup"), "none");
}

TEST_F(BoostersTest, InARowWhoseOrderIsJudgedAShadowStandsWhereTheOrderWantsItsItem) {
    // Builds a bench with three places, at x -2, 0 and 2, that all three items share. The box text
    // is spliced into the bench's own object, while the order text is added as a further object
    // after the items, so the same row can be judged by either component.
    const auto row = [](std::string_view box, std::string_view order) {
        const auto thing = [](std::string_view name, float x) {
            return R"({"template": "item", "name": ")" + std::string(name) + R"(", "position": [)" +
                   std::to_string(x) + R"(, -2], "ItemDragHintableController": {},
                "ItemDragIntoBoxController": {"_box": "Bench", "_isRelativePosition": false,
                "_possiblePositionsInBox": [[-2, 4], [0, 4], [2, 4]], "_notDropIntoBoxWhenDupplicatePosition": true,
                "_disableDragWhenDroppedToTheBox": false, "_disableColliderWhenDroppedToTheBox": false}})";
        };
        return R"({"template": "box", "name": "Bench", "position": [0, 4], "BoxCollider": {"size": [7, 2]})" +
               std::string(box) + "}," + thing("Tall", -3) + "," + thing("Middle", 0) + "," +
               thing("Small", 3) + std::string(order);
    };
    for (
        const auto& [box, order] : {
            // Both cases state the same order from right to left: Tall at 2, Middle at 0, Small at
            // -2. One keeps it on the box, the other on a separate object.
            std::pair{
                R"(, "BoxSortByPosition": {"_leftToRight": false, "_itemsSort": ["Tall", "Middle", "Small"]})",
                ""},
            std::pair{
                "", R"(, {"name": "Order", "ItemSortPositionWhenDroppedIntoBox": {"_sortType": "RightToLeft",
                 "_itemsWithRightOrder": ["Tall", "Middle", "Small"]}})"},
        }) {
        SCOPED_TRACE(std::string(box) + order);
        StartLevel(row(box, order));
        // Small goes to the place that belongs to Middle. The drag and collider flags above are
        // off, so it can still be moved later, but until then Middle has no free place and gets no
        // shadow.
        Put("Small", {0, 4});
        Press("Hint");
        EXPECT_TRUE(IsAt("Tall Hint", {2, 4})) << "the first of the order stands on the right";
        EXPECT_EQ(ShadowBoxOf("Middle"), "none") << "its place is taken by another, which may yet move on";
    }
}

TEST_F(BoostersTest, TheGuideCanShowAHintWhileTheBoosterIsHidden) {
    StartLevel(Twins);
    // Show is called on the item itself, so it needs no active booster button and takes nothing
    // from the stock.
    Named("Hint").SetActive(false);
    The<ItemDragHintableController>("Cup").Show();
    EXPECT_EQ(ShadowBoxOf("Cup"), "Left");
    EXPECT_EQ(UserData::I().Hint(), Stock);
}

TEST_F(BoostersTest, TheCompassFollowsTheShadowAndPutsAwayForGood) {
    StartLevel(Twins);
    std::vector<std::string> announced;
    The<CompassItem>("Compass").OnUsed.Add(Named("Camera"),
                                           [&](auto& item) { announced.push_back(item.Self().Name()); });
    // Asking for the Mug first changes who gets which box: the Cup's shadow now lands in Right,
    // although Left comes first in its list and is its box when the Cup itself is asked. The
    // compass must then go to the shadow's box, at (3, 4), and not to the first one listed.
    The<ItemDragHintableController>("Mug").Show();
    ASSERT_EQ(ShadowBoxOf("Cup"), "Right");

    Press("Compass");
    EXPECT_TRUE(IsAt("Cup", {3, 4}));
    EXPECT_EQ(ShadowBoxOf("Cup"), "none");
    EXPECT_EQ(ShaderOf("Cup"), Shader::Plain);
    // An item the compass has put away no longer follows the finger, so this drag leaves it in the
    // box.
    Put("Cup", {0, 0});
    EXPECT_TRUE(IsAt("Cup", {3, 4}));

    // The first of these presses places the Mug. The second finds nothing left to carry, so it
    // neither announces an item nor costs a compass.
    Press("Compass");
    Press("Compass");
    EXPECT_THAT(announced, testing::ElementsAre("Cup", "Mug"));
    EXPECT_EQ(UserData::I().Compass(), Stock - 2);
}

TEST_F(BoostersTest, TheCompassLeavesAloneWhatCannotEnterYet) {
    // The box text is the whole value of the tray's BoxController, while the item text is one more
    // property of the Cup's drag controller.
    struct Case {
        std::string box;
        std::string item;
    };
    for (const auto& [box, item] : {
             // The Cup is held back in four ways: it may not enter, it cannot be dragged, the tray
             // is closed, or the tray's stacking order wants the Plate first while the Plate may
             // not enter either.
             Case{"{}", R"("CanDropIntoBox": false)"},
             Case{"{}", R"("_canDrag": false)"},
             Case{R"({"_isOpen": false})", R"("_canDrag": true)"},
             Case{R"({"_enableOrderDropIntoBox": true, "_stackOrderItemsInBox": ["Plate", "Cup"]})",
                  R"("_canDrag": true)"},
         }) {
        SCOPED_TRACE(box + item);
        StartLevel(R"({"template": "box", "name": "Tray", "position": [0, 4], "BoxController": )" + box +
                   R"(},
            {"template": "item", "name": "Cup", "ItemDragIntoBoxController": {"_box": "Tray", )" +
                   item + R"(}},
            {"template": "item", "name": "Plate", "position": [2, 0],
             "ItemDragIntoBoxController": {"_box": "Tray", "CanDropIntoBox": false}})");
        Press("Compass");
        EXPECT_EQ(UserData::I().Compass(), Stock);
        EXPECT_TRUE(IsAt("Cup", {0, 0}));
        // The collider has to stay on, since an item that was passed over must still answer to the
        // finger.
        EXPECT_TRUE(The<Collider>("Cup").IsEnabled());

        // Whatever the case was, these three lines leave the Plate as the only candidate: it may
        // enter, the tray is open and the Cup is locked. The compass must therefore step over the
        // Cup, which is declared earlier, and reach the Plate.
        Item("Plate").CanDropIntoBox = true;
        Box("Tray").SetIsOpen(true);
        Item("Cup").SetCanDrag(false);
        Press("Compass");
        EXPECT_TRUE(Item("Plate").IsInsideBox()) << "it goes on to the next";
    }
}

TEST_F(BoostersTest, TheCompassCarriesAThingThatDoesNotSnapAndLeavesItUsableAsABox) {
    // The Vase is an item and a box at once: it belongs on the Table and is the only box the Rose
    // fits.
    StartLevel(R"({"template": "box", "name": "Table", "position": [2, 4]},
        {"template": "thing", "name": "Vase", "BoxController": {}, "ItemDragIntoBoxController": {"_box": "Table"}},
        {"template": "item", "name": "Rose", "position": [-3, 0], "ItemDragIntoBoxController": {"_box": "Vase"}})");
    Press("Compass");
    EXPECT_TRUE(IsAt("Vase", {2, 4}));
    // The Vase now stands at (2, 4), so the Rose is dropped there. It can get inside only if being
    // carried has left the Vase working as a box.
    Put("Rose", {2, 4});
    EXPECT_TRUE(Item("Rose").IsInsideBox());
}

TEST_F(BoostersTest, TheCompassLeavesAThingInARowWhoseOrderIsJudgedFreeToMoveOn) {
    // The bench has two places, at x -2 and 2, open to both items. As in the shadow test for rows,
    // box goes inside the bench's object and order follows the items.
    const auto row = [](std::string_view box, std::string_view order) {
        return R"({"template": "box", "name": "Bench", "position": [0, 4], "BoxCollider": {"size": [6, 2]})" +
               std::string(box) + R"(},
            {"template": "item", "name": "Tall", "position": [-2, -2], "ItemDragIntoBoxController": {"_box": "Bench",
             "_isRelativePosition": false, "_possiblePositionsInBox": [[-2, 4], [2, 4]], "_canDropDupplicatePosition": false}},
            {"template": "item", "name": "Small", "position": [2, -2], "ItemDragIntoBoxController": {"_box": "Bench",
             "_isRelativePosition": false, "_possiblePositionsInBox": [[-2, 4], [2, 4]], "_canDropDupplicatePosition": false}})" +
               std::string(order);
    };
    for (const auto& [box, order] : {
             std::pair{R"(, "BoxSortByPosition": {"_leftToRight": true, "_itemsSort": ["Small", "Tall"]})",
                       ""},
             std::pair{
                 "", R"(, {"name": "Order", "ItemSortPositionWhenDroppedIntoBox": {"_sortType": "LeftToRight",
                 "_itemsWithRightOrder": ["Small", "Tall"]}})"},
         }) {
        SCOPED_TRACE(box);
        StartLevel(row(box, order));
        // The press must place Tall but may choose either place, so the spot is read back rather
        // than assumed.
        Press("Compass");
        ASSERT_TRUE(Item("Tall").IsInsideBox());
        const Vec2 taken = PlaceOf("Tall");

        // Changing the sign of x gives the other place: from (2, 4) to (-2, 4), or the reverse. In
        // a judged row a placing may still be wrong, so the item must stay movable, unlike one the
        // compass puts away in an ordinary box.
        Put("Tall", {-taken.x, 4});
        EXPECT_TRUE(IsAt("Tall", {-taken.x, 4})) << "moved on along the row";
    }
}

TEST_F(BoostersTest, APressDoesNothingWhenLockedOrOutOfPlayButIsStillReported) {
    StartLevel(Twins);
    Qelta::Logistic::FirebaseManager::I().Init({});
    // Initialisation finishes some time after Init, so the test waits for it before it makes the
    // presses whose reports it counts.
    ASSERT_TRUE(RunUntil([] { return Qelta::Logistic::FirebaseManager::I().IsInitialized(); }));
    UserData::I().SetLastTimePlayLevelID(2);

    The<BaseItem>("FreezeTimer").Lock(true);
    Press("FreezeTimer");
    // The lock is taken off first, so that the second refusal can come from the game state alone.
    The<BaseItem>("FreezeTimer").Lock(false);
    SetState(EGameState::FreeTimeBeforeWin);
    Press("FreezeTimer");

    EXPECT_EQ(UserData::I().FreezeTimer(), Stock);
    // Two refused presses give two reports with the item's type and the level set above, while the
    // stock stays whole.
    EXPECT_THAT(JournalOf("firebase"),
                Contains(AllOf(HasSubstr("item_use"), HasSubstr(R"("item_type":"freezetimer")"),
                               HasSubstr(R"("level_id":2)")))
                    .Times(2));
}

TEST_F(BoostersTest, NoFreezeIsSpentOnAClockStoppedForTheRestOfTheLevel) {
    StartLevel(Twins);
    Press("FreezeTimer");
    EXPECT_EQ(UserData::I().FreezeTimer(), Stock - 1);
    GeneralGameManager::I().UseRemoveTime();
    // Waits one second longer than the freeze that is still running, so that its end is handled
    // too. That end must not switch the button back on, because the clock is now stopped for good.
    RunSeconds(FreezeTimerItem::FREEZE_TIMER_DURATION + 1);

    Press("FreezeTimer");
    // The button and the direct call are two separate ways in, and neither may spend a freeze
    // here.
    The<BaseItem>("FreezeTimer").Use();
    EXPECT_EQ(UserData::I().FreezeTimer(), Stock - 1);
    EXPECT_FALSE(Named("FreezeTimer").FindChild("Use")->Get<Button>().IsInteractable())
        << "the end of the freeze that ran leaves it off";
}

TEST_F(BoostersTest, TheBuyButtonShowsExactlyWhileNoneIsLeft) {
    StartLevel(Twins);
    const Object& buy = *Named("Compass").FindChild("Buy");
    // With one compass in stock the Buy button is hidden. The press below brings the stock to 0
    // and the button must appear.
    UserData::I().SetCompass(1);
    EXPECT_FALSE(buy.IsActive());
    Press("Compass");
    EXPECT_TRUE(buy.IsActive());
    // Calling Use directly goes round the button, so Use itself has to refuse when the stock is
    // empty.
    The<BaseItem>("Compass").Use();
    EXPECT_FALSE(Item("Mug").IsInsideBox());

    // The stock changes while the menu is inactive, so the Buy button must be brought up to date
    // when the menu returns.
    Named("GameplayMenu").SetActive(false);
    UserData::I().SetCompass(2);
    Named("GameplayMenu").SetActive(true);
    EXPECT_FALSE(buy.IsActive());
}

TEST_F(BoostersTest, FindsAPointInsideEveryKindOfCollider) {
    struct Case {
        std::string collider;
        Vec2 expected;
    };
    for (const auto& [collider, expected] : {
             // The spawned object stands at (10, 0) with scale 2, so a local point p lies at (10,
             // 0) + 2p. The circle's centre is its offset (1, 0), which gives (12, 0).
             Case{R"("CircleCollider": {"offset": [1, 0]})", {12, 0}},
             Case{R"("PolygonCollider": {"paths": [[[0, 0], [3, 0], [0, 3]]], "offset": [1, 0]})", {14, 2}},
             Case{R"("PolygonCollider": {"paths": [[[0, 0], [1, 1], [4, 4]]]})", {14, 4}},
         }) {
        const Object& object = Spawn(R"({"position": [10, 0], "scale": 2, )" + collider + "}");
        EXPECT_LT(glm::distance(Collider2DFixedPoint::InsidePoint(object.Get<Collider>()), expected), 0.001f)
            << collider;
    }

    // The shape is open at the top between x 1 and 4, and both the middle of its bounds, (2.5,
    // 2.5), and its centroid fall in that gap. The test therefore asks only that the point found
    // lies inside, not where.
    const auto& horseshoe = Spawn(R"({"PolygonCollider": {"paths": [
        [[0, 0], [5, 0], [5, 5], [4, 5], [4, 1], [1, 1], [1, 5], [0, 5]]]}})")
                                .Get<Collider>();
    EXPECT_TRUE(horseshoe.Contains(Collider2DFixedPoint::InsidePoint(horseshoe)));
}

}  // namespace
}  // namespace Testing
