/*
 * Draws small scenes and reads back pixels, batches and texture counts to check how sprites,
 * overlays and masks reach the screen. A test spawns objects from JSON, then captures a picture or
 * builds the batches for a viewport; batching is also what places pictures on shared texture pages
 * and gives up the room of those that are gone. Destroyed objects stay until a frame has run, so
 * tests run frames between cases, and call ReleaseUnused where assets loaded by name must go too.
 * The later fixture adds workers that rasterise drawings ahead, and waits for their uploads.
 */
#include "engine/draw/renderer.h"

#include <array>
#include <chrono>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/material.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/colliders.h"
#include "engine/scene/scenes.h"
#include "tests/support/captured_errors.h"
#include "tests/support/drawing_test.h"

namespace Engine {
namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Green{0, 1, 0};
constexpr Color Blue{0, 0, 1};

// An overlay whose drawing is a replaceable function, so a test can change what is shown between
// pictures. draw has to be set before the first picture, since calling an empty std::function
// throws.
struct Sketch : Overlay {
    void Draw(DrawList& list) const override { draw(list); }

    std::function<void(DrawList&)> draw;
};

class RendererTest : public Testing::DrawingTest {
protected:
    // The art is 200 pixels a side and covers 2 by 2 world units. The block is white so that a
    // renderer's colour shows unchanged; the flag is blue with a red square of 50 pixels in its
    // top left corner, the size of its border, which tells turning, flipping and slicing apart.
    RendererTest() {
        content.Write("art/block.svg",
                      R"(<svg width="200" height="200"><rect width="200" height="200" fill="#fff"/></svg>)");
        content.Write("art/flag.svg", R"(<svg width="200" height="200" data-border="50 50 50 50">
            <rect width="200" height="200" fill="#00f"/><rect width="50" height="50" fill="#f00"/></svg>)");
        Spawn(R"({"position": [0, 0, -10], "Camera": {"background": "#000000"}})");
    }

    /// The colour on the screen at a point of the world.
    std::string At(float x, float y) {
        const Picture picture = CaptureScreen(0.25f);
        return ColorAt(picture, Camera::Main()->WorldToViewportPoint({x, y, 0}));
    }

    // Builds the JSON of an object with a tinted block. fields go inside the SpriteRenderer and
    // rest beside it; both are joined with commas, so neither may be empty.
    static std::string Block(std::string_view color, std::string_view fields = R"("order": 0)",
                             std::string_view rest = R"("name": "Block")") {
        return fmt::format(R"({{{}, "SpriteRenderer": {{"sprite": "block", "color": "{}", {}}}}})", rest,
                           color, fields);
    }

    // Batching has effects beyond the count: it places new pictures on pages and frees the room of
    // released ones.
    static size_t BatchCount() { return Service<Renderer>().BatchScreen({270, 480}).list.size(); }
};

TEST_F(RendererTest, SpritesAreTurnedFlippedSlicedAndBlended) {
    Object& object = Spawn(R"({"position": [2, 3], "SpriteRenderer": {"sprite": "flag"}})");
    auto& renderer = object.Get<SpriteRenderer>();
    // The flag at (2, 3) spans x 1 to 3 and y 2 to 4, so its red corner spans x 1 to 1.5 and y 3.5
    // to 4; x 3.1 is just outside.
    EXPECT_EQ(At(1.25f, 3.75f), "#FF0000");
    EXPECT_EQ(At(2.75f, 3.75f), "#0000FF");
    EXPECT_EQ(At(3.1f, 3), "#000000");

    renderer.SetFlipX(true);
    EXPECT_EQ(At(2.75f, 3.75f), "#FF0000");
    renderer.SetFlipX(false);
    // A quarter turn counterclockwise takes the corner's middle from (-0.75, 0.75) off the centre
    // to (-0.75, -0.75), which is (1.25, 2.25) in the world.
    object.SetLocalAngle(90);
    EXPECT_EQ(At(1.25f, 2.25f), "#FF0000");
    object.SetLocalAngle(0);

    // At 6 by 6 the flag starts at x -1. Slicing keeps the corner 0.5 wide, so red ends at -0.5;
    // plain stretching would make it 1.5 wide and x -0.3 would still be red.
    renderer.SetSize(Vec2(6, 6));
    EXPECT_EQ(At(-0.6f, 5.6f), "#FF0000");
    EXPECT_EQ(At(-0.3f, 5.6f), "#0000FF");

    // Alpha 33 is 51 of 255, or 0.2: green at 0.2 over blue at 0.8 gives 33 and CC in hexadecimal.
    Spawn(Block("#00FF0033", R"("order": 1)", R"("position": [2, 3])"));
    EXPECT_EQ(At(2, 3), "#0033CC");
}

TEST_F(RendererTest, TheFrontIsChosenByLayerOrderDepthAndTree) {
    const auto group = [](int order, const std::string& member) {
        return fmt::format(R"({{"SortingGroup": {{"order": {}}}, "children": [{}]}})", order, member);
    };
    const std::string red = "#FF0000";
    const std::string green = "#00FF00";
    // In order, the pairs show that of equals the later in the tree is in front; nearer beats
    // later; order beats depth; layer beats order; a group's members count by the group's order
    // outside it, so red's 9 in a group of 1 loses to 2; a nested group counts the same way within
    // its parent; and a disabled renderer or an inactive object doesn't show.
    const std::pair<std::string, std::string> greenInFront[] = {
        {Block(red), Block(green)},
        {Block(green, R"("order": 0)", R"("position": [0, 0, -1])"), Block(red)},
        {Block(green), Block(red, R"("order": -1)", R"("position": [0, 0, -1])")},
        {Block(green, R"("sortingLayer": "Front", "order": -9)"), Block(red, R"("order": 9)")},
        {Block(green, R"("order": 2)"), group(1, Block(red, R"("order": 9)"))},
        {group(3, Block(green, R"("order": 2)") + "," + group(1, Block(red, R"("order": 9)"))),
         Block(red, R"("order": 2)")},
        {Block(green), Block(red, R"("enabled": false)")},
        {Block(green), Block(red, R"("order": 0)", R"("active": false)")},
    };
    for (const auto& [first, second] : greenInFront) {
        // Destroy takes effect at the end of the frame, so the pair is still drawn by At below and
        // is gone before the next pair, after RunFrames.
        Spawn(fmt::format(R"({{"children": [{}, {}]}})", first, second)).Destroy();
        EXPECT_EQ(At(0, 0), green) << first << second;
        RunFrames();
    }
}

TEST_F(RendererTest, MasksShowOrHideWithinTheirGroup) {
    // This mask covers x -2 to 0 and the next 0 to 2. The second stands in a sorting group of its
    // own, so the white block, outside that group, is cut by the first alone: it shows at -0.5 and
    // not at 0.5.
    Spawn(R"({"position": [-1, 0], "SpriteMask": {"sprite": "block"}})");
    Spawn(R"({"position": [1, 0], "SortingGroup": {}, "SpriteMask": {"sprite": "block"}})");
    auto& renderer =
        Spawn(Block("#FFFFFF", R"("maskInteraction": "VisibleInsideMask")")).Get<SpriteRenderer>();
    Spawn(Block("#FF0000", R"("order": 1)", R"("position": [0, 4])"));
    EXPECT_EQ(At(-0.5f, 0), "#FFFFFF");
    EXPECT_EQ(At(0.5f, 0), "#000000");
    EXPECT_EQ(At(0, 4), "#FF0000");

    renderer.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(At(-0.5f, 0), "#000000");
    EXPECT_EQ(At(0.5f, 0), "#FFFFFF");
}

TEST_F(RendererTest, OverlaysCoverTheWorldAndNestTheirClipsAndMasks) {
    Spawn(Block("#FFFFFF", R"("sortingLayer": "Guide")", R"("scale": 20)"));
    Object::Create("Sketch").Add<Sketch>().draw = [](DrawList& list) {
        const Rect all = Screen().Bounds();
        // Nested clips intersect: x 100 to 500 and 300 to 900 leave 300 to 500, so of the sampled
        // x 200, 400 and 700 just 400 turns red.
        list.PushClip({{100, 0}, {500, 400}});
        list.PushClip({{300, 0}, {900, 400}});
        list.Fill({}, all, Red);
        list.PopClip();
        list.PopClip();

        // Each mask stays in force after EndMask until its PopMask, so the second is nested in the
        // first. Green fills x 100 to 500, then blue covers the shared 300 to 500, giving green,
        // blue and the white behind at 200, 400 and 700.
        for (const Rect& mask : {Rect{{100, 500}, {500, 900}}, Rect{{300, 500}, {900, 900}}}) {
            list.BeginMask();
            list.Fill({}, mask, Color::Black());
            list.EndMask();
            list.Fill({}, all, mask.min.x == 100 ? Green : Blue);
        }
        list.PopMask();
        list.PopMask();
    };
    const Picture picture = CaptureScreen(0.25f);
    const auto row = [&](float y) {
        std::vector<std::string> colors;
        for (const float x : {200.f, 400.f, 700.f})
            colors.push_back(ColorAt(picture, Vec2(x, y) / Screen().Size()));
        return colors;
    };
    EXPECT_THAT(row(200), testing::ElementsAre("#FFFFFF", "#FF0000", "#FFFFFF"));
    EXPECT_THAT(row(700), testing::ElementsAre("#00FF00", "#0000FF", "#FFFFFF"));
}

TEST_F(RendererTest, MaterialsShadeTheSprite) {
    struct Case {
        const char* material;
        float x;
        const char* color;
    };
    // The flag's edge is at x 1 and a width of 20 is 0.2 units, so the outline shows at 1.1, not
    // at 1.3, and leaves the inside blue at 0.9. The shadow's white at alpha 0.2 over black gives
    // 33 in each channel; a tint of 0.2 leaves 0.8 of the blue, CC, and adds 0.2 of green, 33.
    const Case cases[] = {
        {R"("shader": "Outline", "color": "#00FF00", "width": 20)", 1.1f, "#00FF00"},
        {R"("shader": "Outline", "color": "#00FF00", "width": 20)", 1.3f, "#000000"},
        {R"("shader": "Outline", "color": "#00FF00", "width": 20)", 0.9f, "#0000FF"},
        {R"("shader": "Shadow", "color": "#FFFFFF33")", 0, "#333333"},
        {R"("shader": "Tint", "color": "#00FF00", "amount": 0.2)", 0, "#0033CC"},
        {R"("shader": "Locked")", 0, "#CACACA"},
        {R"("shader": "Burn", "_BurnRadius": -3.5, "_BurnInsideContrast": 0.5)", 0, "#0000FF"},
        {R"("shader": "Burn", "_BurnRadius": 7)", 0.95f, "#000000"},
    };
    for (const Case& each : cases) {
        Spawn(fmt::format(R"({{"SpriteRenderer": {{"sprite": "flag", "material": {{{}}}}}}})", each.material))
            .Destroy();
        EXPECT_EQ(At(each.x, 0), each.color) << each.material;
        RunFrames();
    }

    Spawn(R"({"SpriteRenderer": {"sprite": "flag", "material": "materials/rainbow"}})");
    const std::string before = At(0, 0);
    RunSeconds(0.25);
    EXPECT_NE(At(0, 0), before);
}

TEST_F(RendererTest, AnEditedRegionShowsInTheNextPicture) {
    // Two texels a side shown over 4 units make each texel 2 units wide, with the lower left
    // corner at the origin: (3.9, 3.9) lies in texel (1, 1) and (0.1, 0.1) in texel (0, 0).
    const Asset<Sprite> canvas = Sprite::FromPicture(Picture({2, 2}, Pixel::From(Red)), Vec2(0), Vec2(400));
    Object::Create("Canvas").Add<SpriteRenderer>().SetSprite(canvas);
    EXPECT_EQ(At(3.9f, 3.9f), "#FF0000");
    canvas->Edit({{1, 1}, {5, 5}}).At(1, 1) = Pixel::From(Green);
    EXPECT_EQ(At(3.9f, 3.9f), "#00FF00");
    EXPECT_EQ(At(0.1f, 0.1f), "#FF0000");
}

TEST_F(RendererTest, SpritesShareABatchAndGiveUpTheirTexturesWhenUnused) {
    Object& scene = Spawn(R"({"children": [{"SpriteRenderer": {"sprite": "emoji:teddy-bear@180"}},
        {"SpriteRenderer": {"sprite": "flag", "size": 3}}, {"SpriteRenderer": {"sprite": "block"}}]})");
    EXPECT_EQ(BatchCount(), 1);
    EXPECT_EQ(Service<Renderer>().TextureCount(), 1);

    scene.Destroy();
    RunFrames();
    // The order matters: the frame ends the objects that hold the sprites, ReleaseUnused drops the
    // sprites that nothing holds, and the batching below lets their page go.
    Service<Assets>().ReleaseUnused();
    EXPECT_EQ(BatchCount(), 0);
    EXPECT_EQ(Service<Renderer>().TextureCount(), 0);
}

TEST_F(RendererTest, TheRoomOfSpritesThatAreGoneTakesATallerOneOnTheSamePage) {
    const auto show = [](const std::string& name, PixelSize size, Color color) -> Object& {
        Object& shown = Object::Create(name);
        // The renderer alone holds the sprite, so destroying the object frees the picture's room
        // without a ReleaseUnused.
        shown.Add<SpriteRenderer>().SetSprite(Sprite::FromPicture(Picture(size, Pixel::From(color))));
        return shown;
    };
    // Nineteen shelves of short strips, and a small square above them, near the top of the page.
    std::vector<Object*> strips;
    for (int strip = 0; strip < 38; ++strip) strips.push_back(&show("Strip", {1000, 100}, Red));
    show("Square", {40, 40}, Green).SetLocalPosition({0, 5, 0});
    EXPECT_EQ(BatchCount(), 1);
    ASSERT_EQ(Service<Renderer>().TextureCount(), 1);

    for (Object* strip : strips) strip->Destroy();
    RunFrames();
    // At 400 high it is taller than a shelf of 100, so the room of several emptied shelves has to
    // be joined for it to fit on the same page.
    show("Tall", {1000, 400}, Blue).SetLocalPosition({1, 0, 0});
    EXPECT_EQ(BatchCount(), 1);
    EXPECT_EQ(Service<Renderer>().TextureCount(), 1);
    EXPECT_EQ(At(0, 5), "#00FF00");
    EXPECT_EQ(At(1, 0), "#0000FF");
}

// A page filled by four drawings on two shelves, of which one on the lower shelf goes: a drawing that fits
// the gap it leaves takes it, beside the one that stays; a wider one takes a new page. Either way each
// drawing still shows whole, in its own colour.
TEST_F(RendererTest, TheRoomOfADrawingThatIsGoneTakesAnotherBesideItsNeighbour) {
    struct Case {
        size_t gone;  // 0 on the left of the lower shelf, 1 on its right
        int width;
        int pages;
    };
    const std::array<PixelSize, 4> filling{{{1020, 1018}, {1022, 1018}, {1022, 1018}, {1022, 1018}}};
    const std::array<const char*, 5> colors{"#FF0000", "#00FF00", "#0000FF", "#FFFF00", "#FF00FF"};
    const auto drawing = [&](const std::string& name, PixelSize size, const char* color) {
        content.Write(
            fmt::format("art/{}.svg", name),
            fmt::format(R"(<svg width="{0}" height="{1}"><rect width="{0}" height="{1}" fill="{2}"/></svg>)",
                        size.x, size.y, color));
        return LoadAsset<Sprite>(name);
    };
    constexpr PixelSize Viewport(1080, 1920);  // so that each is shown at the size that it is drawn at
    constexpr Vec2 Corner(20, 400);
    Service<Renderer>().ExpectViewport(Viewport);
    const auto draw = [&] { Service<Renderer>().BatchScreen(Viewport); };
    auto& sketch = Object::Create("Sketch").Add<Sketch>();
    std::vector<Asset<Sprite>> shown;
    // shown is read anew at each drawing; an emptied entry is skipped, so an index keeps its
    // colour after a drawing goes.
    sketch.draw = [&](DrawList& list) {
        for (const Asset<Sprite>& sprite : shown) {
            if (sprite) list.Quad(*sprite, {}, {Corner, Corner + sprite->Size()});
        }
    };
    // Each alone, as a whole picture in its colour: the pixels at its corners, and its middle.
    const auto isWhole = [&](size_t index) {
        // shown holds one drawing while the picture is taken, and all keeps the others alive. It
        // has to be put back before the next lines, which index the full list.
        const std::vector<Asset<Sprite>> all = std::exchange(shown, {shown[index]});
        const Picture picture = CaptureScreen();
        shown = all;
        const Vec2 size = shown[index]->Size();
        for (const Vec2 at :
             {Vec2(0.5f), size - 0.5f, Vec2(0.5f, size.y - 0.5f), Vec2(size.x - 0.5f, 0.5f), size / 2.f}) {
            if (ColorAt(picture, (Corner + at) / Screen().Size()) != colors[index]) return false;
        }
        return true;
    };

    // The gap on the left is 1020 wide: 1020 fits, and 1021 needs a second page. The gap on the
    // right is 1022 wide and is filled exactly.
    const Case cases[] = {{0, 1020, 1}, {0, 1021, 2}, {1, 1022, 1}};
    for (const Case& each : cases) {
        // The case's index goes into the file names, so no case loads a drawing that an earlier
        // one wrote.
        const auto name = testing::PrintToString(&each - cases);
        for (size_t index = 0; index < filling.size(); ++index)
            shown.push_back(drawing(fmt::format("fill{}_{}", name, index), filling[index], colors[index]));
        draw();  // placed in the order drawn: two on each shelf
        ASSERT_EQ(Service<Renderer>().TextureCount(), 1) << name;

        shown[each.gone] = {};
        Service<Assets>().ReleaseUnused();
        draw();
        shown.push_back(drawing(fmt::format("new{}", name), {each.width, 1018}, colors[4]));
        draw();
        EXPECT_EQ(Service<Renderer>().TextureCount(), each.pages) << name;
        for (size_t index = 0; index < shown.size(); ++index) {
            if (shown[index]) EXPECT_TRUE(isWhole(index)) << name << " " << index;
        }

        shown.clear();
        Service<Assets>().ReleaseUnused();
        draw();
        ASSERT_EQ(Service<Renderer>().TextureCount(), 0) << name;
    }
}

TEST_F(RendererTest, PicturesThatTheGameMakesTakePagesOfHalfTheSideInAHalfSizedWindow) {
    // Eighty glyphs or so: a quarter of a page at full size, more than one page of half its side.
    constexpr int Pictures = 80;
    for (const auto& [viewport, pages] : {std::pair{PixelSize(1080, 1920), 1}, {PixelSize(540, 960), 2}}) {
        Service<Renderer>().ExpectViewport(viewport);
        Object& shown = Object::Create("Shown");
        for (int picture = 0; picture < Pictures; ++picture) {
            Object& glyph = Object::Create("Glyph");
            glyph.SetParent(&shown);
            glyph.Add<SpriteRenderer>().SetSprite(Sprite::FromPicture(Picture({120, 120}, Pixel::From(Red))));
        }
        // Called for its effect, as batching places the pictures; the count itself isn't used.
        BatchCount();
        EXPECT_EQ(Service<Renderer>().TextureCount(), pages) << viewport.x;
        shown.Destroy();
        RunFrames();
    }
}

// As the window's thread makes them while the launch goes on.
TEST_F(RendererTest, TheFirstPagesMadeAheadTakeTheFirstDrawingsAndGlyphs) {
    constexpr PixelSize Viewport(540, 960);
    Service<Renderer>().ExpectViewport(Viewport);
    std::vector<Texture> pages = Renderer::MakeFirstPages(Viewport);
    std::set<unsigned> made;
    // The ids are noted before the pages are moved into the renderer, which leaves this vector
    // without them.
    for (const Texture& page : pages) made.insert(page.Id());
    Service<Renderer>().StockPages(std::move(pages));

    // One drawing and one picture made in the game, which use separate pages. Equal sets mean that
    // both stocked pages were used and no other was drawn from.
    Spawn(Block("#FF0000"));
    Object::Create("Glyph").Add<SpriteRenderer>().SetSprite(Sprite::FromPicture(Picture({40, 40})));
    std::set<unsigned> drawnFrom;
    for (const Batch& batch : Service<Renderer>().BatchScreen(Viewport).list)
        drawnFrom.insert(batch.state.texture);
    EXPECT_EQ(drawnFrom, made);
    EXPECT_EQ(Service<Renderer>().TextureCount(), 2);
}

TEST_F(RendererTest, AClipThatComesBackToWhatItWasKeepsTheBatch) {
    const Rect left{{0, 0}, {540, 1920}};
    const Rect right{{540, 0}, {1080, 1920}};
    auto& sketch = Object::Create("Sketch").Add<Sketch>();
    sketch.draw = [&](DrawList& list) {
        list.Fill({}, left, Red);
        list.PushClip(Screen().Bounds());  // clips nothing
        list.Fill({}, right, Green);
        list.PopClip();
        list.Fill({}, {{0, 0}, {1080, 100}}, Blue);
    };
    EXPECT_EQ(BatchCount(), 1);

    sketch.draw = [&](DrawList& list) {
        // This clip does cut the fill, so it takes a batch of its own, and the green fill after
        // PopClip shows that it doesn't linger.
        list.PushClip(left);
        list.Fill({}, Screen().Bounds(), Red);
        list.PopClip();
        list.Fill({}, right, Green);
    };
    EXPECT_EQ(BatchCount(), 2);
    const Picture picture = CaptureScreen(0.25f);
    EXPECT_EQ(ColorAt(picture, {0.25f, 0.5f}), "#FF0000");
    EXPECT_EQ(ColorAt(picture, {0.75f, 0.5f}), "#00FF00");
}

TEST_F(RendererTest, SpritesOfOneMaterialShareABatchUnlessItsShaderWorksOnEachAlone) {
    struct Case {
        const char* shader;
        size_t batches;
    };
    // For a shader of its own the flag stands alone, while the two blocks, one sprite, still share.
    for (const Case& each : {Case{"Shadow", 1}, Case{"Tint", 1}, Case{"Outline", 2}, Case{"Burn", 2}}) {
        content.Write(
            fmt::format("materials/{}.json", each.shader),
            fmt::format(R"({{"type": "Material", "shader": "{}", "color": "#00FF00"}})", each.shader));
        Object& three = Spawn(fmt::format(R"({{"children": [
            {{"position": [-3, 0], "SpriteRenderer": {{"sprite": "block", "material": "materials/{0}"}}}},
            {{"SpriteRenderer": {{"sprite": "flag", "material": "materials/{0}"}}}},
            {{"position": [3, 0], "SpriteRenderer": {{"sprite": "block", "material": "materials/{0}"}}}}]}})",
                                          each.shader));
        EXPECT_EQ(BatchCount(), each.batches) << each.shader;
        if (each.batches == 1) {
            EXPECT_EQ(At(-3, 0), "#00FF00") << each.shader;
            EXPECT_EQ(At(3, 0), "#00FF00") << each.shader;
        }
        three.Destroy();
        RunFrames();
    }
}

// The fills come from a page of the pictures made in the game, the blocks from one of drawings. The fills
// share a batch unless a block lies between them in the picture, under the last and over the first, which
// must then still show so; a gap between two blocks of one batch lies under neither.
TEST_F(RendererTest, QuadsOfOnePageShareABatchUnlessSomethingDrawnBetweenOverlapsBoth) {
    struct Case {
        Rect firstFill;
        std::vector<Rect> blocks;
        Rect lastFill;
        size_t batches;
        Vec2 greenAt;  // on the screen, in fractions of its size
    };
    const Rect clear{{0, 0}, {300, 300}};
    const Rect under{{0, 0}, {420, 900}};  // the block's lower left corner
    const Rect block{{400, 800}, {680, 1120}};
    const Rect farBlock{{800, 1500}, {1000, 1800}};
    // The cases in turn: the last fill is clear of the block; it covers the block but the first
    // fill doesn't touch it, so both fills can go on top, 2 batches; the first lies under and the
    // last over, so 3; the last starts at x 680, the block's right edge, and still counts; it lies
    // between y 1120 and 1500, in the gap of the two blocks, so 2; it reaches y 1600, over the far
    // block that starts at 1500, so 3.
    const Case cases[] = {
        {clear, {block}, {{0, 1500}, {300, 1900}}, 2, {0.1f, 0.9f}},
        {clear, {block}, {{500, 900}, {1080, 1000}}, 2, {0.55f, 0.5f}},
        {under, {block}, {{500, 900}, {1080, 1000}}, 3, {0.55f, 0.5f}},
        {under, {block}, {{680, 900}, {1080, 1000}}, 3, {0.7f, 0.5f}},  // touching counts, for the filtering
        {under, {block, farBlock}, {{720, 1200}, {1080, 1400}}, 2, {0.8f, 0.68f}},
        {under, {block, farBlock}, {{720, 1200}, {1080, 1600}}, 3, {0.9f, 0.8f}},
    };
    const Asset<Sprite> blockSprite = LoadAsset<Sprite>("block");
    auto& sketch = Object::Create("Sketch").Add<Sketch>();
    for (const Case& each : cases) {
        sketch.draw = [&](DrawList& list) {
            list.Fill({}, each.firstFill, Red);
            for (const Rect& one : each.blocks) list.Quad(*blockSprite, {}, one, {Blue});
            list.Fill({}, each.lastFill, Green);
        };
        const auto name = testing::PrintToString(&each - cases);
        EXPECT_EQ(BatchCount(), each.batches) << name;
        const Picture picture = CaptureScreen(0.25f);
        EXPECT_EQ(ColorAt(picture, {0.1f, 0.1f}), "#FF0000") << name;
        EXPECT_EQ(ColorAt(picture, each.greenAt), "#00FF00") << name;
        EXPECT_EQ(ColorAt(picture, {0.45f, 0.45f}), "#0000FF") << name;
    }
}

// A quad shown one texel to a pixel, upright, is sampled at the nearest texel, which the software driver
// shades much faster; anything turned, resized or outlined blends four, and so does a batch that holds one.
TEST_F(RendererTest, OnlyBatchesOfUprightDrawingsShownAtTheirOwnSizeAreSampledAtTheNearestTexel) {
    struct Case {
        const char* fields;
        bool isPixelExact;
    };
    const Case cases[] = {
        {R"("position": [1, 2])", true},
        {R"("position": [1.013, 2.27])", true},  // half a pixel off: what shows moves by half a pixel at most
        {R"("position": [1, 2], "SpriteRenderer": {"sprite": "block", "flipX": true})", true},
        {R"("rotation": 30)", false},
        {R"("scale": 1.2)", false},
        {R"("scale": [1, 0.97, 1])", false},  // more than a row of texels short
        {R"("SpriteRenderer": {"sprite": "flag", "size": [6, 6]})", false},  // its middle is stretched
        {R"("SpriteRenderer": {"sprite": "block", "material": "materials/Outline"})", false},
    };
    content.Write("materials/Outline.json",
                  R"({"type": "Material", "shader": "Outline", "color": "#00FF00"})");
    for (const Case& each : cases) {
        const std::string fields = each.fields;
        Object& object = Spawn(fields.find("SpriteRenderer") == std::string::npos
                                   ? fmt::format(R"({{{}, "SpriteRenderer": {{"sprite": "block"}}}})", fields)
                                   : fmt::format("{{{}}}", fields));
        // The viewport is a quarter of 1080 by 1920 a side: the block of 200 takes 50 pixels, and
        // scaled by 0.97 it takes 48.5, a row and a half short.
        const Batches& batches = Service<Renderer>().BatchScreen({270, 480});
        ASSERT_EQ(batches.list.size(), 1) << each.fields;
        EXPECT_EQ(batches.list[0].isPixelExact, each.isPixelExact) << each.fields;
        object.Destroy();
        RunFrames();
    }

    // A fill is of one colour however far it is stretched; a turned block in the fills' batch is not.
    const Asset<Sprite> block = LoadAsset<Sprite>("block");
    auto& sketch = Object::Create("Sketch").Add<Sketch>();
    for (const bool turnsOne : {false, true}) {
        sketch.draw = [&](DrawList& list) {
            list.Fill({}, {{0, 0}, {1080, 1920}}, Red);
            list.Quad(*block, {}, {{100, 100}, {300, 300}}, {Blue});
            // Both blocks share a batch, so turning one costs the other its nearest sampling as
            // well.
            list.Quad(*block, turnsOne ? Affine{{0.8f, 0.6f}, {-0.6f, 0.8f}} : Affine{},
                      {{500, 500}, {700, 700}}, {Blue});
        };
        const Batches& batches = Service<Renderer>().BatchScreen({270, 480});
        ASSERT_EQ(batches.list.size(), 2) << turnsOne;
        EXPECT_TRUE(batches.list[0].isPixelExact) << turnsOne;
        EXPECT_EQ(batches.list[1].isPixelExact, !turnsOne) << turnsOne;
        const Picture picture = CaptureScreen(0.25f);
        EXPECT_EQ(ColorAt(picture, {0.1f, 0.9f}), "#FF0000") << turnsOne;
        EXPECT_EQ(ColorAt(picture, {0.185f, 0.104f}), "#0000FF") << turnsOne;
    }
}

TEST_F(RendererTest, AnEnlargedDrawingStaysSharpAndOutlivesAChangeOfWindow) {
    Spawn(R"({"scale": 4, "SpriteRenderer": {"sprite": "flag"}})");
    for (const int width : {1080, 540}) {
        Service<Renderer>().DrawWindow({width, width * 2}, {.size = {width, width * 16 / 9}});
        const Picture picture = CaptureScreen(static_cast<float>(width) / 1080);
        // Enlarged 4 times the flag is 800 wide around the screen's middle, 540, so it starts at
        // 140 and its red corner of 200 ends at 340; in the half-sized window that is 170.
        // Comparing the pixels on both sides of this edge leaves no room for a blurred
        // enlargement.
        const int edge = width * 340 / 1080;
        const int row = width * 1300 / 1080;
        EXPECT_EQ(picture.At(edge - 1, row), Pixel::From(Red));
        EXPECT_EQ(picture.At(edge, row), Pixel::From(Blue));
    }
}

class RasterisingAheadTest : public RendererTest {
protected:
    RasterisingAheadTest() {
        content.Write("art/disc.svg", R"(<svg width="300" height="200">
            <ellipse cx="150" cy="100" rx="140" ry="90" fill="#3a7"/><circle cx="90" cy="80" r="30" fill="#fc2"/></svg>)");
        Service<Renderer>().ExpectViewport(Shown);  // as the captures draw
    }

    static Picture Capture() { return CaptureScreen(Vec2(Shown).x / LogicalScreen::Width); }

    /// Lets the workers finish, and the frames upload what they made.
    static void AwaitUploads() {
        // Batching is what uploads finished pictures, so the loop has to batch and not just wait.
        // It gives up after 2000 tries, at least two seconds, and the assertion below then fails;
        // that ends this helper but not the calling test.
        for (int frame = 0; frame < 2000 && Service<Renderer>().IsRasterisingAhead(); ++frame) {
            Service<Renderer>().BatchScreen(Shown);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(Service<Renderer>().IsRasterisingAhead());
    }

    static constexpr PixelSize Shown{270, 480};
    /// Each at its usual size, for which drawings are rasterised ahead.
    static constexpr const char* Discs = R"({"active": false, "children": [
        {"position": [-2, 3], "SpriteRenderer": {"sprite": "disc"}},
        {"position": [2, -3], "SpriteRenderer": {"sprite": "disc", "color": "#FF8080"}},
        {"rect": {}, "Canvas": {}, "children": [{"rect": {"size": 200}, "Image": {"sprite": "flag"}}]}]})";
};

TEST_F(RasterisingAheadTest, ADrawingRasterisedAheadLooksAsOneRasterisedWhenFirstShown) {
    Object& onDemand = Spawn(Discs);
    onDemand.SetActive(true);
    const Picture expected = Capture();
    onDemand.Destroy();
    RunFrames();
    // The reference drawings have to leave the pages, or the loop below would compare pictures
    // with themselves.
    Service<Assets>().ReleaseUnused();
    Service<Renderer>().BatchScreen(Shown);
    ASSERT_EQ(Service<Renderer>().TextureCount(), 0);  // so each picture below is rasterised anew

    // Shown at once, before the workers can be done, and shown once they are: no part is ever missing.
    for (const bool waits : {false, true}) {
        Object& ahead = Spawn(Discs);
        RasteriseAhead(ahead);
        if (waits) AwaitUploads();
        ahead.SetActive(true);
        const Picture picture = Capture();
        EXPECT_TRUE(std::ranges::equal(picture.Pixels(), expected.Pixels())) << waits;
        ahead.Destroy();
        RunFrames();
        Service<Assets>().ReleaseUnused();
    }
}

TEST_F(RasterisingAheadTest, AReleasedDrawingGivesUpItsRoomAndIsRasterisedAgainWhenShown) {
    Object& discs = Spawn(Discs);
    discs.SetActive(true);
    const Picture expected = Capture();
    discs.SetActive(false);

    // The objects still exist and hold their sprites; what goes is the rasterised picture and its
    // room, so showing them again has to rebuild it.
    ReleaseDrawings(discs);
    Service<Renderer>().BatchScreen(Shown);
    EXPECT_EQ(Service<Renderer>().TextureCount(), 0);
    discs.SetActive(true);
    EXPECT_TRUE(std::ranges::equal(Capture().Pixels(), expected.Pixels()));
}

TEST_F(RasterisingAheadTest, AScenesDrawingsAreRasterisedAsSoonAsItIsRead) {
    content.Write("scenes/Discs.json", Discs);
    // The scene is read but held back from starting, so the texture counted below comes from
    // rasterising ahead and not from showing.
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadHeldBack("Discs");
    RunFrames();
    AwaitUploads();
    EXPECT_FALSE(load->IsDone());
    EXPECT_EQ(Service<Renderer>().TextureCount(), 1);
}

TEST_F(RasterisingAheadTest, AScenesOutlinesAreTracedFromPixelsThatAWorkerRasterisedAsTheMainThreadWould) {
    content.Write(
        "scenes/Traced.json",
        R"({"children": [{"name": "Traced", "SpriteRenderer": {"sprite": "disc"}, "PolygonCollider": {}}]})");
    const std::shared_ptr<SceneLoad> load = Service<Scenes>().LoadHeldBack("Traced");
    RunFrames();
    AwaitUploads();
    load->AllowActivation();
    RunFrames();
    ASSERT_TRUE(load->IsDone());

    const std::shared_ptr<Sprite> apart = Sprite::Load("disc");  // not the scene's, so its pixels are new
    Object& expected = Object::Create("Expected");
    // The sprite is set before the collider is added, because the collider traces the outline of
    // the renderer's sprite.
    expected.Add<SpriteRenderer>().SetSprite(Asset<Sprite>(apart));
    const auto& traced = Named("Traced");
    EXPECT_TRUE(std::ranges::equal(traced.Find<SpriteRenderer>()->GetSprite()->Pixels().Pixels(),
                                   apart->Pixels().Pixels()));
    EXPECT_EQ(traced.Find<PolygonCollider>()->Paths(), expected.Add<PolygonCollider>().Paths());
    // Guards against two empty outlines passing as equal.
    EXPECT_FALSE(traced.Find<PolygonCollider>()->Paths().empty());
}

TEST_F(RasterisingAheadTest, WhatAnAnimatorsStatesAndParticlesWillShowIsRasterisedAheadToo) {
    // The renderer on the child Flag has no sprite of its own; the flag appears just in the
    // animator's track, so a page shows that the states were searched. The particle system
    // likewise names sprites that no particle shows yet.
    for (const char* tree : {
             R"({"active": false, "Animator": {"states": {"Wave": {"tracks": {"Flag:sprite": "flag"}}}},
                 "children": [{"name": "Flag", "SpriteRenderer": {}}]})",
             R"({"active": false, "ParticleSystem": {"sprites": ["disc", "flag"], "rate": 10}})"}) {
        Object& ahead = Spawn(tree);
        RasteriseAhead(ahead);
        AwaitUploads();
        EXPECT_EQ(Service<Renderer>().TextureCount(), 1) << tree;
        ReleaseDrawings(ahead);
        Service<Renderer>().BatchScreen(Shown);
        EXPECT_EQ(Service<Renderer>().TextureCount(), 0) << tree;
        ahead.Destroy();
        RunFrames();
    }
}

TEST_F(RasterisingAheadTest, AnEnlargedDrawingStandsInAtItsUsualDetailUntilItsSharpPictureComes) {
    Object& flag = Spawn(R"({"active": false, "scale": 4, "SpriteRenderer": {"sprite": "flag"}})");
    RasteriseAhead(flag);
    AwaitUploads();
    flag.SetActive(true);

    const int edge = Shown.x * 340 / 1080;
    const int row = Shown.x * 1300 / 1080;
    const Picture standIn = Capture();
    EXPECT_EQ(standIn.At(edge - 10, row), Pixel::From(Red));
    EXPECT_EQ(standIn.At(edge + 10, row), Pixel::From(Blue));
    AwaitUploads();
    const Picture sharp = Capture();
    EXPECT_EQ(sharp.At(edge - 1, row), Pixel::From(Red));
    EXPECT_EQ(sharp.At(edge, row), Pixel::From(Blue));
}

// As every drawing is when the library that reads them is missing.
TEST_F(RasterisingAheadTest, ADrawingThatCantBeRasterisedIsLoggedOnceAndShowsNothing) {
    // Its root reads, but not the view box that cutting it into bands reads.
    const std::string broken = R"(<svg width="1600" height="1600" viewBox="0 0 wide 1600">
        <rect width="1600" height="1600" fill="#f00"/></svg>)";
    content.Write("art/broken_ahead.svg", broken);
    content.Write("art/broken_shown.svg", broken);
    const Testing::CapturedErrors errors;
    for (const auto& [name, isAhead] : {std::pair("broken_ahead", true), std::pair("broken_shown", false)}) {
        Object& drawing = Spawn(
            fmt::format(R"({{"active": false, "SpriteRenderer": {{"sprite": "{}", "order": -1}}}})", name));
        // The green block lies over the broken drawing, which has order -1 and would reach 8 units
        // each way. Green at the middle shows that the rest is still drawn, and black at (4, 4)
        // that the broken one leaves nothing.
        Spawn(Block("#00FF00"));
        if (isAhead) {
            RasteriseAhead(drawing);
            AwaitUploads();  // its failure met by a frame's uploading, which then goes on
        }
        drawing.SetActive(true);
        for (int picture = 0; picture < 3; ++picture) {
            EXPECT_EQ(At(0, 0), "#00FF00") << name;
            EXPECT_EQ(At(4, 4), "#000000") << name;
        }
    }
    // Six captures were made for each name, and the first broken object is still there in the
    // second round, yet each is logged once.
    EXPECT_THAT(errors.lines, testing::ElementsAre(testing::HasSubstr("broken_ahead: viewBox"),
                                                   testing::HasSubstr("broken_shown: viewBox")));
}

TEST_F(RendererTest, ACameraCapturesItsOwnLayersWithoutTheOverlays) {
    Spawn(Block("#FF000080", R"("order": 0)", R"("layer": "Item")"));
    Spawn(Block("#00FF00", R"("order": 1)"));
    Object::Create("Sketch").Add<Sketch>().draw = [](DrawList& list) {
        list.Fill({}, Screen().Bounds(), Blue);
    };
    const Object& camera = Spawn(R"({"active": false,
        "Camera": {"offscreen": true, "orthographicSize": 1, "cullingMask": ["Item"], "background": "#00000000"}})");

    const Picture picture = CaptureCamera(camera.Get<Camera>(), {80, 40});
    // An orthographic size of 1 shows 2 units over 40 rows, so 20 pixels a unit, and the block
    // spans columns 20 to 60: 22 is inside and 18 outside. Alpha 80 in hexadecimal is 128, and red
    // stays 255, not darkened by the clear background.
    EXPECT_EQ(picture.At(22, 20), (Pixel{255, 0, 0, 128}));
    EXPECT_EQ(picture.At(18, 20).a, 0);
}

}  // namespace
}  // namespace Engine
