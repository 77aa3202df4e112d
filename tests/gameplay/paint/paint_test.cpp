/*
 * Paints and erases pictures through finger movement and checks the pixels, the share that changed
 * and the status that follows. A brush on the dragged tool drives the shared pen, the pen changes
 * the texture of a paintable, and the paintable's controller judges the result, usually at
 * release. BuildPainting sets up that chain, Rub covers the mirror in rows, and the static helpers
 * read single pixels or whole counts. Later tests add other tools such as stamps, sponges and sub
 * brushes, let the playtest solvers do the work, and feed in broken content.
 */
#include <fstream>
#include <sstream>

#include "engine/content/object_reader.h"
#include "engine/draw/sprite.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/paint/change_counter.h"
#include "engine/paint/paintable_texture.h"
#include "engine/paint/pen_decal.h"
#include "engine/particles/particle_system.h"
#include "gameplay/paint/item_brush.h"
#include "gameplay/paint/item_brush_active_area.h"
#include "gameplay/paint/item_brush_only_paint_when_drop.h"
#include "gameplay/paint/item_paintable_controller.h"
#include "gameplay/paint/paint_control.h"
#include "gameplay/paint/paint_drag_tools.h"
#include "gameplay/paint/sub_item_brush.h"
#include "tests/support/source_folder.h"
#include "tests/support/tool_test.h"
#include "tools/playtest/solve/solver.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Status = ItemPaintableController::PaintStatus;

// A file that can't be opened gives an empty string and no error, so a wrong path shows up later,
// when the content is used.
std::string ReadTextFile(const std::string& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

/// A level with the pen, a "Mirror" of 4 by 4 units at the origin, and a tool whose tip paints.
class PaintTest : public ToolTest {
protected:
    // The board is 400 by 400 pixels on a mirror of 4 by 4 units, so one unit is 100 pixels. It is
    // opaque all over, which lets tests take alpha 255 as untouched.
    PaintTest() {
        content.Write(
            "art/board.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"><rect width="400" height="400" fill="#88CCFF"/></svg>)");
        content.Write(
            "art/ring.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="400" height="400"><rect width="200" height="400" fill="#D9A066"/></svg>)");
    }

    // The mirror's text follows a comma, so an empty one is replaced by a harmless "note" to keep
    // the JSON valid. Other objects bring their own comma only when there are some.
    void BuildPainting(std::string_view brush, std::string_view mirror = "", std::string_view objects = "") {
        BuildTool(brush, fmt::format(R"({{"template": "templates/paint/pen"}},
            {{"template": "templates/paint/paintable", "name": "Mirror", "BoxCollider": {{}},
              "with": {{"sprite": "board"}}, {}}}{}{})",
                                     mirror.empty() ? R"("note": "")" : mirror, objects.empty() ? "" : ", ",
                                     objects));
    }

    /// Rubs the tip across the mirror in rows, each row in a single frame.
    void Rub(float from = -1.8f, float to = 1.8f, float step = 0.6f) {
        // The 0.01 absorbs the rounding of repeated additions, without which the last row might be
        // lost. By default the rows run from -1.8 to 1.8 in steps of 0.6; with a radius of 0.5
        // each row overlaps the next.
        for (float y = from; y <= to + 0.01f; y += step) {
            // Both ends lie half a unit outside the mirror, whose edges are at -2 and 2, so a row
            // crosses its full width.
            TipTo({-2.5f, y});
            TipTo({2.5f, y});
        }
    }

    static ItemPaintableController& Mirror() { return The<ItemPaintableController>("Mirror"); }
    static float MirrorRatio() { return Mirror().Ratio(); }
    /// The alpha of the mirror's drawn picture at a world point, 0 to 255.
    static int MirrorAlphaAt(Vec2 place) {
        const auto& texture = The<PaintableTexture>("Mirror");
        // The pixel isn't clamped here, so pass a place that lies on the picture.
        const glm::ivec2 pixel(texture.ToPixels(place));
        return texture.Current().At(pixel.x, pixel.y).a;
    }
    static int TransparentPixels(std::string_view name) {
        const Picture& picture = The<PaintableTexture>(name).Current();
        // Counts alpha 0 exactly; a pixel that is merely faint doesn't count. For the board, 400 *
        // 400 means that nothing is left.
        return static_cast<int>(std::ranges::count_if(picture.Pixels(), [](Pixel p) { return p.a == 0; }));
    }

    // Call it after the scene is built, since it looks the mirror up. The names in "heard" then
    // show the order of the events as well as their number.
    void NoteStatuses() {
        Mirror().OnStatusChanged.Add(Named("Camera"), [this](Status status) {
            heard.emplace_back(status == Status::Erased     ? "erased"
                               : status == Status::Original ? "whole"
                                                            : "partly");
        });
        Note(The<ItemPaintableController_StatusComplete>("Mirror").OnCompleted, "done");
    }
};

// A fragment of JSON without outer braces. Tests that append another component have to start their
// text with a comma.
constexpr auto Cloth =
    R"("ItemBrush": {"_paintPoint": "Tip", "_paintRadius": 0.5, "_itemsPaintable": ["Mirror"],
                            "CanEnableItemPaintableWhenBeginDrag": true})";

TEST_F(PaintTest, AClothWipesTheMirrorAndItClearsWhenLetGo) {
    BuildPainting(Cloth);
    NoteStatuses();
    Note(The<PaintControl>("Pen").OnBeginPaint, "on");
    Note(Mirror().OnStatusChangedInUpdate, "nearly");

    Grab("Tool");
    TipTo({-2.5f, 0});
    TipTo({2.5f, 0});
    // One fast stroke, a frame long, leaves no gap along its way.
    for (float x = -1.9f; x < 2; x += 0.1f) EXPECT_EQ(MirrorAlphaAt({x, 0}), 0) << x;
    // One unit above the stroke, beyond the brush's radius of 0.5.
    EXPECT_EQ(MirrorAlphaAt({0, 1}), 255);
    Rub();
    EXPECT_GT(MirrorRatio(), 0.95f);
    EXPECT_EQ(Mirror().Status(), Status::Original);  // nothing is judged while the cloth is held
    // "nearly" is reported from the running update while the cloth is still held; the final events
    // are missing here on purpose.
    EXPECT_THAT(heard, ElementsAre("on", "nearly"));

    FingerUp();
    RunFrames();
    EXPECT_EQ(Mirror().Status(), Status::Erased);
    // "done" comes before "erased": completion is announced ahead of the change of status.
    EXPECT_THAT(heard, ElementsAre("on", "nearly", "done", "erased"));
    // The rubbing got past 0.95 but need not have hit each pixel. The release clears the rest, so
    // both the count and the ratio are now exact.
    EXPECT_EQ(TransparentPixels("Mirror"), 400 * 400);
    EXPECT_EQ(MirrorRatio(), 1);
    EXPECT_TRUE(The<ItemPaintableController_StatusComplete>("Mirror").IsCompleted());
}

TEST_F(PaintTest, GlazeBrushedBackOnGoesFromErasedThroughPaintingToWhole) {
    // The picture starts erased and its goal is Original, the reverse of the wipe. ReplaceOriginal
    // makes the brush bring the picture back.
    BuildPainting(R"("ItemBrush": {"_paintPoint": "Tip", "_paintRadius": 0.5, "_paintMode": "ReplaceOriginal",
                     "_itemsPaintable": ["Mirror"], "CanEnableItemPaintableWhenBeginDrag": true})",
                  R"("with": {"sprite": "board", "erased": true, "status": "Original"})");
    NoteStatuses();
    EXPECT_EQ(Mirror().Status(), Status::Erased);
    EXPECT_EQ(TransparentPixels("Mirror"), 400 * 400);

    Grab("Tool");
    // Four rows, at -1.8, -1.2, -0.6 and 0, cover the mirror up to about y 0.5. That is too little
    // for Original, so the release gives Painting.
    Rub(-1.8f, 0);
    FingerUp();
    EXPECT_EQ(Mirror().Status(), Status::Painting);
    EXPECT_GT(TransparentPixels("Mirror"), 0);  // no snap on the way
    EXPECT_EQ(SoundsPlaying(), 0);

    Grab("Tool");
    Rub();
    FingerUp();
    EXPECT_EQ(Mirror().Status(), Status::Original);
    EXPECT_EQ(TransparentPixels("Mirror"), 0);
    // Compares the colour too: restoring must bring back the board's own pixel and not only its
    // alpha.
    EXPECT_EQ(The<PaintableTexture>("Mirror").Current().At(5, 5),
              Pixel::From({0x88 / 255.f, 0xCC / 255.f, 1, 1}));
    EXPECT_THAT(heard, ElementsAre("partly", "done", "whole"));
}

TEST_F(PaintTest, ABrushThatItsStepHasNotAllowedLeavesThePictureAlone) {
    // The paintable is off from the start and the brush isn't allowed to enable it. The pen itself
    // still goes on and off with the drag, so "on" in the log doesn't mean that anything was
    // painted.
    BuildPainting(R"("ItemBrush": {"_paintPoint": "Tip", "_itemsPaintable": ["Mirror"]})",
                  R"("ItemPaintableController": {"_disablePaintableWhenAwake": true})");
    Note(The<PaintControl>("Pen").OnBeginPaint, "on");
    Note(The<PaintControl>("Pen").OnEndPaint, "off");
    Grab("Tool");
    Rub();
    FingerUp();
    EXPECT_THAT(heard, ElementsAre("on", "off"));
    EXPECT_EQ(MirrorRatio(), 0);

    // The same strokes now erase the mirror, which shows that this flag alone held the brush back.
    The<ItemBrush>("Tool").CanEnableItemPaintableWhenBeginDrag = true;
    Grab("Tool");
    Rub();
    FingerUp();
    EXPECT_EQ(Mirror().Status(), Status::Erased);
}

TEST_F(PaintTest, AnAreaGateKeepsThePenOffUntilTheTipFirstEntersTheSink) {
    BuildPainting(
        std::string(Cloth) + R"(, "ItemBrushActiveArea": {"_paintPoint": "Tip", "_areaColliders": ["Sink"]})",
        "", R"({"name": "Sink", "position": [4, 4], "BoxCollider": {"size": 1}})");
    Grab("Tool");
    // Three rows that would erase much of the mirror if the pen were on.
    Rub(-1.8f, 1.8f, 1.8f);
    EXPECT_EQ(MirrorRatio(), 0);
    EXPECT_FALSE(The<PaintControl>("Pen").IsPaintEnable());

    TipTo({4, 4}, 0.1);
    EXPECT_TRUE(The<ItemBrushActiveArea>("Tool").IsActive());
    // The tip has left the sink, and the gate stays open. One row is about 1 unit high out of 4, a
    // ratio near 0.25, hence the bound of 0.2.
    Rub(0, 0);
    EXPECT_GT(MirrorRatio(), 0.2f);
}

TEST_F(PaintTest, FollowersTrackTheWipeOnlyWhileThePenIsOn) {
    BuildPainting(Cloth, "", R"({"name": "Steam", "SpriteRenderer": {"sprite": "square"},
        "ItemUpdateAlphaWithBrush": {"_changeCounters": ["Mirror"], "_targetSpriteRenderer": "Steam",
                                     "_alphaFrom": 1, "_alphaThreshold": 0}},
        {"name": "Drop", "ItemUpdatePositionWithBrush": {"_changeCounters": ["Mirror"], "_targetTransform": "Drop",
                                                         "_fromPosition": [0, 0], "_targetPosition": [0, -4]}},
        {"name": "Bubble", "ItemUpdateScaleWithBrush": {"_changeCounters": ["Mirror"], "_itemScaleTransform": "Bubble",
                                                        "_scaleFrom": 0.5, "_isAscending": false}})");
    EXPECT_EQ(AlphaOf("Steam"), 1);
    Grab("Tool");
    Rub(-1.8f, 0);
    const float ratio = MirrorRatio();
    // Each follower maps the same ratio to its own range. At 0.6 Steam would have alpha 0.4, Drop
    // would be at y -2.4, and Bubble, which descends, at scale 0.7.
    EXPECT_NEAR(AlphaOf("Steam"), 1 - ratio, 0.01);
    EXPECT_NEAR(PlaceOf("Drop").y, -4 * ratio, 0.01);
    EXPECT_NEAR(Named("Bubble").LocalScale().x, 0.5f + 0.5f * (1 - ratio), 0.01);

    // What happens to the picture while the pen is off doesn't move them.
    FingerUp();
    // Takes the ratio back to 0 while the pen is off. The followers must keep their last values
    // instead of jumping back to the start.
    Mirror().Reset(Status::Erased);
    RunFrames();
    EXPECT_EQ(MirrorRatio(), 0);
    EXPECT_NEAR(AlphaOf("Steam"), 1 - ratio, 0.01);
}

TEST_F(PaintTest, AStampLandsWhereTheSealIsLetGoAndHoldsItUntilDone) {
    BuildTool(R"("note": "")", R"({"template": "templates/paint/pen"},
        {"template": "templates/paint/paintable", "name": "Mirror", "with": {"sprite": "board"}},
        {"template": "thing", "name": "Seal", "position": [3, -6],
         "ItemBrushOnlyPaintWhenDrop": {"_paintRadius": 0.5, "_itemsPaintable": ["Mirror"], "_paintTimes": 2,
                                        "_paintDuration": 0.4}})");
    auto& seal = The<ItemBrushOnlyPaintWhenDrop>("Seal");
    DragTo("Seal", {1, 1});
    EXPECT_EQ(MirrorAlphaAt({1, 1}), 255);  // its gate is closed

    // Opens the gate that kept the first drop from painting.
    seal.SetCanActiveEffect(true);
    DragTo("Seal", {-1, -1});
    RunFrames(3);
    EXPECT_EQ(MirrorAlphaAt({-1, -1}), 0);
    EXPECT_EQ(MirrorAlphaAt({1, 0}), 255);
    // During the stamp the seal can't be picked up and the pen stays on; both are released once
    // the _paintDuration of 0.4 is over.
    EXPECT_FALSE(seal.CanDrag());
    EXPECT_TRUE(The<PaintControl>("Pen").IsPaintEnable());
    RunSeconds(0.4);
    EXPECT_TRUE(seal.CanDrag());
    EXPECT_FALSE(The<PaintControl>("Pen").IsPaintEnable());
    // One spot is too little to count as erased.
    EXPECT_EQ(Mirror().Status(), Status::Painting);

    // Put away in the middle of a stamp, it lets go of the pen, and its drop never carries on.
    DragTo("Seal", {1, 1});
    // Switching the object off must undo at once what a stamp holds: the pen goes off and the seal
    // can be dragged again.
    Named("Seal").SetActive(false);
    EXPECT_FALSE(The<PaintControl>("Pen").IsPaintEnable());
    EXPECT_TRUE(seal.CanDrag());
    // Longer than a whole stamp of 0.4, so anything still pending from the drop would have run by
    // now and enabled the mirror again.
    RunSeconds(0.5);
    EXPECT_FALSE(The<ItemPaintableController>("Mirror").IsPaintEnable());
}

TEST_F(PaintTest, RubbingLongEnoughFinishesTheWipeAtTheNextRelease) {
    // The cloth itself paints nothing here: only the rubbing counts.
    BuildPainting(R"("ItemBrush": {"_itemsPaintable": ["Mirror"]}, "DragToCompletePaintAfterDuration": {
        "_paintPoint": "Tip", "_itemPaintable": "Mirror", "_duration": 1, "_areaCollider": "Mirror"})",
                  R"("ItemPaintableController": {"_disablePaintableWhenAwake": true})");
    Grab("Tool");
    // The mirror ends at y 2, so this rubbing is outside the area and adds nothing to the
    // duration.
    for (int i = 0; i < 30; ++i)
        TipTo({-1.5f + 0.1f * static_cast<float>(i % 2), 3.f}, 0);  // above the mirror
    FingerUp();
    EXPECT_EQ(Mirror().Status(), Status::Original);

    Grab("Tool");
    // Moves back and forth by 0.2 on the mirror until more than the _duration of 1 second has been
    // rubbed. The picture is already empty then, but the status waits for the release.
    for (int i = 0; i < 70; ++i) TipTo({0.2f * static_cast<float>(i % 2), 0});
    EXPECT_EQ(TransparentPixels("Mirror"), 400 * 400);
    FingerUp();
    EXPECT_EQ(Mirror().Status(), Status::Erased);
}

TEST_F(PaintTest, ASpongeStampsEachHalfUnitThatItMoves) {
    Build(R"({"template": "templates/paint/pen"},
        {"template": "templates/paint/paintable", "name": "Mirror", "with": {"sprite": "board"}},
        {"name": "Foam", "PenDecal": {"scale": 0.1}},
        {"template": "thing", "name": "Tool", "position": [0, -6], "ItemDrag": {},
         "DragToManuallyHitNearby": {"_paintPoint": "Tip", "_hitNearby": "Tip"},
         "children": [{"name": "Tip", "position": [0, 1], "HitNearby": {"pen": "Foam"}}]})");
    Grab("Tool");
    // The tip moves 0.3 at a time. One step is short of half a unit and two steps make 0.6, so
    // after the first stamp at -1.5 each second position gets one: -0.9, -0.3 and so on. The
    // places between stay whole because the pen's scale is only 0.1.
    for (int i = 0; i <= 10; ++i) TipTo({-1.5f + 0.3f * static_cast<float>(i), 0});
    FingerUp();
    for (const float x : {-1.5f, -0.9f, -0.3f, 0.3f, 0.9f, 1.5f}) EXPECT_EQ(MirrorAlphaAt({x, 0}), 0) << x;
    for (const float x : {-1.2f, -0.6f, 0.f, 0.6f}) EXPECT_EQ(MirrorAlphaAt({x, 0}), 255) << x;
}

TEST_F(PaintTest, AClothLooksDirtyAfterASecondOfRubbingButOnlyWhileHeld) {
    // The tip is the tool itself here: it moves with the finger.
    content.Write("art/dirty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
    Build(R"({"template": "templates/paint/pen"},
        {"template": "thing", "name": "Tool", "position": [0, -6], "ItemDrag": {},
         "ItemBrush": {"CanEnableItemPaintableWhenBeginDrag": true}, "children": [
          {"name": "Look", "SpriteRenderer": {"sprite": "square"},
           "DragToDeformAfterDuration": {"_sprite": "dirty", "_duration": 1}},
          {"name": "Drip", "note": "shows nothing until rubbed", "SpriteRenderer": {},
           "DragToDeformAfterDuration": {"_sprite": "dirty", "_duration": 1}}]},
        {"name": "Polish", "active": false, "DragToDeformAfterDurationSetter": {"_item": "Look", "_sprite": "other"}})");
    // Moves the finger to and fro between x 0 and 0.2, so that each move counts as rubbing while
    // the tool stays about where it is.
    const auto rub = [](int moves) {
        for (int i = 0; i < moves; ++i) FingerMove(OnScreen({0.2f * static_cast<float>(i % 2), 0}));
    };
    Grab("Tool");
    // Fifty moves stay below the second of rubbing that is needed; twenty more pass it.
    rub(50);
    EXPECT_EQ(SpriteOf("Look"), "square");
    rub(20);
    EXPECT_EQ(SpriteOf("Look"), "dirty");
    EXPECT_EQ(SpriteOf("Drip"), "dirty");
    FingerUp();
    EXPECT_EQ(SpriteOf("Look"), "square");
    // Drip had no sprite to begin with, so letting go must return it to none and not to some
    // default.
    EXPECT_FALSE(The<SpriteRenderer>("Drip").GetSprite());
    Grab("Tool");
    // The rubbing done so far is remembered across the release, so the dirty look is back at the
    // pick-up without another move.
    EXPECT_EQ(SpriteOf("Look"), "dirty");
    FingerUp();

    // A step gives it another look, and the rubbing counts from nothing again.
    Named("Polish").SetActive(true);
    Grab("Tool");
    EXPECT_EQ(SpriteOf("Look"), "square");
    rub(70);
    EXPECT_EQ(SpriteOf("Look"), "other");
    FingerUp();
}

TEST_F(PaintTest, AStainThatIsWipedAwayGoesWithAStar) {
    // With a _paintRatio of 0 the wipe doesn't have to reach a large share before it counts.
    BuildPainting(Cloth, R"("position": [0.5, 0], "with": {"sprite": "board"},
        "ItemPaintableController": {"_deactiveGameObjectWhenErased": true, "_vfxStar": "Star", "_paintRatio": 0})",
                  R"({"name": "Star", "active": false},
        {"name": "Late", "position": [0, 6], "note": "Its controller is created before its picture is built.",
         "SpriteRenderer": {"sprite": "board"}, "ItemPaintableController": {"_erasedWhenAwake": true},
         "PaintableSprite": {}, "PaintableTexture": {}, "ChangeCounter": {}})");
    // Late has its controller listed ahead of the texture and the counter, and being erased from
    // the start has to work in that order too.
    EXPECT_EQ(The<ItemPaintableController>("Late").Status(), Status::Erased);
    EXPECT_EQ(TransparentPixels("Late"), 400 * 400);

    Grab("Tool");
    Rub(-1.8f, 1.8f, 0.6f);
    TipTo({3, 1.8f});
    // The stain stays in place while the cloth is held, even though it is wiped. The release hides
    // it and shows the star at the mirror's own position of {0.5, 0}.
    EXPECT_TRUE(Named("Mirror").IsActive());
    FingerUp();
    EXPECT_FALSE(Named("Mirror").IsActive());
    EXPECT_TRUE(Named("Star").IsActive());
    EXPECT_TRUE(IsAt("Star", {0.5f, 0}));
}

TEST_F(PaintTest, ThePenKeepsTheBlendThatContentGaveItUntilTheModeChanges) {
    Build(
        R"({"template": "templates/paint/pen", "overrides": {"Decal": {"PenDecal": {"blendMode": {"Blend": 8}}}}})");
    auto& pen = The<PaintControl>("Pen");
    // Asking for Erase first leaves the content's blend of 8 alone, and the mode still reads as
    // ReplaceOriginal. Only after a switch to ReplaceOriginal does the next Erase really change
    // the blend.
    pen.SetPaintMode(PaintControl::PaintMode::Erase);
    EXPECT_EQ(pen.GetPaintMode(), PaintControl::PaintMode::ReplaceOriginal);
    pen.SetPaintMode(PaintControl::PaintMode::ReplaceOriginal);
    pen.SetPaintMode(PaintControl::PaintMode::Erase);
    EXPECT_EQ(pen.GetPaintMode(), PaintControl::PaintMode::Erase);
    // Erasing writes to the alpha channel alone; red, green and blue are masked out, so the
    // colours stay in the picture.
    EXPECT_EQ(The<PenDecal>("Decal").GetBlendMode().ChannelMask, Vec4(0, 0, 0, 1));

    pen.SetPaintRadius(0.3f);
    pen.SetPenOpacity(0.5f);
    // The radius becomes the decal's scale on all three axes, and the opacity becomes the alpha of
    // its colour.
    EXPECT_EQ(The<PenDecal>("Decal").Scale(), Vec3(0.3f));
    EXPECT_EQ(The<PenDecal>("Decal").GetColor().a, 0.5f);
    RunFrames(6);
    // With nothing painting, the decal is switched off within a few frames.
    EXPECT_FALSE(Named("Decal").IsActive());
}

TEST_F(PaintTest, ASubBrushPaintsItsOwnPaintableWithItsOwnPenAndGivesItBack) {
    // Plate and Mirror lie on the same spot, so both pens pass over both pictures. The main brush
    // has a radius of 0.5 and the sub brush's decal a scale of 0.2, which lets the pixels tell
    // which pen was at work.
    Build(R"({"template": "templates/paint/pen"},
        {"template": "templates/paint/paintable", "name": "Mirror", "with": {"sprite": "board"}},
        {"template": "templates/paint/paintable", "name": "Plate", "with": {"sprite": "board", "order": 30},
         "ItemPaintableController": {"_disablePaintableWhenAwake": true}},
        {"name": "SubInput", "ScreenHitInput": {"pens": ["SubDecal"]}},
        {"name": "SubPointer", "CustomPointer": {"hitInput": "SubInput"}},
        {"name": "SubDecal", "PenDecal": {"scale": 0.2}},
        {"template": "thing", "name": "Tool", "position": [0, -6], "SpriteRenderer": {"order": 50}, "ItemDrag": {},
         "ItemBrush": {"_paintPoint": "Tip", "_paintRadius": 0.5, "_itemsPaintable": ["Mirror"],
                       "CanEnableItemPaintableWhenBeginDrag": true},
         "children": [{"name": "Tip", "position": [0, 1]},
                      {"name": "Sub", "SubItemBrush": {"_paintDecal": "SubDecal", "_itemPaintable": "Plate",
                                                       "_customPointer": "SubPointer", "_paintPoint": "Tip"}}]})");
    auto alphaOf = [](std::string_view name, Vec2 place) {
        const auto& texture = The<PaintableTexture>(name);
        const glm::ivec2 pixel(texture.ToPixels(place));
        return texture.Current().At(pixel.x, pixel.y).a;
    };
    Grab("Tool");
    TipTo({-2.5f, 0});
    TipTo({2.5f, 0});
    EXPECT_TRUE(The<SubItemBrush>("Sub").IsPainting());
    FingerUp();
    EXPECT_EQ(alphaOf("Plate", {1, 0}), 0);
    // 0.4 is inside the reach of the main brush but outside that of the sub brush.
    EXPECT_EQ(alphaOf("Plate", {1, 0.4f}), 255);  // the scene's pen leaves it alone
    EXPECT_EQ(alphaOf("Mirror", {1, 0.4f}), 0);
    // After the release the plate is back in group 0, its pen is switched off, and it can no
    // longer be painted.
    EXPECT_EQ(The<PaintableTexture>("Plate").Group(), 0);
    EXPECT_FALSE(Named("SubDecal").IsActive());
    EXPECT_FALSE(The<ItemPaintableController>("Plate").IsPaintEnable());
}

TEST_F(PaintTest, SnowBurstsOnlyWhenMoreThanTwoHundredPixelsChangeInAFrame) {
    // The line is one pixel high, so its width is the number of pixels that can change. 200 must
    // not be enough and 201 must be.
    for (const int width : {200, 201}) {
        content.Write("art/line.svg",
                      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="1">
            <rect width="{0}" height="1"/></svg>)",
                                  width));
        BuildTool(R"("ItemBrush": {"_paintPoint": "Tip", "_paintRadius": 0.5, "_itemsPaintable": ["Line"],
                      "CanEnableItemPaintableWhenBeginDrag": true},
                     "ItemPaintDoShowVfx": {"_vfxGameObject": "Snow", "_onlyShowWhenPaint": true})",
                  R"({"template": "templates/paint/pen"},
                     {"template": "templates/paint/paintable", "name": "Line", "with": {"sprite": "line"}},
                     {"name": "Snow", "active": false, "ParticleSystem": {"sprites": ["square"], "rate": 10, "loop": true, "playWhenEnabled": false}})");
        RunSeconds(1.1);
        Grab("Tool");
        TipTo({-3, 0});
        // Crosses the whole line, about 2 units wide, in one move, so that its pixels change
        // together.
        TipTo({3, 0});
        EXPECT_EQ(The<ChangeCounter>("Line").ChangedCount(), width);
        // Checks both the object and its particles, because Snow starts inactive and would have to
        // be switched on to be seen.
        EXPECT_EQ(Named("Snow").IsActive() && The<ParticleSystem>("Snow").IsPlaying(), width > 200) << width;
        RunSeconds(0.3);
        // No pixels change any more, so the burst has ended by itself although the tool is still
        // held.
        EXPECT_FALSE(The<ParticleSystem>("Snow").IsPlaying());
        FingerUp();
    }

    // Without the flag it snows for as long as the tip is over a paintable.
    BuildPainting(std::string(Cloth) + R"(, "ItemPaintDoShowVfx": {"_vfxGameObject": "Snow"})", "",
                  R"({"name": "Snow", "ParticleSystem": {"sprites": ["square"], "rate": 10, "loop": true,
                                                         "playWhenEnabled": false}})");
    RunSeconds(1.1);
    Grab("Tool");
    // {3, 3} is off the mirror, whose corner is at {2, 2}, and {1, 1} is on it. The snow starts
    // and stops with the tip's place, whether or not pixels change.
    TipTo({3, 3}, 0.1);
    EXPECT_FALSE(The<ParticleSystem>("Snow").IsPlaying());
    TipTo({1, 1}, 0.1);
    EXPECT_TRUE(The<ParticleSystem>("Snow").IsPlaying());
    TipTo({3, 3}, 0.1);
    EXPECT_FALSE(The<ParticleSystem>("Snow").IsPlaying());
}

TEST_F(PaintTest, TheFixtureWipesAMirrorAndGlazesADoughnutFromContentAlone) {
    // Copies the real pictures into the test's content under the same paths, so that the scene
    // file finds them unchanged.
    for (const char* file : {"art/fixtures/steam.svg", "art/fixtures/glaze.svg"})
        content.Write(file, ReadTextFile(SourceFolder() + "/tests/content/" + file));
    NewWorld();
    Spawn(ReadTextFile(SourceFolder() + "/tests/content/scenes/PaintFixture.json"));
    RunFrames();
    auto& steam = The<ItemPaintableController_StatusComplete>("Steam");
    auto& glaze = The<ItemPaintableController_StatusComplete>("Glaze");
    EXPECT_EQ(The<ItemPaintableController>("Glaze").Status(), Status::Erased);

    Grab("Sponge");
    // Eight rows from 2 to 5.5; the bound of 5.6 leaves room above the last one.
    for (float y = 2; y <= 5.6f; y += 0.5f) {
        FingerMove(OnScreen({-2.2f, y}));
        FingerMove(OnScreen({2.2f, y}));
    }
    FingerUp();
    EXPECT_TRUE(steam.IsCompleted());
    // Wiping the steam must not count towards the other picture.
    EXPECT_FALSE(glaze.IsCompleted());

    Grab("Brush");
    RunSeconds(0.3);  // the pick-up's growth moves the tip
    // The finger moves the brush, not its tip. The offset between them is measured here and taken
    // off each goal below, so that the tip itself runs over the glaze.
    const Vec2 tip = The<ItemBrush>("Brush").PaintPoint()->Position() - Named("Brush").Position();
    for (float y = -4; y <= -0.8f; y += 0.35f) {
        FingerMove(OnScreen(Vec2(-1.8f, y) - tip));
        FingerMove(OnScreen(Vec2(1.8f, y) - tip));
    }
    FingerUp();
    EXPECT_TRUE(glaze.IsCompleted());
}

TEST_F(PaintTest, SolveWipesAndPaintsTheFixtureByTouches) {
    for (const char* file : {"art/fixtures/steam.svg", "art/fixtures/glaze.svg"})
        content.Write(file, ReadTextFile(SourceFolder() + "/tests/content/" + file));
    NewWorld();
    Spawn(ReadTextFile(SourceFolder() + "/tests/content/scenes/PaintFixture.json"));
    RunFrames();
    Playtest::SolverTable solvers;
    Playtest::AddPaintSolvers(solvers);
    // Each call makes at most one move and tells whether it did. The limit of 20 keeps a solver
    // that never finishes from hanging the test.
    for (int move = 0; move < 20 && solvers.front()(); ++move) RunSeconds(0.5);
    // This calls the solver once more: false means that it finds nothing left to do, not just that
    // the moves ran out.
    EXPECT_FALSE(solvers.front()());
    EXPECT_TRUE(The<ItemPaintableController_StatusComplete>("Steam").IsCompleted());
    EXPECT_TRUE(The<ItemPaintableController_StatusComplete>("Glaze").IsCompleted());
}

TEST_F(PaintTest, StampsLeaveTheGamesChanceAsItWas) {
    // Plays the same scene with or without stamps and returns the next random number. If stamping
    // drew from the shared generator, the two runs would differ.
    const auto chanceAfter = [&](bool stamps) {
        BuildTool(R"("note": "")", R"({"template": "templates/paint/pen"},
            {"template": "templates/paint/paintable", "name": "Mirror", "with": {"sprite": "board"}},
            {"template": "thing", "name": "Seal", "position": [3, -6],
             "ItemBrushOnlyPaintWhenDrop": {"_paintRadius": 0.5, "_itemsPaintable": ["Mirror"], "_paintTimes": 3}})");
        The<ItemBrushOnlyPaintWhenDrop>("Seal").SetCanActiveEffect(stamps);
        DragTo("Seal", {0, 0});
        RunSeconds(0.5);
        // Makes sure that the run with stamps really painted, without which the comparison would
        // prove nothing.
        EXPECT_EQ(MirrorAlphaAt({0, 0}), stamps ? 0 : 255);
        return Random().Int(0, 1 << 30);
    };
    // The calls may be evaluated in either order, which does no harm because each builds its own
    // scene.
    EXPECT_EQ(chanceAfter(true), chanceAfter(false));
}

TEST_F(PaintTest, SolveDipsAGatedClothFirstAndPoursAStampUntilThePictureIsWhole) {
    // The cloth can't paint before its tip has been in the sink. Foam is 4 by 2 units, and one
    // pour of radius 1.2 reaches at most 2.4 across, so the bottle has to be dropped more than
    // once.
    BuildPainting(
        std::string(Cloth) + R"(, "ItemBrushActiveArea": {"_paintPoint": "Tip", "_areaColliders": ["Sink"]})",
        R"("note": "")", R"({"name": "Sink", "position": [4, 4], "BoxCollider": {"size": 1}},
        {"template": "templates/paint/paintable", "name": "Foam", "position": [0, -4], "scale": [1, 0.5],
         "with": {"sprite": "board", "status": "Original", "erased": true}},
        {"template": "thing", "name": "Bottle", "position": [-4, -6],
         "ItemBrushOnlyPaintWhenDrop": {"_paintMode": "ReplaceOriginal", "_paintRadius": 1.2, "_itemsPaintable": ["Foam"]}},
        {"name": "Step", "CanActiveEffectSetter": {"_items": ["Bottle"]}})");
    RunFrames();
    Playtest::SolverTable solvers;
    Playtest::AddPaintSolvers(solvers);
    const auto anyMove = [&] {
        // any_of stops at the first solver that makes a move, so a round makes one move, and
        // solvers earlier in the table go first.
        return std::ranges::any_of(solvers, [](Playtest::Solver solver) { return solver(); });
    };
    for (int move = 0; move < 20 && anyMove(); ++move) RunSeconds(0.5);
    // False means that each solver in the table was asked once more and had nothing to do.
    EXPECT_FALSE(anyMove());
    EXPECT_TRUE(The<ItemBrushActiveArea>("Tool").IsActive());
    EXPECT_EQ(Mirror().Status(), Status::Erased);
    EXPECT_EQ(The<ItemPaintableController>("Foam").Status(), Status::Original);  // more than one pour
}

TEST_F(PaintTest, AStaticBrushPaintsAtItsPointWhileAnActionListHasItOn) {
    BuildPainting(R"("note": "")", "", R"({"name": "Spray", "position": [1, 1],
        "StaticItemBrush": {"_paintPoint": ".", "_paintRadius": 0.3, "_itemsPaintable": ["Mirror"]}},
        {"name": "Step", "active": false, "ItemBrushSetter": {"_itemBrush": "Spray", "_itemsPaintable": [],
                                                              "_resetPaintMode": true, "_paintMode": "ReplaceOriginal"}})");
    auto& spray = The<StaticItemBrush>("Spray");
    spray.Activate(true);
    // The finger stays well away from the mirror, so the hole at {1, 1} can come only from the
    // brush's own point.
    FingerDown(OnScreen({-3, -3}));
    FingerMove(OnScreen({-3.5f, -3}));
    EXPECT_EQ(MirrorAlphaAt({1, 1}), 0);
    EXPECT_EQ(MirrorAlphaAt({-1, -1}), 255);
    FingerUp();
    spray.Activate(false);
    // Switching the brush off has to give the pen back at once.
    EXPECT_FALSE(The<PaintControl>("Pen").IsPaintEnable());
    EXPECT_EQ(Mirror().Status(), Status::Original);  // too little to count

    Named("Step").SetActive(true);
    // An empty list in the setter replaces the brush's list instead of leaving it as it was.
    EXPECT_TRUE(spray.ItemsPaintable().empty());
    EXPECT_EQ(spray.GetPaintMode(), PaintControl::PaintMode::ReplaceOriginal);
}

TEST_F(PaintTest, ContentThatAPaintableTrustsIsCheckedAndNeverCrashesTheGame) {
    NewWorld();
    // Pairs of an object's JSON and a part of the error that it must cause. Other errors may be
    // logged beside it, since the check looks for one matching line.
    const std::pair<const char*, const char*> broken[] = {
        {R"({"SpriteRenderer": {"sprite": "board"}, "PaintableSprite": {}, "PaintableTexture": {},
            "ItemPaintableController": {}})",
         "ItemPaintableController: needs a ChangeCounter"},
        {R"({"SpriteRenderer": {"sprite": "board"}, "PaintableTexture": {}, "ChangeCounter": {"tolerance": 2}})",
         "ChangeCounter.tolerance: must lie from 0 to 1"},
        {R"({"PenDecal": {"blendMode": {"Blend": 3}}})", "PenDecal.blendMode: must have the blend 5"},
        {R"({"SpriteRenderer": {"sprite": "board"}, "PaintableSprite": {}, "PaintableTexture": {}, "ChangeCounter": {},
            "ItemPaintableController": {"_paintRatio": 1}})",
         "_paintRatio: must lie from 0 to below 1"},
        {R"({"ItemUpdateAlphaWithBrush": {}})", "_targetSpriteRenderer: is required"},
        {R"({"SpriteRenderer": {}, "PaintableSprite": {}, "PaintableTexture": {}})",
         "needs a sprite to paint on"},
    };
    for (const auto& [json, problem] : broken) {
        // A fresh capture for each case, made before Spawn, so that an error from an earlier case
        // can't satisfy this one.
        CapturedErrors errors;
        Spawn(json);
        RunFrames();
        EXPECT_THAT(errors.lines, Contains(HasSubstr(problem))) << json;
    }

    // A pen that is missing is a logged error, and the rest of the level goes on.
    CapturedErrors errors;
    Build(R"({"template": "templates/paint/paintable", "name": "Mirror", "with": {"sprite": "board"}},
             {"template": "thing", "name": "Tool", "ItemDrag": {}, "ItemBrush": {"_itemsPaintable": ["Mirror"]}})");
    Grab("Tool");
    DragTo("Tool", {1, 1});
    // Exactly two lines for the whole use of the tool: the problem is reported again when the tool
    // is used again, but not in each frame.
    EXPECT_THAT(errors.lines,
                ElementsAre(HasSubstr("finds no PaintControl"), HasSubstr("finds no PaintControl")));
}

}  // namespace
}  // namespace Testing
