/*
 * Checks angle, rounding, distance and intersection helpers against tables of inputs and expected
 * results. Each loop prints the row's index on failure.
 */
#include "framework/util/math/math_utils.h"

#include <gmock/gmock.h>

#include "framework/util/math/vector_helper.h"

namespace Orbkit {
namespace {

using namespace MathUtils;
using namespace VectorHelper;

TEST(MathUtilsTest, Numbers) {
    // AngleBetween2D runs clockwise from 0 to 360, so swapping the vectors turns 90 into 270.
    // Halves round to the even neighbour. The distance is to the segment: from (5, 4) the nearest
    // point is the end (2, 0), giving 5, where an endless line would give 4.
    const std::pair<float, float> cases[] = {
        {Remap(15, 10, 20, 100, 0), 50},
        {ClampAngle(-400, -90, 90), -40},
        {ClampAngle(370, 0, 20), 10},
        {AngleBetween2D({1, 0}, {0, 1}), 270},
        {AngleBetween2D({0, 1}, {1, 0}), 90},
        {AngleBetween2D({1, 0}, {1, 1e-6f}), 0},
        {AngleBetween2D({0, 0}, {1, 0}), 0},
        {NormalizeFloat(2.5f, 0), 2},
        {NormalizeFloat(3.5f, 0), 4},
        {NormalizeFloat(1.005f, 2), 1},
        {DistanceBetweenPointAndLine({5, 4, 0}, {0, 0, 0}, {2, 0, 0}), 5},
        {DistanceBetweenPointAndLine({3, 4, 0}, {0, 0, 0}, {0, 0, 0}), 5},
    };
    for (const auto& row : cases) EXPECT_FLOAT_EQ(row.first, row.second) << "row " << &row - cases;
}

TEST(MathUtilsTest, Vectors) {
    // Rotating by a single angle works in the plane and drops z. With three angles the turn about
    // z comes before the one about x.
    const std::pair<Vec3, Vec3> cases[] = {
        {DirectionFromAngle(90), {1, 0, 0}},
        {DirectionFromAngle2D(90), {0, 1, 0}},
        {RoundVector(Vec3(0.5f, 1.5f, -2.5f)), {0, 2, -2}},
        {ClampVector(Vec3(-1, 0.5f, 2), Vec3(0), Vec3(1)), {0, 0.5f, 1}},
        {RotatePointAroundPivot({2, 0, 5}, {1, 0, 0}, 90), {1, 1, 0}},
        {RotatePointAroundPivot({2, 0, 0}, {1, 0, 0}, Vec3(90, 0, 90)), {1, 0, 1}},
    };
    for (const auto& row : cases)
        EXPECT_LT(glm::distance(row.first, row.second), 1e-5f) << "row " << &row - cases;
}

TEST(MathUtilsTest, WhereSegmentsMeet) {
    // Collinear segments that overlap meet in the middle of the shared part: 1 to 2 gives 1.5, in
    // either direction.
    const struct {
        Vec2 start, end;
        std::optional<Vec2> meeting;
    } cases[] = {
        {{1, -1}, {1, 3}, Vec2(1, 0)},
        {{2, 0}, {2, 1}, Vec2(2, 0)},
        {{1, 0}, {3, 0}, Vec2(1.5f, 0)},
        {{3, 0}, {1, 0}, Vec2(1.5f, 0)},
        {{3, 0}, {4, 0}, {}},
        {{0, 1}, {2, 1}, {}},
        {{1, 1}, {1, 2}, {}},
        {{3, -1}, {3, 1}, {}},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(IntersectLineSegments2D({0, 0}, {2, 0}, row.start, row.end), row.meeting)
            << "row " << &row - cases;
    }
}

}  // namespace
}  // namespace Orbkit
