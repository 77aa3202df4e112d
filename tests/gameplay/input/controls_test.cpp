/*
 * Feeds finger input into small scenes and checks which object answers, where it ends up and in
 * what order it is drawn. Most steps go through the fixture's helpers such as Grab, DragTo and
 * Tap, but one test feeds the input directly to fit a press and a release into a single frame. The
 * object "Controls" stands for the input as a whole: switching it off and on again imitates a
 * pause. Several tests rely on a fixed number of frames to catch an item on its way home or to let
 * it arrive.
 */
#include "engine/input/input.h"
#include "framework/audio/sound_manager.h"
#include "gameplay/input/camera_dragable.h"
#include "gameplay/input/sorting_order_manager.h"
#include "gameplay/input/sprite_button.h"
#include "tests/support/item_test.h"

namespace Testing {
namespace {

using namespace Engine;

using ControlsTest = ItemTest;

TEST_F(ControlsTest, AnItemIsDrawnUnderTheFingerInTheFrameOfTheMove) {
    Build(R"({"template": "thing", "name": "Cap", "ItemDrag": {"_canBackPositionWhenDrop": true}})");
    Vec2 drawnAt(0);
    // Records the place in the draw phase, which is what the picture of that frame shows. Reading
    // it after the frame could hide a lag.
    world->On(Phase::Draw).Add(Named("Cap"), [&] { drawnAt = PlaceOf("Cap"); });

    // Caught on its way home, it belongs to the finger again.
    DragTo("Cap", {4, 0});
    RunFrames(4);
    Grab("Cap");
    FingerMove(OnScreen({2, 3}));
    EXPECT_LT(glm::distance(drawnAt, Vec2(2, 3)), 0.001);
    // Thirty more frames would carry the cap away if its interrupted way home were still running.
    RunFrames(30);
    EXPECT_TRUE(IsAt("Cap", {2, 3}));
}

TEST_F(ControlsTest, ADragWithinOneFrameArrives) {
    Build(R"({"template": "thing", "name": "Cap", "ItemDrag": {}})");
    // The press is 0.25 right of the cap's centre, and that grip is kept: released at {3.25, 1},
    // the cap lies at {3, 1}. Both events are waiting before the frame runs.
    Input().FeedDown(OnScreen({0.25, 0}));
    Input().FeedUp(OnScreen({3.25, 1}));
    RunFrames();
    EXPECT_TRUE(IsAt("Cap", {3, 1}));
    EXPECT_FALSE(The<ItemDrag>("Cap").IsDragging());
}

TEST_F(ControlsTest, TheStyleConstrainsTheDrag) {
    // The cap starts at z 2, which only "Free" keeps; the other styles end at z 0. "X" and
    // "FreeInside" are clamped to the limits, so 3 becomes 1 and, for "FreeInside", -4 becomes -2.
    // "Y" and "yUp" go past them, to -4 and 4, and "yUp" ignores the way down.
    const struct {
        const char* style;
        Vec2 to;
        Vec3 end;
    } cases[] = {
        {"Free", {3, -4}, {3, -4, 2}}, {"X", {3, -4}, {1, 0, 0}},  {"Y", {3, -4}, {0, -4, 0}},
        {"yUp", {3, -4}, {0, 0, 0}},   {"yUp", {3, 4}, {0, 4, 0}}, {"FreeInside", {3, -4}, {1, -2, 0}},
    };
    for (const auto& [style, to, end] : cases) {
        Build(fmt::format(R"({{"template": "thing", "name": "Cap", "position": [0, 0, 2],
            "ItemDrag": {{"_dragStyle": "{}", "_minDragPos": [-1, -2], "_maxDragPos": [1, 2]}}}})",
                          style));
        DragTo("Cap", to);
        EXPECT_LT(glm::distance(Named("Cap").Position(), end), 0.001) << style;
    }
}

TEST_F(ControlsTest, ALockedItemHidesTheOneBehindAndTheCameraPansInstead) {
    Build(
        R"({"template": "thing", "name": "Front", "SpriteRenderer": {"order": 2}, "ItemDrag": {"_canDrag": false}},
             {"template": "thing", "name": "Back", "ItemDrag": {}})");
    DragTo("Front", {2, 0});
    // The camera can't be dragged until SetCanDrag, so the first drag moves nothing at all.
    EXPECT_TRUE(IsAt("Camera", {0, 0}));

    auto& camera = The<CameraDragable>("Camera");
    camera.SetCanDrag(true);
    camera.SetDragStyle(ItemDragModeStyle::X);
    // Dragging 2 to the right pulls the camera 2 to the left, which this limit cuts to -1.5. Style
    // X drops the vertical part.
    camera.SetMinDragPos({-1.5, 0, 0});
    DragTo("Front", {2, 2});
    EXPECT_EQ(Named("Camera").Position(), Vec3(-1.5, 0, -10));
    EXPECT_TRUE(IsAt("Front", {0, 0}));
    EXPECT_TRUE(IsAt("Back", {0, 0}));
}

TEST_F(ControlsTest, NothingMovesFromUnderTheInterfaceOrWhileTheInputIsOff) {
    Build(R"({"template": "thing", "name": "Cap", "ItemDrag": {}})");
    Grab("Cap");
    // With the input off, neither the move nor the release reaches the cap, so it still believes
    // that it is held.
    Named("Controls").SetActive(false);
    FingerMove(OnScreen({2, 0}));
    FingerUp();
    EXPECT_TRUE(The<ItemDrag>("Cap").IsDragging());

    Named("Controls").SetActive(true);
    // Claims every point for the interface, so the new press can't pick the cap. The hold left
    // over from before is ended all the same.
    Input().SetInterfaceTest(Named("Cap"), [](Vec2) { return true; });
    DragTo("Cap", {2, 0});
    EXPECT_TRUE(IsAt("Cap", {0, 0}));
    EXPECT_FALSE(The<ItemDrag>("Cap").IsDragging());
}

// As when a popup pauses the level under the finger, and the finger lifts on the popup.
TEST_F(ControlsTest, AThingWhoseFingerLiftedWhileTheInputWasOffIsLetGoOnceItIsBack) {
    for (const bool isPickingAtOnce : {false, true}) {
        Build(R"({"template": "thing", "name": "Cap", "ItemDrag": {"_canBackPositionWhenDrop": true}},
                 {"template": "thing", "name": "Ball", "position": [-3, 0], "ItemDrag": {}})");
        Grab("Cap");
        FingerMove(OnScreen({2, 0}));
        Named("Controls").SetActive(false);
        FingerUp();
        Named("Controls").SetActive(true);
        // A new pick right after the input returns must not take over or swallow the old release:
        // Cap is let go and Ball is held.
        if (isPickingAtOnce) Grab("Ball");
        RunFrames(40);
        EXPECT_TRUE(IsAt("Cap", {0, 0})) << isPickingAtOnce;
        EXPECT_FALSE(The<ItemDrag>("Cap").IsDragging()) << isPickingAtOnce;
        EXPECT_EQ(The<ItemDrag>("Ball").IsDragging(), isPickingAtOnce);
        if (isPickingAtOnce) FingerUp();
    }
}

TEST_F(ControlsTest, WhatIsPickedIsLiftedAboveAllWithItsParts) {
    Build(R"({"template": "thing", "name": "Pot", "SpriteRenderer": {"order": 5}, "ItemDragSortingOrder": {},
              "children": [{"name": "Lid", "SpriteRenderer": {"order": 7}}]},
             {"template": "thing", "name": "Cap", "position": [3, 0], "SpriteRenderer": {"order": 19},
              "ItemDragSortingOrder": {}})");
    Tap(OnScreen(PlaceOf("Pot")));
    Tap(OnScreen(PlaceOf("Cap")));
    // The highest order in the scene is Cap's 19, so Pot goes to 20, and Lid keeps its distance of
    // 2 at 22. Cap, tapped next, must clear Lid and gets 23.
    EXPECT_EQ(std::tuple(OrderOf("Pot"), OrderOf("Lid"), OrderOf("Cap")), std::tuple(20, 22, 23));

    // Raises the known top to 50 through another object, so the next pick gets 51.
    The<SortingOrderManager>("Controls").SetSortingOrder(Named("Camera"), 50);
    Tap(OnScreen(PlaceOf("Cap")));
    EXPECT_EQ(OrderOf("Cap"), 51);
}

TEST_F(ControlsTest, AButtonAnswersTapsWhileEnabled) {
    Build(R"({"template": "thing", "name": "Bell", "SpriteButton": {}},
             {"name": "Lock", "active": false, "SpriteButtonSetter": {"_targetSpriteButton": "Bell"}})");
    Orbkit::SoundManager::I().Cache({LoadAsset<Orbkit::SoundSO>("sounds/tap")});
    int clicks = 0;
    The<SpriteButton>("Bell").OnClick.Add(Named("Bell"), [&] { ++clicks; });

    // The finger goes down and up within 0.4 of the centre, but the 0.8 between makes it a drag,
    // not a click.
    Drag(OnScreen({-0.4, 0}), OnScreen({0.4, 0}));
    EXPECT_EQ(clicks, 0);
    Tap(OnScreen({0, 0}));
    EXPECT_EQ(std::pair(clicks, SoundsPlaying()), std::pair(1, 1));

    // Lets the click's sound run out, so that 0 sounds below means that the tap started none.
    RunSeconds(1);
    Named("Lock").SetActive(true);
    Tap(OnScreen({0, 0}));
    EXPECT_EQ(std::pair(clicks, SoundsPlaying()), std::pair(1, 0));
}

}  // namespace
}  // namespace Testing
