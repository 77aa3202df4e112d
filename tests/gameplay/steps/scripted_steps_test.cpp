/*
 * Checks steps that run by themselves: how long they hold the script, what they do to the scene,
 * and what happens to it when they are entered or left. BuildScript takes the components of First
 * and the scene's other objects, and the script is already running when it returns. Tests then
 * either measure the time until First is left or stop at chosen moments to look at objects
 * half-way through a sequence. Many of the times rely on the steps' default durations, so a
 * changed default shows up here.
 */
#include "engine/draw/sprite_renderer.h"
#include "gameplay/boxes/box_have_door_controller.h"
#include "gameplay/input/sprite_button.h"
#include "gameplay/reactions/contact_reactions.h"
#include "tests/support/script_test.h"

namespace Testing {
namespace {

using namespace Engine;

class ScriptedStepsTest : public ScriptTest {
protected:
    /// Runs until the script has left "First", and gives the seconds that took, to a frame.
    double SecondsInFirst(double limit = 10) {
        double seconds = 0;
        while (Current() == "First" && seconds < limit) {
            RunFrames();
            seconds += FrameSeconds;
        }
        return seconds;
    }
};

TEST_F(ScriptedStepsTest, ScriptedStepsEndWithTheirLongestPart) {
    constexpr auto Things = R"({"template": "thing", "name": "Old", "position": [3, 1]},
        {"template": "thing", "name": "New", "position": [0, 0]}, {"template": "thing", "name": "Curtain"})";
    // The part that ends last sets the time, not the sum of the parts. Step_MoveItem waits 0.3 s
    // and its longest move takes 2 s, giving 2.3; in Step_FadeSprites the second sprite starts at
    // 1 s and fades for 0.5 s, giving 1.5.
    const std::pair<const char*, double> steps[] = {
        // The new tool starts 0.2 s after the old one: their moves overlap.
        {R"("Step_ChangeTool": {"_delay": 0.5, "_oldTools": ["Old"], "_newTools": ["New"]})", 1.9},
        {R"("Step_FadeItem": {"_oldItems": ["Old"], "_newItems": ["New"]})", 3.8},
        {R"("Step_FadeSpriteToChangeObject": {"_spriteRenderer": "Curtain", "_oldObjects": ["Old"],
            "_newObjects": ["New"]})",
         2.9},
        {R"("Step_FadeSprite": {"_spriteRenderer": "Curtain"})", 1.7},
        {R"("Step_MoveItem": {"_delay": 0.3, "_datas": [{"Target": "Old", "ToPosition": [1, 1, 0]},
            {"Target": "New", "ToPosition": [2, 2, 0], "Duration": 2}]})",
         2.3},
        {R"("Step_CharacterScaryAppear": {"_delay": 0.1, "_datas": [{"Target": "Curtain"}]})", 0.55},
        {R"("Step_FadeSprites": {"_spriteRenderer": [{"target": "Old", "delay": 0},
            {"target": "New", "delay": 1, "fadeDuration": 0.5}]})",
         1.5},
    };
    for (const auto& [step, seconds] : steps) {
        BuildScript(step, Things);
        EXPECT_NEAR(SecondsInFirst(), seconds, 2.5 * FrameSeconds) << step;
    }
}

TEST_F(ScriptedStepsTest, ToolsLeaveAlongTheirLongerCoordinateAndComeBackHome) {
    BuildScript(
        R"("Step_ChangeTool": {"_oldTools": ["Low", "Middle"], "_newTools": ["Side"], "_moveDuration": 1})",
        R"({"template": "thing", "name": "Low", "position": [1, -3], "ItemDrag": {}},
                   {"template": "thing", "name": "Middle"}, {"template": "thing", "name": "Side", "position": [-4, 1]})");
    // Side's home is (-4, 1). Its x is the longer coordinate, so it waits at x = -10 and keeps its
    // y. Low, at (1, -3), leaves along y for the same reason.
    EXPECT_TRUE(IsAt("Side", {-10, 1}));
    EXPECT_FALSE(The<ItemDrag>("Low").CanDrag());
    // Stops one frame before the 1 s move ends, while the old tools are almost out but still on
    // their way. Two frames later Low is inactive and back at its home position, ready to be shown
    // there again.
    RunSeconds(1 - FrameSeconds);
    EXPECT_LT(PlaceOf("Low").y, -19);
    EXPECT_LT(PlaceOf("Middle").y, -19);  // standing at the origin, it goes down
    RunSeconds(2 * FrameSeconds);
    EXPECT_FALSE(Named("Low").IsActive());
    EXPECT_TRUE(IsAt("Low", {1, -3}));
    RunSeconds(1);
    EXPECT_TRUE(IsAt("Side", {-4, 1}));
}

TEST_F(ScriptedStepsTest, ACurtainSwapsTheObjectsBehindIt) {
    BuildScript(
        R"("Step_FadeSpriteToChangeObject": {"_spriteRenderer": "Curtain", "_oldObjects": ["Old"],
                   "_newObjects": ["New"]})",
        R"({"template": "thing", "name": "Old"}, {"template": "thing", "name": "New", "active": false},
                   {"template": "thing", "name": "Curtain", "active": false})");
    // The swap falls between 1.65 s and 1.75 s, when the curtain is opaque, so the change cannot
    // be seen. The curtain starts inactive, is shown by the step and is inactive again at the end.
    RunSeconds(1.65);
    EXPECT_TRUE(Named("Old").IsActive());
    EXPECT_NEAR(The<SpriteRenderer>("Curtain").GetColor().a, 1, 0.01);
    RunSeconds(0.1);
    EXPECT_FALSE(Named("Old").IsActive());
    EXPECT_TRUE(Named("New").IsActive());
    RunSeconds(1.3);
    EXPECT_FALSE(Named("Curtain").IsActive());
    EXPECT_EQ(Current(), "Second");
}

TEST_F(ScriptedStepsTest, ASequenceOutlivesItsStepButDoesntMoveTheScript) {
    BuildScript(R"("Step_MoveItem": {"_datas": [{"Target": "Cup", "ToPosition": [4, 0, 0]}]})",
                R"({"template": "thing", "name": "Cup"})");
    RunSeconds(0.5);
    // Leaves while Cup is still moving. The move runs on to its target, but its end belongs to a
    // step that is no longer current, so the script stays in Last.
    Script().ChangeState("Last");
    RunSeconds(1);
    EXPECT_TRUE(IsAt("Cup", {4, 0}));
    EXPECT_EQ(Current(), "Last");
}

TEST_F(ScriptedStepsTest, StepsThatMoveOnAtOnceLeaveDuringTheirEntry) {
    BuildScript(R"("Step_TransformSetter": {"_target": "Cup", "_initPosition": true, "_position": [2, 3, 0],
                   "_initScale": true, "_scale": 2, "_isNextStep": true})",
                R"({"template": "thing", "name": "Cup"})");
    // No frame has run since BuildScript, so the step made its changes and moved on while it was
    // being entered.
    EXPECT_EQ(Current(), "Second");
    EXPECT_TRUE(IsAt("Cup", {2, 3}));
    EXPECT_EQ(Named("Cup").LocalScale(), Vec3(2));
}

TEST_F(ScriptedStepsTest, AutomaticDoorsOpenAndTheScriptGoesOnAfterThem) {
    BuildScript(
        R"("Step_BoxHaveDoor_AutoToggleOpenClose": {"_boxes": ["Cupboard"], "_disableClickWhenExitState": true})",
        R"({"template": "box", "name": "Cupboard", "BoxController": null,
                    "BoxHaveDoorController": {"_isOpen": false}, "children": [
                     {"template": "thing", "name": "Door", "DoorController": {}}]})");
    // The boxes already count as open at 0.55 s while the script still waits; it moves on within
    // the next 0.1 s. IsOpen is thus no sign that the step has ended.
    RunSeconds(0.55);
    EXPECT_TRUE(The<BoxHaveDoorController>("Cupboard").IsOpen());
    EXPECT_EQ(Current(), "First");
    RunSeconds(0.1);
    EXPECT_EQ(Current(), "Second");
}

TEST_F(ScriptedStepsTest, ModifiersActAsTheirStepIsEnteredAndLeft) {
    BuildScript(
        R"("State": {}, "Step_ItemActive": {"_items": [
                    {"StateMachineAction": "Enter", "Active": true, "Gameobjects": ["Lamp"]},
                    {"StateMachineAction": "Exit", "Active": false, "Gameobjects": ["Lamp", "Rug"]}]},
                   "Step_ItemsCheckFailWhenCollide": {"_items": ["Cup"]})",
        R"({"template": "thing", "name": "Lamp", "active": false}, {"template": "thing", "name": "Rug"},
                   {"name": "Stove", "position": [5, 5], "BoxCollider": {"size": 2}},
                   {"name": "Alarm", "active": false},
                   {"template": "thing", "name": "Cup", "ItemDrag": {},
                    "ItemCheckFailWhenCollide": {"_areaCollideToCheckFail": "Stove",
                     "OnCollideArea": [{"target": "Alarm", "call": "SetActive", "value": true}]}})");
    int wrongs = 0;
    The<ItemCheckFailWhenCollide>("Cup").OnCollideArea.Add(Named("Camera"), [&] { ++wrongs; });
    EXPECT_TRUE(Named("Lamp").IsActive());
    // Despite its name, Step_ItemsCheckFailWhenCollide keeps the check off during its step: this
    // contact is not counted, while the same contact after First has been left is.
    Put("Cup", {5, 5});
    EXPECT_EQ(wrongs, 0);
    EXPECT_FALSE(Named("Alarm").IsActive());

    Script().Next(true);
    EXPECT_FALSE(Named("Lamp").IsActive());
    EXPECT_FALSE(Named("Rug").IsActive());
    // Twice through the stove in one drag is one wrong move; the next drag is another.
    Grab("Cup");
    // The cup already stands on the stove, so it is first moved away and then enters twice. Each
    // place is held for two frames so that the contact can be noticed.
    for (const Vec2 place : {Vec2(0, 0), Vec2(5, 5), Vec2(0, 0), Vec2(5, 5)}) {
        FingerMove(OnScreen(place));
        RunFrames(2);
    }
    FingerUp();
    EXPECT_EQ(wrongs, 1);
    EXPECT_TRUE(Named("Alarm").IsActive()) << "what content binds to a wrong contact is called too";
    // Taking the cup off the stove adds nothing, though the drag begins there. The next drag back
    // onto it is the second wrong move.
    DragTo("Cup", {0, 0});
    DragTo("Cup", {5, 5});
    EXPECT_EQ(wrongs, 2);
}

TEST_F(ScriptedStepsTest, StepsThatWaitForAnEventOrAnActionMoveOnAfterIt) {
    // One scene serves all the steps below. Cup starts inside Shelf, so that it can be taken out.
    // Frog goes from Sit to Jumping on the Jump trigger, and the event at 0.5 s, the end of that
    // state, calls EndAnimation, which is what the animation step waits for.
    constexpr auto Things = R"({"template": "box", "name": "Shelf", "position": [0, 4]},
        {"template": "thing", "name": "Cup", "position": [0, 4], "ItemDragIntoBoxController": {"_box": "Shelf",
         "_isInBoxInAwake": true, "_lastBox": "Shelf"}},
        {"name": "Frog", "ItemAnimationBase": {},
         "Animator": {"states": {"Sit": {"on": {"Jump": "Jumping"}},
                                 "Jumping": {"length": 0.5, "then": "Sit",
                                             "events": [{"at": 0.5, "do": [{"target": "Frog", "call": "ItemAnimationBase.EndAnimation"}]}]}}}},
        {"template": "thing", "name": "Lamp", "active": false})";
    // The step that takes Cup out has to stay last: each BuildScript loads the scene anew, and the
    // checks after the loop look at what this row left behind.
    const std::pair<const char*, double> steps[] = {
        {R"("Step_PlayAnimation": {"_animator": "Frog", "_animationHandler": "Frog", "_isTriggerName": "Jump"})",
         0.5},
        {R"("Step_DoAction": {"_doAction": [{"target": "Lamp", "call": "SetActive", "value": true}],
            "_isNextStepEnabled": true, "_waitingTimeAfterDo": 0.4})",
         0.4},
        {R"("Step_AutoDragSomethingOutOfBox": {"_items": ["Cup"]})", 0.35 + FrameSeconds},
    };
    for (const auto& [step, seconds] : steps) {
        BuildScript(step, Things);
        EXPECT_NEAR(SecondsInFirst(), seconds, 2.5 * FrameSeconds) << step;
    }
    EXPECT_FALSE(Item("Cup").IsInsideBox());
    EXPECT_TRUE(Item("Cup").CanDropIntoBox);

    // The same action without _isNextStepEnabled is still carried out, but the script then stays
    // in First.
    BuildScript(R"("Step_DoAction": {"_doAction": [{"target": "Lamp", "call": "SetActive", "value": true}]})",
                Things);
    RunFrames();
    EXPECT_TRUE(Named("Lamp").IsActive());
    RunSeconds(2);
    EXPECT_EQ(Current(), "First");
}

TEST_F(ScriptedStepsTest, BehavioursAreSwitchedAndFadedForTheirStep) {
    BuildScript(R"("State": {}, "Step_ItemEnable": {"_items": ["Bell"]}, "Step_ItemFadeSelf": {"_items": [
                    {"StateMachineAction": "Exit", "FadeMode": "FadeOut", "FadeDuration": 0.5, "DeactiveAfterFade": true,
                     "ItemFadeSelfs": ["Glass"]}]})",
                R"({"template": "thing", "name": "Bell", "SpriteButton": {"enabled": false}},
                   {"template": "thing", "name": "Glass", "position": [3, 0], "ItemFadeSelf": {"_setDeactiveWhenFadeout": false}})");
    EXPECT_TRUE(The<SpriteButton>("Bell").IsEnabled());
    // Leaving First disables Bell at once but only starts the fade of Glass, which goes on while
    // Second is current. At 0.25 s of 0.5 it is half-way; at 0.6 s it is inactive, because the
    // step's DeactiveAfterFade applies even though Glass's own _setDeactiveWhenFadeout is false.
    Script().Next(true);
    EXPECT_FALSE(The<SpriteButton>("Bell").IsEnabled());
    RunSeconds(0.25);
    EXPECT_GT(AlphaOf("Glass"), 0);
    EXPECT_LT(AlphaOf("Glass"), 1);
    RunSeconds(0.35);
    EXPECT_FALSE(Named("Glass").IsActive());
}

}  // namespace
}  // namespace Testing
