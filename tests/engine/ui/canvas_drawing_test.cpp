/*
 * Draws canvases and reads the pixels back, to check fills, clipping, masks, fading and the
 * placing of text. Show() spawns children on a black canvas, so black means that nothing was drawn
 * there. Colours are sampled at offsets from the middle of the screen in logical pixels, with y
 * going up. The last two tests look at glyphs instead: which ones a drawn batch uses and how many
 * the fonts hold.
 */
#include <set>

#include "engine/content/object_template.h"
#include "engine/draw/batches.h"
#include "engine/draw/renderer.h"
#include "engine/text/font.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/drawing_test.h"
#include "tests/support/fingers.h"

namespace Engine {
namespace {

constexpr Vec2 Middle{540, 960};

class CanvasDrawingTest : public Testing::DrawingTest {
protected:
    CanvasDrawingTest() {
        // A red square 400 wide, so it reaches 200 from the middle on each side. The cases below
        // build on it and choose their points by that.
        content.Write("red.json", R"({"name": "Red", "rect": {"size": 400},
            "Image": {"sprite": "kit/square", "color": "#FF0000"}})");
    }

    /// On a black screen.
    Object& Show(std::string_view children) {
        // The doubled braces come out as single ones in the JSON; the lone pair takes the
        // children.
        return Spawn(fmt::format(R"({{"name": "Canvas", "rect": {{}}, "Canvas": {{}},
            "Image": {{"color": "#000000"}}, "children": [{}]}})",
                                 children));
    }

    static std::string ColorOffMiddle(Vec2 offset) {
        return ColorAt(CaptureScreen(0.1f), (Middle + offset) / Screen().Size());
    }

    /// Around all that isn't black, in logical pixels.
    static Rect InkBounds(float scale) {
        const Picture picture = CaptureScreen(scale);
        // Starts inside out, so the first lit pixel sets both corners. With nothing lit it stays
        // that way.
        Rect bounds{Screen().Size(), Vec2(0)};
        for (int y = 0; y < picture.Size().y; ++y) {
            for (int x = 0; x < picture.Size().x; ++x) {
                // Leaves out the faint pixels at smoothed edges. Red alone is tested, which will
                // do for white text.
                if (picture.At(x, y).r < 64) continue;
                // A pixel reaches to x + 1, and dividing by the scale turns captured pixels back
                // into logical ones.
                bounds = {glm::min(bounds.min, Vec2(x, y) / scale),
                          glm::max(bounds.max, Vec2(x + 1, y + 1) / scale)};
            }
        }
        return bounds;
    }
};

TEST_F(CanvasDrawingTest, FillsClipsAndMasksShowTheRightPart) {
    // Each case names a point that must be red and one that must stay black, close to the edge
    // between them. A fill of 0.3 covers 120 of 400, from -200 to -80, so -120 is red and -40 is
    // black. Clockwise it covers 108 degrees from the top: (150, -20) lies at about 98 and (90,
    // -90) at 135. Keeping the aspect in 400 by 200 leaves a square that reaches 100 to each side.
    const struct {
        const char* children;
        Vec2 red, black;
    } cases[] = {
        {R"({"template": "red", "Image": {"fillAmount": 0.3}})", {-120, 0}, {-40, 0}},
        {R"({"template": "red", "Image": {"fill": "FromTop", "fillAmount": 0.3}})", {0, 120}, {0, 40}},
        {R"({"template": "red", "Image": {"fill": "Clockwise", "fillAmount": 0.3}})", {150, -20}, {90, -90}},
        {R"({"template": "red", "Image": {"round": true}})", {0, 195}, {185, 185}},
        {R"({"template": "red", "Image": {"spokes": 3, "spokeAngle": 20}})", {0, 150}, {0, -150}},
        {R"({"template": "red", "Image": {"spokes": 3, "spokeAngle": 20}})", {130, -75}, {-130, 75}},
        {R"({"template": "red", "rect": {"size": [400, 200]}, "Image": {"keepAspect": true}})",
         {70, 0},
         {130, 0}},
        {R"({"name": "Clip", "rect": {"size": 200}, "ClipRect": {}, "children": [{"template": "red"}]})",
         {70, 70},
         {130, 0}},
        {R"({"name": "Mask", "rect": {}, "Image": {"sprite": "kit/circle", "masks": true},
             "children": [{"template": "red"}]})",
         {100, 0},
         {115, 115}},
        {R"({"template": "red", "Canvas": {"order": 1}}, {"name": "Later", "rect": {"size": 400}, "Image": {}})",
         {0, 0},
         {300, 0}},
    };
    for (const auto& [children, red, black] : cases) {
        SCOPED_TRACE(children);
        Object& canvas = Show(children);
        EXPECT_EQ(ColorOffMiddle(red), "#FF0000");
        EXPECT_EQ(ColorOffMiddle(black), "#000000");
        // Canvases share the screen, so this one must be hidden before the next is drawn.
        canvas.SetActive(false);
    }
}

TEST_F(CanvasDrawingTest, GroupsFadeAndAButtonSquashesAndGreysOut) {
    Show(R"({"name": "Group", "rect": {}, "CanvasGroup": {"alpha": 0.4},
             "children": [{"template": "red", "Button": {"pressedScale": 0.5}}]})");
    // 0.4 of 255 is 102, or 66 in hexadecimal.
    EXPECT_EQ(ColorOffMiddle({150, 0}), "#660000");
    Testing::FingerDown(Middle);
    // Pressed to half its size the button reaches 100 from the middle, so the point at 150 is
    // bare.
    EXPECT_EQ(ColorOffMiddle({150, 0}), "#000000");
    Testing::FingerUp();
    RunSeconds(0.3);
    EXPECT_EQ(ColorOffMiddle({150, 0}), "#660000");

    Named("Red").Get<Button>().SetInteractable(false);
    // The middle of the screen, (540, 960), at a tenth of its size. Pure red has no green, so
    // green close to red means that the colour has gone grey.
    const Pixel grey = CaptureScreen(0.1f).At(54, 96);
    EXPECT_GT(grey.g, 0);
    EXPECT_NEAR(grey.r, grey.g, 4);
}

TEST_F(CanvasDrawingTest, TextStandsInTheSamePlaceInAnyWindow) {
    Show(R"({"name": "T", "rect": {}, "Text": {"text": "HЖH", "size": 200, "color": "#FFFFFF"}})");
    const Rect whole = InkBounds(0.5f);
    EXPECT_LT(glm::distance(whole.Center(), Middle), 4);
    EXPECT_NEAR(whole.Size().y, 142, 6);
    // At a scale of 0.2 one captured pixel is 5 logical ones, so the tolerance allows for little
    // more than one pixel.
    EXPECT_LT(glm::distance(InkBounds(0.2f).max, whole.max), 8);
}

// A popup opens from smaller and overshoots a little: its texts should need no glyphs but their resting ones,
// which show where they lie in the atlas.
TEST_F(CanvasDrawingTest, AScaledTextKeepsItsRestingGlyphsUntilItIsShownMuchLarger) {
    Object& canvas = Show(R"({"name": "T", "rect": {}, "Text": {"text": "Ab", "size": 80, "outline": 4}})");
    Object& text = canvas.Child(0);
    // Glyphs are told apart by their texture coordinates in the batch. A set ignores order and
    // repeats, so two results are equal when the same places in the atlas are used.
    const auto placesInAtlas = [] {
        std::set<std::pair<float, float>> places;
        for (const Vertex& vertex : Service<Renderer>().BatchScreen({540, 960}).vertices)
            places.emplace(vertex.uv.x, vertex.uv.y);
        return places;
    };
    const auto resting = placesInAtlas();
    for (const float scale : {0.7f, 1.1f}) {
        text.SetLocalScale(scale);
        EXPECT_EQ(placesInAtlas(), resting) << "at " << scale;
    }
    // Well beyond its resting size the text needs glyphs of its own, which lie elsewhere in the
    // atlas.
    text.SetLocalScale(1.6f);
    EXPECT_NE(placesInAtlas(), resting);
}

TEST_F(CanvasDrawingTest, AViewOpensWithTheGlyphsMadeAheadForItsTextsAtRest) {
    content.Write("view.json", R"({"name": "Canvas", "rect": {}, "Canvas": {}, "children": [
        {"rect": {"size": [900, 200]}, "Text": {"text": "Gift 12", "size": 70, "outline": 5, "shadow": [0, -6]}},
        {"rect": {"size": [900, 200]}, "Text": {"key": "STRING_WIN_TITLE", "weight": "Black"}},
        {"name": "Amount", "rect": {"size": [900, 200]}, "Text": {"size": 96}}]})");
    constexpr PixelSize Window{540, 960};
    // Tells the renderer the window's size before anything is drawn, so that glyphs made ahead
    // suit the size at which the view will be shown.
    Service<Renderer>().ExpectViewport(Window);
    const Asset<ObjectTemplate> view = LoadAsset<ObjectTemplate>("view");
    // Counts both weights, since the title uses Black.
    const auto glyphs = [] {
        return FontOf(FontWeight::ExtraBold).GlyphCount() + FontOf(FontWeight::Black).GlyphCount();
    };
    MakeGlyphsAhead(view->Root());
    const size_t madeAhead = glyphs();
    // Without this the last comparison would also pass if nothing were ever made.
    EXPECT_GT(madeAhead, 0);

    // The empty text is given a number in play.
    Instantiate(view->Root()).Child(2).Get<Text>().SetText("250");
    Service<Renderer>().BatchScreen(Window);
    // An unchanged count means that drawing needed no new glyph, not even for the digits of "250",
    // which the template's empty text couldn't announce.
    EXPECT_EQ(glyphs(), madeAhead);
}

}  // namespace
}  // namespace Engine
