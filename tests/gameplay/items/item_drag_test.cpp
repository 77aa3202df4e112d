/*
 * Follows an item through pick-up, drag, drop and return, and checks what it shows and where it
 * rests. BuildCap sets up the common scene of one cap and the shelf it belongs in, and FloatRange
 * measures the hover animation by watching the cap's height. DragTo followed by a check looks at
 * the cap right after release, while Put is used where it should have come to rest. Event
 * handlers, the haptics journal and captured errors record what can't be read from the objects
 * themselves.
 */
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "gameplay/items/item_drag_hintable_controller.h"
#include "gameplay/items/item_throw_when_drop_outside_the_box.h"
#include "tests/support/captured_errors.h"
#include "tests/support/item_test.h"

namespace Testing {
namespace {

using namespace Engine;

class ItemDragTest : public ItemTest {
protected:
    /// A "Cap" at the origin that belongs in the "Shelf" at 0, 5.
    void BuildCap(std::string_view fields, std::string_view components) {
        // The fields land in front of "_box", so a text that isn't empty must end in a comma. The
        // components follow a comma, so they must not be empty; a test without any passes a "note"
        // instead.
        Build(fmt::format(R"({{"template": "box", "name": "Shelf", "position": [0, 5]}},
            {{"template": "thing", "name": "Cap", "ItemDragIntoBoxController": {{{} "_box": "Shelf"}}, {}}})",
                          fields, components));
    }

    /// The lowest and the highest that the cap gets in one whole float.
    Vec2 FloatRange() {
        // Both ends start from the present height, so a cap that doesn't move gives two equal
        // numbers.
        Vec2 range(PlaceOf("Cap").y);
        for (int frame = 0; frame < 250; ++frame) {
            RunFrames();
            range = {std::min(range.x, PlaceOf("Cap").y), std::max(range.y, PlaceOf("Cap").y)};
        }
        // Rounds to tenths so that tests can compare exactly: a peak of 0.497 counts as 0.5.
        return glm::round(range * 10.f) / 10.f;
    }
};

TEST_F(ItemDragTest, ShowsThatItIsHeldAndStopsAtTheDrop) {
    // The parent is scaled by 0.5 and the cap turned by 20 degrees. Since the look below reads the
    // local scale, 1.5 is expected for the held cap whatever the parent's scale.
    Build(R"({"scale": 0.5, "children": [{"template": "thing", "name": "Cap", "rotation": 20,
        "ItemDrag": {"_haveAnimBeginDrag": true, "_scaleBeginDrag": 1.5, "_canDeformBeginDrag": true,
                     "_deformBeginDrag": "other", "_sfxDragging": "sounds/scrub", "_vfxWhenBeginDrag": ["Steam"],
                     "_isVibrationWhenDragging": true, "_centerToMousePositionWhenBeginDrag": true,
                     "_offsetCenterToMousePositionWhenBeginDrag": [0, 1]},
        "children": [{"name": "Steam", "active": false}]}]})");
    const Object& cap = Named("Cap");
    const auto look = [&] {
        return std::tuple(cap.LocalScale().x, std::round(cap.EulerAngles().z), SpriteOf("Cap"),
                          Named("Steam").IsActive(), SoundsPlaying());
    };

    FingerDown(OnScreen({0.1, 0}));
    RunSeconds(3);
    // The cap centres on the finger at {0.1, 0} and is then raised by the offset of {0, 1}.
    EXPECT_TRUE(IsAt("Cap", {0.1, 1}));
    EXPECT_EQ(look(), std::tuple(1.5f, 0.f, "other", true, 1));

    FingerUp();
    // Taken right after the release. Two seconds later the count must be the same, and more than
    // one pulse shows that the vibration repeated while the cap was held.
    const size_t pulses = JournalOf("haptics").size();
    RunSeconds(2);
    EXPECT_EQ(look(), std::tuple(1.f, 20.f, "square", false, 0));
    EXPECT_GT(pulses, 1);
    EXPECT_EQ(JournalOf("haptics").size(), pulses);
}

TEST_F(ItemDragTest, LeavesNoLoopRunningWhenPickedTwiceOrDestroyed) {
    Build(R"({"template": "thing", "name": "Cap",
              "ItemDrag": {"_canDrop": false, "_sfxDragging": "sounds/scrub", "_isVibrationWhenDragging": true}})");
    DragTo("Cap", {2, 0});
    // A second pick-up after a release with _canDrop off must not start another loop on top of the
    // first: one sound, not two.
    Grab("Cap");
    EXPECT_EQ(SoundsPlaying(), 1);

    // The item disappears while the finger holds it. The move and the release that follow have no
    // item to act on, and neither sound nor vibration may go on.
    Named("Cap").Destroy();
    FingerMove(OnScreen({0, 0}), 0.1);
    FingerUp();
    const size_t pulses = JournalOf("haptics").size();
    RunSeconds(2);
    EXPECT_EQ(SoundsPlaying(), 0);
    EXPECT_EQ(JournalOf("haptics").size(), pulses);
}

TEST_F(ItemDragTest, GoesHomeFromOffTheScreenOrAlways) {
    // The edge of the screen lies between the drops at 5.3 and 5.5. A drop beyond it goes home
    // even when _canBackPositionWhenDrop is false. With that field true as well, the arrival is
    // reported twice, hence "off home home".
    const struct {
        bool alwaysReturns;
        float dropX;
        float endX;
        const char* heard;
    } cases[] = {{false, 5.3, 5.3, "on"},
                 {false, 5.5, 0, "off home"},
                 {true, 2, 0, "on home"},
                 {true, 5.5, 0, "off home home"}};
    for (const auto& expected : cases) {
        Build(fmt::format(
            R"({{"template": "thing", "name": "Cap", "ItemDrag": {{"_canBackPositionWhenDrop": {}}}}})",
            expected.alwaysReturns));
        auto& cap = The<ItemDrag>("Cap");
        std::string heard;
        // The flag tells whether the drop was off the screen, not whether the item returns: in the
        // third case it goes home and still reports "on".
        cap.OnDrop4.Add(cap, [&](bool isSentHome) { heard += isSentHome ? "off" : "on"; });
        cap.OnBackToInitialPositionComplete.Add(cap, [&] { heard += " home"; });
        Put("Cap", {expected.dropX, 0});
        EXPECT_EQ(heard, expected.heard);
        EXPECT_TRUE(IsAt("Cap", {expected.endX, 0}));
    }
}

TEST_F(ItemDragTest, NeverMakesItsHomeOffTheScreen) {
    BuildCap("", R"("note": "")");
    Put("Cap", {2, 0});
    // DragTo doesn't wait for the way back, so the next pick-up catches the cap while it is still
    // returning from x 7. That place must not become its home, which stays at {2, 0} from the
    // first drop.
    DragTo("Cap", {7, 0});
    Put("Cap", {7, 1});
    EXPECT_TRUE(IsAt("Cap", {2, 0}));
}

TEST_F(ItemDragTest, IsDrawnHighUntilItIsHomeOrInItsBox) {
    BuildCap(
        R"("_canBackPositionWhenDropOutsideTheBox": true, "_changeSortingOrderWhenDragging": false,)",
        R"("SortingGroup": {"order": 4}, "DragToChangeSortingOrder": {}, "ItemDisableSortingGroupWhenDropped": {})");
    const auto& group = The<SortingGroup>("Cap");
    DragTo("Cap", {3, 0});
    // Released outside the box, the cap is on its way home and still drawn at 1000. Its own order
    // of 4 returns on arrival.
    EXPECT_EQ(group.SortingOrder(), 1000);
    RunSeconds(0.3);
    EXPECT_EQ(group.SortingOrder(), 4);

    Put("Cap", {0, 5});
    // In the box the group is switched off and its order is 0. Picking the cap up again must
    // enable the group.
    EXPECT_EQ(std::pair(group.SortingOrder(), group.IsEnabled()), std::pair(0, false));
    Grab("Cap");
    EXPECT_TRUE(group.IsEnabled());
}

TEST_F(ItemDragTest, FloatsOnlyWhileItLiesLoose) {
    BuildCap("", R"("ItemDragHoverAnimation": {})");
    EXPECT_EQ(FloatRange(), Vec2(0, 0.5));
    Grab("Cap");
    FingerMove(OnScreen({0, -3}));
    // While held, the cap stays exactly at the finger's height. After the release it floats half a
    // unit above the new place, not above the old one.
    EXPECT_EQ(FloatRange(), Vec2(-3, -3));
    FingerUp();
    EXPECT_EQ(FloatRange(), Vec2(-3, -2.5));
    Put("Cap", {0, 5});
    EXPECT_EQ(FloatRange(), Vec2(5, 5));

    // With the return switched on, the float has to start over from home after a drop elsewhere.
    BuildCap(R"("_canBackPositionWhenDropOutsideTheBox": true,)", R"("ItemDragHoverAnimation": {})");
    Put("Cap", {3, -3});
    EXPECT_EQ(FloatRange(), Vec2(0, 0.5));
}

TEST_F(ItemDragTest, HeldAtAnOffsetItDriftsBackButNotBelowItsLimit) {
    BuildCap("", R"("ItemDragHoverAnimation": {"_enableMinY": true, "_minY": -4})");
    Item("Cap").SetPositionOffsetMode({0, 1});
    DragTo("Cap", {0, -3});
    // The finger is at -3 and the offset lifts the cap to -2. Left alone, it sinks by that 1 and
    // then floats from -3.
    EXPECT_TRUE(IsAt("Cap", {0, -2}));
    RunSeconds(4);
    EXPECT_EQ(FloatRange(), Vec2(-3, -2.5));

    // This drop is aimed below the _minY of -4. The cap ends up floating between -3.5 and -3, so
    // the drift stops above the limit.
    DragTo("Cap", {0, -5});
    RunSeconds(4);
    EXPECT_EQ(FloatRange(), Vec2(-3.5, -3));

    // The item is over the shelf, though the finger isn't.
    DragTo("Cap", {0, 3});
    EXPECT_TRUE(Item("Cap").IsInsideBox());
}

TEST_F(ItemDragTest, ASupplyShowsItsItemOnlyWhileItIsOut) {
    BuildCap("", R"("ItemShowHideWhenDrag": {"_spriteRender": "Look"},
                    "children": [{"name": "Look", "SpriteRenderer": {}}])");
    Put("Cap", {3, 0});
    EXPECT_TRUE(IsAt("Cap", {0, 0}));
    // Out of its box the cap goes home and its picture is scaled to 0; in the box it is shown at
    // full scale.
    EXPECT_EQ(Named("Look").LocalScale().x, 0);
    Put("Cap", {0, 5});
    EXPECT_TRUE(IsAt("Cap", {0, 5}));
    EXPECT_EQ(Named("Look").LocalScale().x, 1);
}

TEST_F(ItemDragTest, AHintMakesOneGhostAndItsHighlightGoesAtThePickUp) {
    BuildCap(R"("_canDeformWhenDropIntoBox": true, "_deformWhenDropIntoBox": "other",)",
             R"("ItemDragHintableController": {})");
    auto& hint = The<ItemDragHintableController>("Cap");
    // A closed box makes the hint unavailable.
    Box("Shelf").SetIsOpen(false);
    EXPECT_FALSE(hint.IsHintable());
    Box("Shelf").SetIsOpen(true);

    hint.Show();
    // Kept as a Ref, which turns empty once the ghost is destroyed; that is what the check after
    // RevertHint relies on.
    const Ref<Object> ghost = hint.HintObject();
    hint.Show();
    EXPECT_EQ(hint.HintObject(), ghost.Get());
    // The ghost already wears the sprite that the cap will take on in the box.
    EXPECT_EQ(SpriteOf(ghost->Name()), "other");
    EXPECT_FALSE(hint.IsHintable());

    // Puts the highlight on by hand; the pick-up inside Put has to remove it.
    hint.GetSpriteRenderer().SetMaterial(LoadAsset<Material>("materials/outline"));
    Put("Cap", {3, 0});
    EXPECT_FALSE(hint.GetSpriteRenderer().GetMaterial());
    hint.RevertHint(false, true);
    // The ghost is gone after a frame, and then the hint can be shown again.
    RunFrames();
    EXPECT_FALSE(ghost);
    EXPECT_TRUE(hint.IsHintable());
}

TEST_F(ItemDragTest, LitterFliesOffTheNearerSide) {
    // A drop at 1 leaves to the right, at 20. The middle counts as left, so a drop at 0 ends at
    // -20.
    for (const auto& [dropX, endX] : {std::pair(1.f, 20.f), std::pair(0.f, -20.f)}) {
        // Litter needs no box of its own.
        Build(R"({"template": "thing", "name": "Cap", "ItemDragIntoBoxController": {},
                  "ItemThrowWhenDropOutsideTheBox": {}})");
        auto& litter = The<ItemThrowWhenDropOutsideTheBox>("Cap");
        bool isGone = false;
        litter.OnComplete.Add(litter, [&] { isGone = true; });
        DragTo("Cap", {dropX, -2});
        // IsComplete is true as soon as the item is dropped, while OnComplete waits for the end of
        // the flight, which must come within 0.6 seconds.
        EXPECT_TRUE(litter.IsComplete() && !isGone);
        ASSERT_TRUE(RunUntil([&] { return isGone; }, 0.6));
        EXPECT_TRUE(IsAt("Cap", {endX, -2}));
    }

    // Without the throwing component a missing box is a content error. The capture has to exist
    // before Build, as that is when the error is logged.
    const CapturedErrors errors;
    Build(R"({"template": "thing", "name": "Cap", "ItemDragIntoBoxController": {}})");
    EXPECT_THAT(errors.lines, testing::Contains(testing::HasSubstr("must name a box")));
}

}  // namespace
}  // namespace Testing
