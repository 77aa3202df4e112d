/*
 * Finds a world point to stand for a collider: the area centroid for a polygon, the transformed
 * offset for another kind. InsidePoint asks the shape for an inner point only when the centroid
 * falls outside it.
 */
#include "levelplay/boosters/collider_2d_fixed_point.h"

#include <limits>

#include "engine/physics/colliders.h"

namespace Qelta::Game::Collider2DFixedPoint {

Vec2 InsidePoint(const Collider& collider) {
    const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider);
    if (!polygon) return collider.Self().LocalToWorld().Point(collider.Offset());

    const Vec2 centroid = Centroid(*polygon);
    const Shape& shape = polygon->WorldShape();
    return shape.Contains(centroid) ? centroid : shape.InnerPoint();
}

Vec2 Centroid(const PolygonCollider& polygon) {
    constexpr double NoArea = 8 * double{std::numeric_limits<float>::denorm_min()};

    double area = 0;
    glm::dvec2 moment{0};
    if (!polygon.Paths().empty()) {
        const std::vector<Vec2>& path = polygon.Paths().front();
        // Starting with the last point as previous closes the outline. For the square (0,0),
        // (2,0), (2,2), (0,2) the area comes to 4 and the moment to (24,24), which gives (1,1)
        // after the division by 6 * area.
        for (size_t i = 0, previous = path.size() - 1; i < path.size(); previous = i++) {
            const glm::dvec2 from = path[previous];
            const glm::dvec2 to = path[i];
            const double cross = from.x * to.y - to.x * from.y;
            area += cross / 2;
            moment += (from + to) * cross;
        }
    }
    // The area is negative for a clockwise path, hence the absolute value; the moment changes sign
    // with it, so the quotient is the same. Without paths the area stays 0 and this return is
    // taken.
    if (std::abs(area) < NoArea) return polygon.Bounds().Center();
    return polygon.Self().LocalToWorld().Point(Vec2(moment / (6 * area)) + polygon.Offset());
}

}  // namespace Qelta::Game::Collider2DFixedPoint
