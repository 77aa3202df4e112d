/*
 * Loads sprites from SVG text written into the test's content and from picture packs, then checks
 * their measures, alpha and the error a failed load leaves behind. A plain name such as "corner"
 * is read from art/corner.svg, while a pack name carries its width after the @. The last two tests
 * send a picture through PNG and back, and map points through the main camera as the screen and
 * the view change size.
 */
#include "engine/draw/sprite.h"

#include "engine/draw/camera.h"
#include "engine/draw/renderer.h"
#include "engine/draw/sprite_renderer.h"
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using SpriteTest = Testing::WorldTest;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view Corner = R"(<svg stroke-width="3" width="200" height="100" data-pivot="0.25 0"
    data-border="1 2 3 4"><rect x="0" y="50" width="100" height="50"/></svg>)";

TEST_F(SpriteTest, HasItsMeasuresAndItsAlphaWithoutARenderer) {
    content.Write("art/corner.svg", Corner);
    const Asset<Sprite> sprite = LoadAsset<Sprite>("corner");
    EXPECT_EQ(sprite->Border(), Vec4(1, 2, 3, 4));
    // 200 by 100 pixels make 2 by 1 units, and the pivot at a quarter of the width puts the left
    // edge at -0.25 * 2 = -0.5.
    EXPECT_EQ(sprite->Bounds(), (Rect{{-0.5f, 0}, {1.5f, 1}}));
    // AlphaAt takes fractions of the picture with y upwards, so the rect at SVG y 50 to 100 fills
    // the lower left quarter. A point off the picture, such as x = -0.1, gives 0.
    EXPECT_EQ(sprite->AlphaAt({0.25f, 0.25f}), 1);
    EXPECT_EQ(sprite->AlphaAt({0.25f, 0.75f}), 0);
    EXPECT_EQ(sprite->AlphaAt({-0.1f, 0.25f}), 0);
    EXPECT_EQ(sprite->AlphaAt({1, 1}), 0);

    const Object& flipped =
        Spawn(R"({"position": [1, 1], "scale": 2, "SpriteRenderer": {"sprite": "corner", "flipX": true}})");
    // The flip mirrors x about the pivot: -0.5 to 1.5 becomes -1.5 to 0.5, doubled -3 to 1, and
    // moved by 1 it is -2 to 2.
    EXPECT_EQ(flipped.Get<SpriteRenderer>().Bounds(), (Rect{{-2, 1}, {2, 3}}));
}

TEST_F(SpriteTest, PackPicturesComeAtTheSizeAskedFor) {
    const Asset<Sprite> icon = LoadAsset<Sprite>("icon:circle@64");
    EXPECT_EQ(icon->Size(), Vec2(64));
    EXPECT_EQ(icon->Pixels().At(32, 32), Pixel::From(Color::White()));

    // The amulet's outer disc is a <use>, which the rasteriser would pass over.
    EXPECT_EQ(LoadAsset<Sprite>("emoji:nazar-amulet@100")->AlphaAt({0.5f, 0.12f}), 1);
}

TEST_F(SpriteTest, ABrokenSpriteIsAnErrorThatSaysWhy) {
    content.Write("art/prose.svg", "no drawing");
    content.Write("art/flat.svg", R"(<svg width="10"/>)");
    content.Write("art/pivot.svg", R"(<svg width="10" height="10" data-pivot="1"/>)");
    content.Write("art/border.svg", R"(<svg width="10" height="10" data-border="6 0 6 0"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"nothing", "art/nothing.svg: there is no such file"},
        {"prose", "art/prose.svg: there is no <svg>"},
        {"flat", "art/flat.svg: <svg> needs a width and a height"},
        {"pivot", "art/pivot.svg: data-pivot"},
        {"border", "art/border.svg: data-border"},
        {"emoji:no-such-thing@64", "emoji/no-such-thing.svg"},
        {"emoji:teddy-bear", "expected a width"},
        {"emoji:teddy-bear@99999", "expected a width"},
    };
    for (const auto& [name, error] : cases) {
        // Made before the load and anew for each name, so the single line expected belongs to this
        // case.
        const Testing::CapturedErrors errors;
        EXPECT_FALSE(LoadAsset<Sprite>(name));
        EXPECT_THAT(errors.lines, ElementsAre(HasSubstr(error)));
    }
}

TEST_F(SpriteTest, APictureSurvivesBeingAPngFile) {
    Picture picture({3, 2}, {10, 20, 30, 128});
    picture.At(2, 0) = {200, 100, 0, 255};
    const std::string png = picture.ToPng();
    EXPECT_TRUE(std::ranges::equal(Picture::FromPng(png).Pixels(), picture.Pixels()));
    // Without an alpha channel 128 reads back as 255, and the colour is not darkened by it.
    EXPECT_EQ(Picture::FromPng(picture.ToPng(Picture::Channels::Rgb)).At(0, 0), (Pixel{10, 20, 30, 255}));
    EXPECT_THROW(Picture::FromPng(png.substr(0, png.size() / 2)), ContentError);
    EXPECT_THROW(Picture::FromPng(""), ContentError);
}

TEST_F(SpriteTest, TheMainCameraFollowsTheScreenUntilItIsGivenASize) {
    Spawn(R"({"position": [1, 0, -10], "Camera": {}})");
    Object& snapshot = Spawn(R"({"Camera": {"offscreen": true, "background": "#FF0000"}})");
    Camera& camera = *Camera::Main();
    EXPECT_TRUE(SamePoint(camera.WorldToViewportPoint({1, 9.6f, 0}), {0.5f, 1, 10}));
    Screen().Resize(2400);
    // A unit is still 100 pixels: from the centre at 540, 1200, one unit right and one up is 640,
    // 1300.
    EXPECT_NEAR(glm::distance(camera.WorldToScreenPoint({2, 1, 0}), Vec3(640, 1300, 10)), 0, 0.01);
    camera.SetOrthographicSize(6);
    // Size 6 shows 12 units over 2400 pixels, so 200 pixels right of the centre is one unit.
    EXPECT_NEAR(glm::distance(camera.ScreenToWorldPoint(Vec2(740, 2400)), Vec3(2, 6, -10)), 0, 0.001);

    camera.Self().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // An offscreen camera never stands in as Main, yet it still draws when asked.
    EXPECT_EQ(CaptureCamera(snapshot.Get<Camera>(), {4, 4}).At(3, 3), (Pixel{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Engine
