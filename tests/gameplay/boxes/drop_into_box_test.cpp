/*
 * Checks how dragged items choose, enter and leave boxes, and what happens to them there.
 * BuildShelf makes one box and three items from fields that a test supplies, and Enters performs a
 * whole drag and reports whether the item ended up inside. Each such drag also compares the box
 * foreseen before release with the actual outcome, so the preview and the drop are held to the
 * same rules throughout.
 */
#include "tests/support/item_test.h"

namespace Testing {
namespace {

using namespace Engine;

class DropIntoBoxTest : public ItemTest {
protected:
    static constexpr Vec2 Shelf{0, 5};

    /// The items "A", "B" and "C", side by side at height 0, which all belong in the "Shelf".
    void BuildShelf(std::string_view itemFields, std::string_view boxFields = "") {
        // The item's fields follow "_box" and so need a comma in front, unless there are none. The
        // box's fields stand alone in their braces.
        content.Write("item.json", fmt::format(R"({{"template": "thing",
            "ItemDragIntoBoxController": {{"_box": "Shelf"{}{}}}}})",
                                               itemFields.empty() ? "" : ",", itemFields));
        Build(fmt::format(
            R"({{"template": "box", "name": "Shelf", "position": [0, 5], "BoxController": {{{}}}}},
            {{"template": "item", "name": "A", "position": [-2, 0]}}, {{"template": "item", "name": "B"}},
            {{"template": "item", "name": "C", "position": [2, 0]}})",
            boxFields));
    }

    /// Drags the item there, and checks that it had foreseen the outcome.
    bool Enters(std::string_view name, Vec2 place) {
        Grab(name);
        FingerMove(OnScreen(place));
        // This must be asked while the finger is still down, since the release changes the item's
        // state. A refused drop must have been foreseen as null, even if the item has been in a
        // box before.
        const BoxController* foreseen = Item(name).BoxToEnterAt(Vec3(OnScreen(place), 0));
        FingerUp();
        RunSeconds(0.3);
        EXPECT_EQ(foreseen, Item(name).IsInsideBox() ? Item(name).LastBox() : nullptr);
        return Item(name).IsInsideBox();
    }
};

TEST_F(DropIntoBoxTest, EventsComeInOrder) {
    BuildShelf(R"("_canBackPositionAfterDropIntoBox": true, "_canBackPositionWhenDropOutsideTheBox": true)");
    // With A and B already in, C is the last item, so its drop raises the event for a full box
    // too.
    Put("A", Shelf);
    Put("B", Shelf);

    auto& item = Item("C");
    std::string heard;
    const auto note = [&](auto& event, const char* word) {
        // The word is captured by value because each handler runs long after this call has
        // returned.
        event.Add(item, [&heard, word] { heard += word; });
    };
    note(item.OnBeginDrag, "begin ");
    note(item.OnBeginDrag2, "begin2 ");
    note(item.OnPreDrop, "pre ");
    note(item.OnDropOutsideTheBox, "outside ");
    note(item.OnDropInsideTheBox, "inside ");
    note(Box("Shelf").OnItemDropIntoSelf, "box ");
    note(Box("Shelf").OnAllItemsDropIntoSelf, "all ");
    note(item.OnDrop, "drop ");
    note(item.OnDrop2, "drop2 ");
    note(item.OnDrop4, "drop4");
    Put("C", Shelf);
    // The "outside" event is heard even for a drop that enters, and the box hears of the item
    // before the item's own "inside" event.
    EXPECT_EQ(heard, "begin begin2 pre outside box all inside drop drop2 drop4");
    EXPECT_TRUE(item.IsInsideBox());
    // C counts as inside, yet has gone back to where its drag began.
    EXPECT_TRUE(IsAt("C", {2, 0}));
}

TEST_F(DropIntoBoxTest, TheNearestOpenBoxOfTheTopPriorityTakesIt) {
    // A's own collider lies on the box layer with the highest priority, so the search must pass
    // over the dragged item itself.
    Build(R"({"template": "box", "name": "Left", "position": [-1, 5]},
             {"template": "box", "name": "Right", "position": [1, 5]},
             {"template": "box", "name": "Lid", "position": [0, 7.5], "BoxCollider": {"priority": 1}},
             {"template": "box", "name": "Foreign", "position": [0, -5]},
             {"template": "thing", "name": "A", "layer": "Box", "BoxCollider": {"priority": 9},
              "ItemDragIntoBoxController": {"_box": "Left", "_boxes": ["Right"]}})");
    EXPECT_FALSE(Enters("A", {0, -5}));
    // Lid has the higher priority here but is not one of A's boxes. It refuses the drop instead of
    // letting a box beneath take it.
    EXPECT_FALSE(Enters("A", {0.2, 6.2}));
    // At x 0.2, Right is 0.8 away and Left 1.2, so Right takes the item.
    EXPECT_TRUE(Enters("A", {0.2, 5}));
    EXPECT_TRUE(Box("Right").HasItemInside());
    // Left counts A as put away although it lies in Right: any of an item's boxes will do.
    EXPECT_TRUE(Box("Left").IsAllItemInBox() && !Box("Left").HasItemInside());

    // A closed box is passed over, and the next nearest one takes the item.
    Box("Right").SetIsOpen(false);
    EXPECT_TRUE(Enters("A", {0.2, 5}));
    EXPECT_TRUE(Box("Left").HasItemInside());

    Item("A").CanDropIntoBox = false;
    EXPECT_FALSE(Enters("A", {0.2, 5}));
}

TEST_F(DropIntoBoxTest, ThePlaceRulesDecideWhereASecondItemGoes) {
    // The drop is nearest to the place (1, 6), then to (0, 6), then to (-1, 6).
    constexpr Vec2 Drop(0.9, 4);
    const struct {
        const char* rule;
        Vec2 first;
        std::optional<Vec2> second;
    } cases[] = {
        {"_changeSortingOrderWhenDragging", {1, 6}, Vec2(0, 6)},  // no rule at all
        {"_isSnapPositionByOrder", {-1, 6}, Vec2(0, 6)},
        {"_canDropDupplicatePosition", {1, 6}, Vec2(1, 6)},
        {"_notDropIntoBoxWhenDupplicatePosition", {1, 6}, std::nullopt},
    };
    for (const auto& [rule, first, second] : cases) {
        SCOPED_TRACE(rule);
        BuildShelf(fmt::format(R"("_autoSetPositionWhenInBox": true, "{}": true,
                                  "_possiblePositionsInBox": [[-1, 6], [0, 6], [1, 6]])",
                               rule));
        EXPECT_TRUE(Enters("A", Drop));
        EXPECT_TRUE(Enters("A", Drop)) << "its own place is free to it";
        EXPECT_EQ(Enters("B", Drop), second.has_value());
        EXPECT_TRUE(IsAt("A", first));
        EXPECT_TRUE(IsAt("B", second.value_or(Drop)));
    }
}

TEST_F(DropIntoBoxTest, ItSettlesWithThePlacesTurnAndOrder) {
    BuildShelf(R"("_autoSetPositionWhenInBox": true, "_attachToTheBoxWhenDropInside": true,
                  "_isRelativePosition": true, "_isSnapPositionByOrder": true, "_offsetPositionInBox": [0, 0.5],
                  "_possiblePositionsInBox": [[-1, 0], [1, 0]], "_haveAnimBeginDrag": true,
                  "_haveAnimWhenDropIntoTheBox": true, "_scaleDropIntoTheBox": 0.5,
                  "_eulerAnglesDropIntoTheBoxByPosition": [[0, 0, 30], [0, 0, 60]],
                  "_immediatelyEulerRotationWhenDropIntoBox": true, "_sfxWhenDropIntoBox": "sounds/put",
                  "_canDeformWhenDropIntoBox": true, "_deformWhenDropIntoBox": "other")",
               R"("_sortingOrderType": "Positions",
                  "_sortingOrderOfItemByPositions": [{"Position": [-1, 0], "SortingOrder": -7}])");
    const Object& a = Named("A");
    DragTo("A", Shelf);
    // The turn is there at once, while the sound and the table's order come later, when the item
    // has settled.
    EXPECT_EQ(std::tuple(a.LocalEulerAngles().z, OrderOf("A"), SoundsPlaying()), std::tuple(30.f, 1, 0));
    ASSERT_TRUE(RunUntil([&] { return SoundsPlaying() == 1; }, 0.3));
    // The place is relative to the shelf: (0, 5) + (-1, 0) + the offset (0, 0.5) gives (-1, 5.5).
    EXPECT_TRUE(IsAt("A", {-1, 5.5}));
    EXPECT_EQ(std::tuple(a.LocalEulerAngles().z, a.LocalScale().x, OrderOf("A"), SpriteOf("A")),
              std::tuple(30.f, 0.5f, -7, "other"));

    // The table has no order for the second place, and there is no third.
    Put("B", {0, 4});
    EXPECT_EQ(OrderOf("B"), 2);
    Put("C", {0, 4});
    // C falls back on the box's own position plus the offset, not on the point where it was
    // dropped.
    EXPECT_TRUE(IsAt("C", {0, 5.5}));

    // Taking the item up again gives it back its former sprite.
    Grab("A");
    EXPECT_EQ(SpriteOf("A"), "square");
}

TEST_F(DropIntoBoxTest, ADropPointCountsInPlaceOfTheFinger) {
    BuildShelf("");
    // The point hangs 3 units above B, so letting go at height 2 puts it at height 5, the shelf's
    // centre.
    Item("B").SetDropPoint(&Spawn(R"({"position": [0, 3]})", &Named("B")));
    Put("B", {0, 2});
    EXPECT_TRUE(Item("B").IsInsideBox());
}

TEST_F(DropIntoBoxTest, AnItemCanBeLockedInOrHidden) {
    for (const char* lock : {"_disableDragWhenDroppedToTheBox", "_disableColliderWhenDroppedToTheBox",
                             "_hideWhenDroppedToTheBox"}) {
        BuildShelf(fmt::format(R"("{}": true)", lock));
        Put("A", Shelf);
        // Each lock must make this second drag fail, so the item stays where the first one left
        // it.
        Put("A", {0, -3});
        EXPECT_TRUE(IsAt("A", Shelf)) << lock;
    }
}

TEST_F(DropIntoBoxTest, ABoxThatADropClosesKeepsItsItemUntilOpened) {
    BuildShelf(R"("_initialBox": "Shelf")", R"("_isCloseAfterItemDropped": true)");
    BoxController& box = Box("Shelf");
    std::string heard;
    box.OnOpened.Add(box, [&] { heard += "opened "; });
    box.OnClosed.Add(box, [&] { heard += "closed "; });

    Put("A", Shelf);
    EXPECT_FALSE(Item("A").CanDrag());
    // The closed box turns B away even though B belongs in it.
    EXPECT_FALSE(Enters("B", {1.2, 5}));
    EXPECT_EQ(OrderOf("B"), -1);

    box.SetIsOpen(true);
    box.SetIsOpen(true);
    // Opening an open box again raises no second event, and the closing caused by the drop was not
    // announced through OnClosed.
    EXPECT_EQ(heard, "opened ");
    // Now that the box is open, A can be dragged out again.
    EXPECT_FALSE(Enters("A", {0, -3}));
}

TEST_F(DropIntoBoxTest, AStackIsBuiltFromTheBottomAndTakenFromTheTop) {
    constexpr auto Stack = R"("_enableOrderDropIntoBox": true, "_stackOrderItemsInBox": ["A", "B", "C"])";
    const auto free = [] {
        return std::tuple(Item("A").CanDrag(), Item("B").CanDrag(), Item("C").CanDrag());
    };

    BuildShelf("", Stack);
    EXPECT_TRUE(Enters("A", {0, 3.8}));
    // C may not enter before B, which comes below it in the stack.
    EXPECT_FALSE(Enters("C", {0, 6.2}));
    EXPECT_TRUE(Enters("B", Shelf));
    // B lies on A and locks it, while C is still outside and stays free.
    EXPECT_EQ(free(), std::tuple(false, true, true));
    EXPECT_FALSE(Enters("B", {0, 0}));
    EXPECT_EQ(free(), std::tuple(true, true, true));

    BuildShelf(R"("_isInBoxInAwake": true)", Stack);
    // When the items start inside, just the top one can be taken.
    EXPECT_EQ(free(), std::tuple(false, false, true));
}

TEST_F(DropIntoBoxTest, ASetterGivesAnItemAnotherBox) {
    Build(R"({"template": "box", "name": "Shelf", "position": [0, 5]},
             {"template": "box", "name": "Tray", "position": [0, -5], "layer": "Area"},
             {"template": "thing", "name": "A",
              "ItemDragIntoBoxController": {"_box": "Shelf", "_autoSetPositionWhenInBox": true, "_canDrag": false}},
             {"name": "Later", "active": false, "ItemDragSetter": {"_itemDrag": "A", "_canDrag": true},
              "ItemDragIntoBoxControllerSetter": {"_itemDragIntoBoxController": "A", "_boxController": "Tray",
                                                  "_possiblePositions": [[1, -5]]}})");
    // The setters act on activation: A becomes draggable, and its box and places are replaced, so
    // the shelf no longer accepts it.
    Named("Later").SetActive(true);
    EXPECT_FALSE(Enters("A", Shelf));
    EXPECT_TRUE(Enters("A", {0, -5}));
    EXPECT_TRUE(IsAt("A", {1, -5}));
}

TEST_F(DropIntoBoxTest, ItemsAndBoxesMayBeDestroyedAtAnyTime) {
    BuildShelf(R"("_autoSetPositionWhenInBox": true, "_possiblePositionsInBox": [[0, 6]])");
    Named("B").Destroy();
    Box("Shelf").RemoveItem(Item("C"));
    DragTo("A", Shelf);
    // B is destroyed and C was removed from the box's items, so A alone completes it.
    EXPECT_TRUE(Box("Shelf").IsAllItemInBox());

    // A has only just been dropped, so the box may vanish while its item is settling. C then finds
    // no box where its own one stood.
    Named("Shelf").Destroy();
    RunSeconds(0.3);
    EXPECT_FALSE(Enters("C", Shelf));
}

}  // namespace
}  // namespace Testing
