/*
 * Tries the small UI components one by one on a canvas, with simulated fingers, language changes
 * and running frames. Each test describes its objects in JSON, where components refer to other
 * objects by name, and then compares positions, scales, texts or sounds before and after an
 * action. Most of the components react to a switch of state, such as a press, a toggle or an
 * object going inactive, so several tests go there and back to show that the old state returns.
 */
#include "engine/audio/audio_voice.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/sound_manager.h"
#include "framework/ui/widgets/rect_transform_extensions.h"
#include "framework/ui/widgets/setting_layout_size_fitter.h"
#include "framework/ui/widgets/time_format_ext.h"
#include "tests/support/fingers.h"
#include "tests/support/world_test.h"

namespace Qelta::Game {
namespace {

using namespace Testing;

// The centre of the 1080 by 1920 screen, where an element without a position of its own lies.
constexpr Vec2 Middle{540, 960};
// Far enough out to miss the elements in the middle, which reach 100 units from the centre at
// most.
constexpr Vec2 Corner{10, 10};

class WidgetsTest : public WorldTest {
protected:
    // Takes the children as JSON objects separated by commas, without the brackets around them.
    // The frame that it runs lets the layout settle before a test measures or taps.
    void SpawnOnCanvas(const std::string& objects) {
        Spawn(R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [)" + objects + "]}");
        RunFrames();
    }
};

// Pressed, the button takes the scale 1.2 whatever its own was, and its face drops from 8 to 0.
// Released, it must return to its own 0.5, not to 1.
TEST_F(WidgetsTest, AButtonGrowsAndItsFaceSinksOnlyUnderAFingerThatPressedIt) {
    SpawnOnCanvas(R"({"name": "Button", "rect": {"size": 200}, "scale": 0.5, "TouchArea": {}, "Button": {},
        "HoldToScaleButton": {}, "SelectableAnimation": {"_targetTransform": "Face"},
        "children": [{"name": "Face", "rect": {"position": [0, 8]}}]})");
    Object& button = Named("Button");
    const auto look = [&] {
        return std::pair(button.LocalScale().x, Named("Face").GetRect().AnchoredPosition().y);
    };
    const std::pair resting(0.5f, 8.f);
    const std::pair pressed(1.2f, 0.f);

    FingerDown(Middle);
    EXPECT_EQ(look(), pressed);
    // Sliding off ends the pressed look although the finger is still down, and sliding back brings
    // it again.
    FingerMove(Corner);
    EXPECT_EQ(look(), resting);
    FingerMove(Middle);
    EXPECT_EQ(look(), pressed);
    FingerUp();
    EXPECT_EQ(look(), resting);

    // The button goes inactive while it is held, and must not keep the pressed look when it
    // returns.
    FingerDown(Middle);
    button.SetActive(false);
    button.SetActive(true);
    FingerUp();
    EXPECT_EQ(look(), resting);

    // A button that can't be used shows no press, even when the finger slides off and back on.
    button.Get<Button>().SetInteractable(false);
    FingerDown(Middle);
    FingerMove(Corner);
    FingerMove(Middle);
    EXPECT_EQ(look(), resting);
}

// On starts active and Off inactive, yet the first round, before any tap, expects the reverse: the
// toggle applies its state at the start.
TEST_F(WidgetsTest, AToggleSwapsItsObjectsScaleAndParent) {
    SpawnOnCanvas(R"({"name": "Row", "rect": {"size": 200}, "HorizontalLayoutGroup": {}, "children": [
            {"name": "Tab", "rect": {"size": 200}, "TouchArea": {}, "Toggle": {},
             "ToggleActiveObject": {"_objects": ["On"], "_inverseObjects": ["Off"]},
             "ToggleScale": {"_highlightScale": 1.5, "_layoutGroup": "Row", "_normalParentTransform": "Row",
                             "_highlighParentTransform": "Front"}}]},
        {"name": "Front", "rect": {"position": [300, 300]}}, {"name": "On"}, {"name": "Off", "active": false})");
    const Object& tab = Named("Tab");
    for (const bool isOn : {false, true, false}) {
        EXPECT_EQ(Named("On").IsActive(), isOn);
        EXPECT_EQ(Named("Off").IsActive(), !isOn);
        EXPECT_EQ(tab.LocalScale().x, isOn ? 1.5f : 1.f);
        EXPECT_EQ(tab.Parent()->Name(), isOn ? "Front" : "Row");
        // Front lies elsewhere, so a change of parent has to keep the tab's place on the screen.
        // The next tap in the middle relies on that.
        EXPECT_EQ(Vec2(tab.Position()), Middle);
        Tap(Middle);
    }
}

// Opening the panel shows one list and hides the other, and closing it does the reverse. An object
// destroyed in between must be passed over without keeping Up from its turn.
TEST_F(WidgetsTest, APanelSwapsTheObjectsThatStillExist) {
    SpawnOnCanvas(R"({"name": "Gone"}, {"name": "Up", "active": false}, {"name": "Down"}, {"name": "Panel",
        "DropdownActiveObject": {"_activeObjects": ["Gone", "Up"], "_deactiveObjects": ["Down"]}})");
    EXPECT_TRUE(Named("Up").IsActive());
    EXPECT_FALSE(Named("Down").IsActive());

    Named("Gone").Destroy();
    RunFrames();
    Named("Panel").SetActive(false);
    EXPECT_FALSE(Named("Up").IsActive());
    EXPECT_TRUE(Named("Down").IsActive());
}

TEST_F(WidgetsTest, AToggleSoundsWhenSwitchedOnAndAPanelWhenClosed) {
    Object& manager = SoundManager::I().Self();
    SpawnOnCanvas(R"({"name": "Toggle", "rect": {"size": 200}, "TouchArea": {}, "Toggle": {},
                      "ToggleSfx": {"_sfx": "sounds/click"}},
                     {"name": "Panel", "DropdownActiveObject": {"_sfx": "sounds/close"}})");
    // Counts the playing voices and then stops them all, so that each call tells only of sounds
    // begun since the last one.
    const auto stopVoices = [&] {
        const auto voices = manager.FindAllInChildren<AudioVoice>();
        const auto playing = std::ranges::count_if(voices, &AudioVoice::IsPlaying);
        std::ranges::for_each(voices, &AudioVoice::Stop);
        return playing;
    };

    // Neither the toggle's starting state nor the panel's opening makes a sound.
    EXPECT_EQ(stopVoices(), 0);
    Tap(Middle);
    EXPECT_EQ(stopVoices(), 1);
    Tap(Middle);
    EXPECT_EQ(stopVoices(), 0);
    Named("Panel").SetActive(false);
    EXPECT_EQ(stopVoices(), 1);
}

// NO_KEY has no entry and so appears as it is. Nothing fills the first place of the format, the
// word takes the second and the postfix the third, which gives "Cat: NO_KEY".
TEST_F(WidgetsTest, ALabelFollowsTheLanguageInWordingAndSize) {
    content.Write("texts/test.json",
                  R"({"CAT": {"English": "Cat", "Spanish": "Gato", "German": "Katze", "Russian": "Кот"}})");
    // The new world comes after the file is written, so that it starts with these texts.
    NewWorld();
    SpawnOnCanvas(R"({"name": "Label", "rect": {"size": 500}, "Text": {"size": 60}, "LocalizedTextLabel": {
        "_localizationKey": "CAT", "_postfixKey": "NO_KEY", "_format": "{0}{1}: {2}",
        "_autoFontSizesSizeDatas": [{"Language": "German", "fontSize": 40}]}})");
    const auto& label = Named("Label").Get<Text>();
    EXPECT_EQ(label.GetText(), "Cat: NO_KEY");

    Texts().SetLanguage(Language::German);
    EXPECT_EQ(label.GetText(), "Katze: NO_KEY");
    EXPECT_EQ(label.FontSize(), 40);

    // The language changes while the label is inactive, so it has to catch up when it is switched
    // on. Spanish has no size of its own, and the size returns from 40 to the label's 60.
    label.Self().SetActive(false);
    Texts().SetLanguage(Language::Spanish);
    label.Self().SetActive(true);
    EXPECT_EQ(label.GetText(), "Gato: NO_KEY");
    EXPECT_EQ(label.FontSize(), 60);
}

// The strip is 100 high, so a height of 300 becomes 400 with it and 200 without it. The canvas of
// size 10 around the two elements must not affect this.
TEST_F(WidgetsTest, AHeightTakesInOrLeavesOutTheStripAboveTheSafeArea) {
    Screen().Resize(2000, 100);
    SpawnOnCanvas(R"({"name": "Safe", "rect": {"anchor": "fill"}, "SafeArea": {}},
        {"name": "Nested", "rect": {"size": 10}, "Canvas": {}, "children": [
            {"name": "Taller", "rect": {"size": 300}, "AnchorHeightWithSafeArea": {"safeAreaRectTransform": "Safe"}},
            {"name": "Shorter", "rect": {"size": 300},
             "AnchorHeightWithSafeArea": {"safeAreaRectTransform": "Safe", "_isIncludeSafeArea": false}}]})");
    EXPECT_NEAR(Named("Taller").GetRect().Size().y, 400, 0.01);
    EXPECT_NEAR(Named("Shorter").GetRect().Size().y, 200, 0.01);
}

// The listener is added after the first layout and so hears only of the change. With B gone the
// list shrinks to 100 by 100, and the frames after that, with nothing new, add no further call.
TEST_F(WidgetsTest, TheFitterTellsOfEachNewSizeOnce) {
    SpawnOnCanvas(R"({"name": "List", "rect": {}, "VerticalLayoutGroup": {}, "SettingLayoutSizeFitter": {},
        "children": [{"name": "A", "rect": {"size": 100}}, {"name": "B", "rect": {"size": 100}}]})");
    auto& fitter = Named("List").Get<SettingLayoutSizeFitter>();
    std::vector<Vec2> sizes;
    fitter.OnSizeChanged.Add(fitter, [&](Vec2 size) { sizes.push_back(size); });
    Named("B").SetActive(false);
    RunFrames(3);
    EXPECT_THAT(sizes, testing::ElementsAre(Vec2(100)));
}

// Halfway through the first second the value is already near 3.5, past the middle of 2 and 4. The
// exact comparison at the end needs the last call to pass _to itself.
TEST_F(WidgetsTest, ZoomFeedsItsActions) {
    const Object& object = Spawn(R"({"name": "Logo",
        "Zoom": {"_from": 2, "_to": 4, "onZoom": [{"target": ".", "call": "SetScale"}]}})");
    RunSeconds(0.5);
    EXPECT_NEAR(object.LocalScale().x, 3.5, 0.05);
    RunSeconds(1);
    EXPECT_EQ(object.LocalScale().x, 4);
}

// At scale 2 the size of 100 by 40 becomes 200 by 80, and half of it reaches out to each side of
// the position: from 400 to 600 and from -40 to 40. The pivot of 0 doesn't shift this.
TEST_F(WidgetsTest, RandomPointsFillTheElementsSizeAroundItsPivot) {
    const Object& area = Spawn(
        R"({"name": "Area", "scale": 2, "rect": {"position": [500, 0], "size": [100, 40], "pivot": 0}})");
    // Starts empty at the centre and grows with each point, so its corners end up at the outermost
    // points found.
    Rect reached = Rect::Around({500, 0}, Vec2(0));
    for (int i = 0; i < 500; ++i) {
        const Vec2 point = RectTransformExtensions::GetRandomPointInside(area.GetRect());
        reached = {glm::min(reached.min, point), glm::max(reached.max, point)};
    }
    EXPECT_LT(glm::distance(reached.min, {400, -40}), 3);
    EXPECT_LT(glm::distance(reached.max, {600, 40}), 3);
}

// There is no field for hours, so the minutes run past 59: 3725 seconds are 62 minutes and 5
// seconds.
TEST(TimeFormatExtTest, MinutesDontWrap) {
    EXPECT_EQ(TimeFormatExt::ToMinSec(59), "00:59");
    EXPECT_EQ(TimeFormatExt::ToMinSec(3725), "62:05");
}

}  // namespace
}  // namespace Qelta::Game
