/*
 * Plays the special kinds of box and the throwing bag in small scenes built from JSON. BuildShelf
 * lays out a shelf with two items that belong in it, and BuildBag adds a bag that throws those
 * same items out. The tests then tap and drag as a player would, let simulated time run, and read
 * back positions, sprites and open states. The item template is written before the scene is built,
 * because the scene's items refer to it by name.
 */
#include "gameplay/boxes/bag_throw_item_controller.h"
#include "gameplay/boxes/box_have_door_controller.h"
#include "gameplay/boxes/box_sort_by_position.h"
#include "tests/support/item_test.h"

namespace Testing {
namespace {

using namespace Engine;

class BoxVariantsTest : public ItemTest {
protected:
    static constexpr Vec2 Shelf{0, 5};

    /// A "Shelf" with these members, the items "A" and "B" that belong in it, and further objects.
    void BuildShelf(std::string_view shelf, std::string_view more = "{}") {
        // The two places lie 1 unit left and right of the shelf's centre, at (-1, 5) and (1, 5);
        // FillShelf drops the items exactly there.
        content.Write("item.json", R"({"template": "thing", "partial": true, "ItemDragIntoBoxController": {
            "_box": "Shelf", "_autoSetPositionWhenInBox": true, "_possiblePositionsInBox": [[-1, 5], [1, 5]]}})");
        Build(fmt::format(R"({{"template": "box", "name": "Shelf", "position": [0, 5], {}}},
            {{"template": "item", "name": "A", "position": [-2, 0]}}, {{"template": "item", "name": "B"}}, {})",
                          shelf, more));
    }

    // The bag holds two groups: A, bound for (-3, -5) or a random spot on the shelf, and B, bound
    // for (0, -5) on a curve. The given fields go in front of the group list, so they need no
    // comma at their end.
    void BuildBag(std::string_view fields) {
        BuildShelf(R"("BoxController": {})",
                   fmt::format(R"({{"template": "thing", "name": "Bag", "position": [3, -5],
            "Animator": {{"states": {{"Idle": {{"when": "isThrow"}}}}}},
            "BagThrowItemController": {{{}, "_itemsWithDropOffPos": [
                {{"DropOffPosition": [-3, -5], "Items": ["A"], "EnableRandomPosOnBox": true, "RandomOnBox": "Shelf"}},
                {{"DropOffPosition": [0, -5], "Items": ["B"], "DropWithSlerp": true}}]}}}})",
                               fields));
        The<BagThrowItemController>("Bag").Init();
    }

    static void TapOn(std::string_view name) { Tap(OnScreen(PlaceOf(name))); }

    void FillShelf() {
        Put("A", Shelf - Vec2(1, 0));
        Put("B", Shelf + Vec2(1, 0));
    }
};

TEST_F(BoxVariantsTest, TheBagThrowsGroupByGroupAndItsLastItemLandsAfterItHasGone) {
    BuildBag(R"("_isRandomItemWithDropOff": false)");
    std::string landed;
    auto& bag = The<BagThrowItemController>("Bag");
    bag.OnThrowItem.Add(bag, [&](const auto& item) { landed += item.Self().Name(); });

    TapOn("Bag");
    // The first tap throws only A's group, and an item in flight can't be dragged yet.
    EXPECT_FALSE(Named("B").IsActive());
    EXPECT_FALSE(Item("A").CanDrag());
    TapOn("Bag");
    // The second tap throws the last group, and the bag is gone before any time has passed. B is
    // still in the air then, so its landing must not depend on the bag being active.
    EXPECT_FALSE(Named("Bag").IsActive());
    RunSeconds(0.6);
    EXPECT_EQ(landed, "AB");
    EXPECT_TRUE(IsAt("A", {-3, -5}));  // only an animated bag scatters
    FillShelf();
    EXPECT_TRUE(Box("Shelf").IsAllItemInBox());
}

TEST_F(BoxVariantsTest, AnAnimatedBagScattersItsItemsAndFades) {
    BuildBag(
        R"("_animator": ".", "_hasSpawningScale": true, "_throwAllOnOneClick": true, "_fadeToHide": true)");
    TapOn("Bag");
    // With an animator the throw doesn't begin within the tap: A is still hidden and the bag still
    // shown.
    EXPECT_FALSE(Named("A").IsActive());
    EXPECT_TRUE(Named("Bag").IsActive());
    RunSeconds(0.45);
    EXPECT_FALSE(Named("Bag").IsActive());
    // The random spot lies within 1.5 units of the shelf's centre on both axes. B's group has no
    // random option, so it lands exactly on its drop point, grown to full size.
    EXPECT_TRUE((Rect{Shelf - 1.5f, Shelf + 1.5f}).Contains(PlaceOf("A")));
    EXPECT_TRUE(IsAt("B", {0, -5}));
    EXPECT_EQ(Named("B").LocalScale(), Vec3(1));
}

TEST_F(BoxVariantsTest, AHoveringItemFloatsAndIsHeldAboveTheFinger) {
    BuildBag(R"("_useHoverEffect": true, "_throwAllOnOneClick": true)");
    TapOn("Bag");
    RunSeconds(2.5);
    // B's drop point is at height -5. Hovering has raised it by half a unit, and grabbing it lifts
    // it one more, to -3.5.
    EXPECT_TRUE(IsAt("B", {0, -4.5}));
    Grab("B");
    EXPECT_TRUE(IsAt("B", {0, -3.5}));
}

TEST_F(BoxVariantsTest, AnItemDroppedInMidFlightStaysInItsBox) {
    BuildBag(R"("_throwAllOnOneClick": true)");
    TapOn("Bag");
    // Drop is called directly because the flying item refuses a drag. The second that follows
    // would carry A on to (-3, -5) if its flight were not ended by the drop. The shelf's centre is
    // equally far from both places, and the first one listed wins.
    Item("A").Drop(Vec3(OnScreen(Shelf), 0));
    RunSeconds(1);
    EXPECT_TRUE(IsAt("A", {-1, 5}));
}

TEST_F(BoxVariantsTest, DoorsTakeHalfASecondAndIgnoreTapsMeanwhile) {
    // The null takes the template's ordinary controller away, so that the one with doors is the
    // shelf's box controller.
    BuildShelf(R"("BoxController": null, "BoxHaveDoorController": {}, "children": [
        {"template": "thing", "name": "Left", "position": [-3, 0],
         "DoorController": {"_openedLocalPosition": [-3, 0], "_closedLocalPosition": [-1, 0], "_moveDuration": 0.8}},
        {"template": "thing", "name": "Right", "DoorController": {}}])");
    auto& box = The<BoxHaveDoorController>("Shelf");
    int completions = 0;
    box.OnCompleted.Add(box, [&] { ++completions; });

    TapOn("Left");
    EXPECT_EQ(OrderOf("Right"), OrderOf("Left"));
    RunSeconds(0.3);
    // At 0.3 seconds the doors are still closing, so this tap does nothing and the box still
    // counts as open. At 0.55 seconds it is completed, although the door's own duration says 0.8.
    TapOn("Right");
    EXPECT_TRUE(box.IsOpen());
    RunSeconds(0.25);
    EXPECT_TRUE(box.IsCompleted());
    // The closed position is local to the shelf: (0, 5) plus (-1, 0).
    EXPECT_TRUE(IsAt("Left", {-1, 5}));

    TapOn("Left");
    RunSeconds(0.55);
    EXPECT_TRUE(box.IsOpen());
    // Opening the doors again does not report a second completion.
    EXPECT_EQ(completions, 1);
}

TEST_F(BoxVariantsTest, ADrawerThatHasShutItselfStaysShut) {
    BuildShelf(R"("BoxController": {"_isOpen": false}, "BoxOpenCloseTweenPosition": {
            "_openPosition": [0, 5], "_closePosition": [0, 7], "_openButton": "Pull", "_closeButton": "Push",
            "_autoCloseWhenAllItemDropped": true}, "children": [
        {"template": "thing", "name": "Pull", "position": [3, 0], "SpriteButton": {}},
        {"template": "thing", "name": "Push", "position": [3, 0], "SpriteButton": {}}])");
    // The box starts closed, so the shelf has moved to its closed place before any tap.
    EXPECT_TRUE(IsAt("Shelf", {0, 7}));
    TapOn("Pull");
    RunSeconds(0.5);
    EXPECT_TRUE(IsAt("Shelf", Shelf));
    FillShelf();
    RunSeconds(0.2);
    // The last item has made the drawer shut itself; this pull must not bring it back to height 5.
    TapOn("Pull");
    RunSeconds(0.5);
    EXPECT_TRUE(IsAt("Shelf", {0, 7}));
}

TEST_F(BoxVariantsTest, ALockedLidShutsOnAFullBoxButDoesNotOpenAgain) {
    BuildShelf(R"("BoxController": null, "BoxDeformOpenCloseController": {
            "_gojsDeformOpened": ["Up"], "_gojsDeformClosed": ["Down"], "_lockOpenWhenAllItemDroped": true},
        "children": [{"name": "Up"}, {"name": "Down"},
                     {"template": "thing", "name": "Lid", "position": [3, 0], "SpriteButton": {}}])");
    const auto looksOpenAfterTap = [] {
        TapOn("Lid");
        // Exactly one of the two looks may show at any time.
        EXPECT_NE(Named("Up").IsActive(), Named("Down").IsActive());
        return Named("Up").IsActive();
    };
    // The box starts open, so the taps close it, open it, close it once it is full, and then
    // change nothing.
    EXPECT_FALSE(looksOpenAfterTap());
    EXPECT_TRUE(looksOpenAfterTap());
    FillShelf();
    EXPECT_FALSE(looksOpenAfterTap());
    EXPECT_FALSE(looksOpenAfterTap());
}

TEST_F(BoxVariantsTest, FillingABoxChangesItsLookOrThatOfItsItems) {
    BuildShelf(R"("BoxController": null, "SpriteRenderer": {"sprite": "square"},
        "BoxDeformController": {"_spriteRendererForDeform": ".", "_deformWhenDropIntoTheBox": "other"})");
    Put("A", Shelf);
    // One of two items is not enough: the box changes its sprite when the last one is in.
    EXPECT_EQ(SpriteOf("Shelf"), "square");
    Put("B", Shelf);
    EXPECT_EQ(SpriteOf("Shelf"), "other");

    BuildShelf(
        R"("BoxController": null, "BoxController_DeformAfterDropInside": {"_deformWhenDropIntoTheBox": "other"})");
    // This variant changes the item instead, and does so at the first drop.
    Put("A", Shelf);
    EXPECT_EQ(SpriteOf("A"), "other");
}

TEST_F(BoxVariantsTest, TheOrderCheckReadsInItsDirection) {
    for (const bool leftToRight : {true, false}) {
        BuildShelf(fmt::format(R"("BoxSortByPosition": {{"_leftToRight": {}, "_itemsSort": ["A", "B"]}})",
                               leftToRight));
        // A lies left of B, which matches the list read from the left. Read from the right, the
        // same layout is in the wrong order.
        FillShelf();
        EXPECT_EQ(The<BoxSortByPosition>("Shelf").IsCompleted(), leftToRight);
    }
}

TEST_F(BoxVariantsTest, ChainedBoxesOpenWhenTheFirstIsFull) {
    // The chain works from both ends: Shelf names Opened as its target, while Waiting names Shelf
    // as its requirement and keeps C locked until then.
    BuildShelf(R"("BoxOpenBoxWhenDropIntoBox": {"_targetOpenBoxController": ["Opened"]})", R"(
        {"template": "box", "name": "Opened", "position": [-3, -5]},
        {"template": "box", "name": "Waiting", "position": [3, -5],
         "BoxAutoOpenWithRequireBox": {"_requireBoxComplete": ["Shelf"], "_isDisableDragItems": true}},
        {"template": "thing", "name": "C", "position": [3, 0], "ItemDragIntoBoxController": {"_box": "Waiting"}})");
    Put("A", Shelf);
    EXPECT_FALSE(Box("Opened").IsOpen() || Box("Waiting").IsOpen() || Item("C").CanDrag());
    Put("B", Shelf);
    EXPECT_TRUE(Box("Opened").IsOpen() && Box("Waiting").IsOpen() && Item("C").CanDrag());
}

}  // namespace
}  // namespace Testing
