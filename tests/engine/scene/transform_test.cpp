/*
 * Checks world and local placement of objects and of anchored rectangles, by spawning small trees,
 * moving or resizing a parent and comparing the results with positions worked out by hand.
 */
#include "tests/support/world_test.h"

namespace Engine {
namespace {

using TransformTest = Testing::WorldTest;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // Compares x and y alone, so a Vec3 matches whatever its z. A NaN fails, since no comparison
    // with it is true.
    return glm::distance(Vec2(arg), Vec2(x, y)) < 1e-3f;
}

TEST_F(TransformTest, AChildFollowsItsParentAndKeepsItsPlaceWhenItLeaves) {
    Object& parent = Spawn(R"({"position": [1, 1], "rotation": 90, "scale": [-2, 2],
                               "children": [{"name": "Kid", "position": [1, 0], "rotation": 10}]})");
    Object& kid = Named("Kid");
    // The kid's (1, 0) is scaled to (-2, 0), turned by 90 degrees to (0, -2) and moved by (1, 1),
    // which gives (1, -1).
    EXPECT_THAT(kid.Position(), IsAt(1, -1));
    parent.SetLocalPosition(Vec2(3, 1));
    // A point away from the kid's origin also shows whether rotation and the mirroring scale
    // survive the change of parent, which the position alone would not.
    const Vec3 tip = kid.ToWorld({1, 2, 0});

    kid.SetParent(nullptr);

    EXPECT_THAT(kid.Position(), IsAt(3, -1));
    EXPECT_THAT(kid.ToWorld({1, 2, 0}), IsAt(tip.x, tip.y));
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(TransformTest, PlacingSomethingUnderAFlatParentGivesNoNaN) {
    Spawn(R"({"scale": 0, "children": [{"name": "Kid"}]})");
    // A scale of 0 has no inverse, so no local position could reach (5, 5).
    Named("Kid").SetPosition(Vec2(5, 5));
    EXPECT_THAT(Named("Kid").LocalPosition(), IsAt(0, 0));
}

TEST_F(TransformTest, RectanglesHoldOnToTheirAnchors) {
    Object& panel = Spawn(R"({"active": false, "rect": {"size": [200, 100], "pivot": [0, 0]}, "children": [
        {"name": "Corner", "rect": {"anchor": "top-right", "position": [-10, -10], "size": 20}},
        {"name": "Inner", "rect": {"anchor": "fill", "margins": [10, 20, 30, 40]}}]})");
    RectTransform& corner = Named("Corner").GetRect();
    // The top right corner of the panel is at (200, 100), so this makes the anchored position
    // (-50, -10). Resizing to 400 by 300 keeps that offset and puts the corner at (350, 290).
    // Inner keeps its margins: 400 - 30 and 300 - 40 give (370, 260).
    corner.Self().SetPosition(Vec2(150, 90));

    panel.GetRect().SetSize({400, 300});

    EXPECT_THAT(corner.AnchoredPosition(), IsAt(-50, -10));
    EXPECT_THAT(corner.Self().Position(), IsAt(350, 290));
    EXPECT_THAT(Named("Inner").GetRect().WorldRect().min, IsAt(10, 20));
    EXPECT_THAT(Named("Inner").GetRect().WorldRect().max, IsAt(370, 260));
}

}  // namespace
}  // namespace Engine
