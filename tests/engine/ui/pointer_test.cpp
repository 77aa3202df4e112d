/*
 * Sends simulated fingers at canvases, colliders, toggles and sliders, and checks which object
 * gets the tap or the drag. The fixture registers a drag recorder and a button template that the
 * tests spawn from JSON. SpawnCanvas subscribes to the buttons it has just created, so that clicks
 * lists the names of the clicked ones in order. Tests then read that list, the state of a control
 * or the recorded drag.
 */
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::IsEmpty;

// The centre of a screen of 1080 by 1920, where an object without a position lies.
constexpr Vec2 Middle{540, 960};

struct DragRecorder final : Component, IDragHandler {
    void OnBeginDrag(const PointerEvent&) override { events += "begin "; }
    // Measured from the press and overwritten by each event, so the last one leaves the whole way,
    // not a step of it.
    void OnDrag(const PointerEvent& event) override { way = event.position - event.pressPosition; }
    void OnEndDrag(const PointerEvent&) override { events += "end"; }

    std::string events;
    Vec2 way{0};
};

class PointerTest : public WorldTest {
protected:
    PointerTest() {
        types.Add<DragRecorder>();
        // The image is on a child, so the click has to find its way from the touched graphic up to
        // the button.
        content.Write("button.json", R"({"name": "Button", "rect": {"size": 200}, "Button": {},
            "children": [{"name": "Face", "rect": {"anchor": "fill"}, "Image": {}}]})");
    }

    Object& SpawnCanvas(std::string_view children, int order = 0) {
        Object& canvas = Spawn(fmt::format(
            R"({{"name": "Canvas", "Canvas": {{"order": {}}}, "children": [{}]}})", order, children));
        // Subscribes only to buttons that exist by now. The name is read when the click comes, not
        // here.
        for (Button* button : canvas.FindAllInChildren<Button>())
            button->OnClick.Add(*button, [this, button] { clicks.push_back(button->Self().Name()); });
        return canvas;
    }

    std::vector<std::string> clicks;
};

TEST_F(PointerTest, ATapReachesAButtonUnlessSomethingIsInTheWay) {
    const std::string button = R"({"template": "button"})";
    const auto within = [&](const std::string& parent) {
        return R"({"name": "Parent", )" + parent + R"(, "children": [)" + button + "]}";
    };
    // The cover comes after the button among its siblings and so lies in front of it, unless its
    // own canvas has a lower order.
    const auto under = [&](const std::string& cover) {
        return button + R"(, {"name": "Cover", "rect": {"anchor": "fill"}, )" + cover + "}";
    };
    // A touch can be swallowed without a click, as by an invisible image or a button that isn't
    // interactable, or pass through to nothing, as with takesTouches off. The clipped parent spans
    // 30 to 70 to the right of the middle, so the tap misses it, although the button inside
    // reaches from -50 to 150.
    const struct {
        std::string children;
        bool isClicked, isOverInterface;
    } cases[] = {
        {button, true, true},
        {under(R"("Image": {"alpha": 0})"), false, true},
        {under(R"("TouchArea": {})"), false, true},
        {under(R"("Text": {"text": "Hello"})"), true, true},
        {under(R"("Image": {"touchTarget": false})"), true, true},
        {under(R"("Image": {"sprite": "fx/ring", "keepAspect": true, "minTouchAlpha": 0.9})"), true, true},
        {under(R"("Image": {}, "Canvas": {"order": -1})"), true, true},
        {within(R"("rect": {}, "CanvasGroup": {"interactable": false})"), false, true},
        {within(R"("rect": {}, "CanvasGroup": {"takesTouches": false})"), false, false},
        {within(R"("rect": {"size": 40, "position": [50, 0]}, "ClipRect": {})"), false, false},
        {within(R"("rect": {}, "Canvas": {"enabled": false})"), false, false},
        {within(R"("rect": {}, "scale": 0)"), false, false},
        {R"({"template": "button", "Button": {"interactable": false}})", false, true},
    };
    for (const auto& [children, isClicked, isOverInterface] : cases) {
        SCOPED_TRACE(children);
        // Without a new world, the canvases of earlier cases would still take the tap. The list of
        // clicks belongs to the fixture, so it is emptied separately.
        NewWorld();
        clicks.clear();
        SpawnCanvas(children);
        FingerDown(Middle);
        // Has to be read while the finger is still down.
        EXPECT_EQ(Input().Fingers()[0].startedOverInterface, isOverInterface);
        FingerUp();
        EXPECT_EQ(clicks.size(), isClicked);
    }
}

// Of two canvases with the same order, the later one is in front. The last one spawned still
// loses, as its order is 0.
TEST_F(PointerTest, TheCanvasOfTheHighestOrderIsTouched) {
    SpawnCanvas(R"({"template": "button", "name": "First"})", 5);
    Object& front = SpawnCanvas(R"({"template": "button", "name": "Second"})", 5);
    SpawnCanvas(R"({"template": "button", "name": "Low"})");
    Tap(Middle);
    front.SetActive(false);
    Tap(Middle);
    EXPECT_THAT(clicks, ElementsAre("Second", "First"));
}

TEST_F(PointerTest, AClickNeedsTheFingerToLiftOnTheButton) {
    const Button& button = *SpawnCanvas(R"({"template": "button"})").FindInChildren<Button>();
    // Adds 300 on both axes, while the button reaches only 100 from its middle.
    const Vec2 outside = Middle + 300.f;
    // Three presses that must not click: one lifted outside, one begun outside and one cancelled.
    Drag(Middle, outside);
    Drag(outside, Middle);
    FingerDown(Middle);
    Input().FeedCancel();
    RunFrames();
    EXPECT_THAT(clicks, IsEmpty());

    FingerDown(Middle);
    FingerMove(outside);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
    // Coming back during the same press arms the button again, so lifting here counts as a click.
    FingerMove(Middle);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Pressed);
    FingerUp();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(button.CurrentState(), Selectable::State::Normal);
}

TEST_F(PointerTest, DraggingAListCancelsTheClickOfAButtonInIt) {
    SpawnCanvas(R"({"name": "List", "rect": {}, "DragRecorder": {}, "children": [{"template": "button"}]})");
    const auto& list = Named("List").Get<DragRecorder>();
    // A movement of 15 still counts as a tap, so the list hears nothing of it.
    Drag(Middle, Middle + Vec2(0, 15));
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(list.events, "");

    FingerDown(Middle);
    FingerMove(Middle + Vec2(0, 60), 0.1);
    // The list takes over once the drag begins, and the button is released before the finger
    // lifts.
    EXPECT_NE(Named("Button").Get<Button>().CurrentState(), Selectable::State::Pressed);
    FingerUp();
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_EQ(list.events, "begin end");
    // The full 60 counts, including the part moved before the drag was recognised.
    EXPECT_EQ(list.way, Vec2(0, 60));
}

TEST_F(PointerTest, WhatIsDestroyedUnderTheFingerLeavesNoClickBehind) {
    SpawnCanvas(R"({"template": "button", "name": "Behind"}, {"template": "button", "name": "Doomed"})");
    FingerDown(Middle);
    // Doomed was in front and took the press. Behind now lies under the finger, but it never saw
    // the press, so lifting there must not click it.
    Named("Doomed").Destroy();
    RunFrames();
    FingerMove(Middle + 5.f);
    FingerUp();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(PointerTest, AColliderOfTheWorldCanBeDraggedWhereNoGraphicCoversIt) {
    Spawn(R"({"name": "Camera", "Camera": {}})");
    const auto& knob =
        Spawn(R"({"name": "Knob", "BoxCollider": {"size": 4}, "DragRecorder": {}})").Get<DragRecorder>();
    SpawnCanvas(R"({"template": "button"})");
    // The drag begins on the button, which hides the knob, and leaving the button doesn't hand the
    // drag over.
    Drag(Middle, Middle + 300.f);
    EXPECT_EQ(knob.events, "");

    // At 150 the finger is past the button's edge at 100 but still on the collider. Moving on to
    // 500 makes a way of 350.
    FingerDown(Middle + 150.f);
    EXPECT_FALSE(Input().Fingers()[0].startedOverInterface);
    FingerMove(Middle + 500.f, 0.1);
    FingerUp();
    EXPECT_EQ(knob.events, "begin end");
    EXPECT_EQ(knob.way, Vec2(350));
}

TEST_F(PointerTest, AGroupKeepsOneToggleOn) {
    SpawnCanvas(R"({"name": "Tabs", "rect": {}, "ToggleGroup": {}, "children": [
        {"name": "A", "rect": {"size": 100}, "Image": {}, "Toggle": {"on": true, "group": "Tabs"}},
        {"name": "B", "rect": {"size": 100, "position": [200, 0]}, "Image": {},
         "Toggle": {"group": "Tabs", "whenOn": "Mark"}, "children": [{"name": "Mark"}]}]})");
    std::vector<std::string> changes;
    for (const std::string name : {"A", "B"}) {
        // The name is captured by value, because the loop variable is gone by the time a toggle
        // changes.
        Named(name).Get<Toggle>().OnValueChanged.Add(
            Named(name), [&, name](bool isOn) { changes.push_back(name + (isOn ? " on" : " off")); });
    }
    EXPECT_FALSE(Named("Mark").IsActive());
    // A is already on, and tapping it can't leave the group without a choice, so no change is
    // heard.
    Tap(Middle);
    Tap(Middle + Vec2(200, 0));
    EXPECT_TRUE(Named("Mark").IsActive());
    // Turns B off through the group, and B keeps silent about it too.
    Named("A").Get<Toggle>().SetOnWithoutNotify(true);
    EXPECT_FALSE(Named("B").Get<Toggle>().IsOn());
    EXPECT_THAT(changes, ElementsAre("A off", "B on"));
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
    SpawnCanvas(R"({"name": "Slider", "rect": {"size": [400, 60]}, "Image": {},
        "Slider": {"min": 10, "max": 20, "fill": "Fill", "handle": "Knob"},
        "children": [{"name": "Fill", "rect": {"anchor": "fill"}}, {"name": "Knob", "rect": {"size": 90}}]})");
    const Slider& slider = Named("Slider").Get<Slider>();
    // The slider spans 200 to each side, so 100 right of the middle is 300 of 400, or 0.75: a
    // value of 10 + 0.75 * 10 and a fill 300 wide.
    FingerDown(Middle + Vec2(100, 0));
    EXPECT_FLOAT_EQ(slider.Value(), 17.5);
    EXPECT_FLOAT_EQ(Named("Fill").GetRect().Size().x, 300);
    EXPECT_FLOAT_EQ(Named("Knob").Position().x, Middle.x + 100);
    // Far outside the slider the drag still counts, and the value stops at the minimum.
    FingerMove({0, 0});
    EXPECT_EQ(slider.Value(), 10);
}

TEST_F(PointerTest, TheCanvasAndTheSafeAreaFollowTheScreen) {
    SpawnCanvas(R"({"name": "Safe", "rect": {}, "SafeArea": {},
        "children": [{"template": "button", "rect": {"anchor": "top", "pivot": [0.5, 1]}}]})");
    // The safe area now ends at 2400 - 120 = 2280. The two taps fall on either side of that edge.
    Screen().Resize(2400, 120, 60);
    Tap({540, 2300});
    EXPECT_THAT(clicks, IsEmpty());
    Tap({540, 2270});
    EXPECT_EQ(clicks.size(), 1u);
}

}  // namespace
}  // namespace Engine
