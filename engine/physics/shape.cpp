/*
 * Tests a region made of edges and a radius around them. A point belongs to it if the edges wind
 * around it, or if it lies within the radius of one; `Contains`, `Overlaps` and `Raycast` all
 * combine these two ideas. Winding is counted here, and Box2D's edges and circles serve for the
 * distances and rays.
 */
#include "engine/physics/shape.h"

#include <algorithm>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_edge_shape.h>

namespace Engine {
namespace {

// The points are already in one common space, so Box2D has nothing left to place.
const b2Transform InPlace(b2Vec2(0, 0), b2Rot(0));

b2Vec2 Converted(Vec2 v) {
    return {v.x, v.y};
}

b2EdgeShape Segment(Vec2 from, Vec2 to, float radius = 0) {
    b2EdgeShape segment;
    segment.SetTwoSided(Converted(from), Converted(to));
    // Set even when it is zero, because Box2D gives a new edge a small radius of its own.
    segment.m_radius = radius;
    return segment;
}

b2CircleShape Circle(Vec2 center, float radius = 0) {
    b2CircleShape circle;
    circle.m_p = Converted(center);
    circle.m_radius = radius;
    return circle;
}

bool Touch(const b2Shape& a, const b2Shape& b) {
    return b2TestOverlap(&a, 0, &b, 0, InPlace, InPlace);
}

}  // namespace

void Shape::Clear() {
    _edges.clear();
    _corners = {};
    _radius = 0;
}

void Shape::AddOutline(std::span<const Vec2> points, Vec2 offset) {
    for (size_t i = 0; i < points.size(); ++i) {
        // The last point joins the first. One point gives an edge to itself, and two give an edge
        // there and one back.
        AddEdge({points[i] + offset, points[(i + 1) % points.size()] + offset});
    }
}

void Shape::AddEdge(Edge edge) {
    // The first edge replaces the corners, or the bounds would take in the point left from before.
    // Looking at `from` is enough, since in a closed outline each `to` is the `from` of another
    // edge.
    if (_edges.empty()) _corners = {edge.from, edge.from};
    _corners = {glm::min(_corners.min, edge.from), glm::max(_corners.max, edge.from)};
    _edges.push_back(edge);
}

void Shape::SetToImageOf(const Shape& original, const Affine& mapping) {
    // `original` must be another shape, as this would empty it before it is read.
    Clear();
    _corners = {mapping.origin, mapping.origin};
    if (!std::isnormal(mapping.Determinant())) return;  // what has shrunk to nothing can't be touched

    for (const Edge& edge : original._edges) AddEdge({mapping.Point(edge.from), mapping.Point(edge.to)});
    _radius = original._radius * std::max(glm::length(mapping.x), glm::length(mapping.y));
}

bool Shape::Contains(Vec2 point) const {
    if (!Bounds().Contains(point)) return false;
    return Encloses(point) || std::ranges::any_of(_edges, [&](const Edge& edge) {
               return Touch(Segment(edge.from, edge.to, _radius), Circle(point));
           });
}

Vec2 Shape::InnerPoint() const {
    constexpr int Samples = 15;  // along each side; odd, so that one is the middle
    const Rect bounds = Bounds();
    const auto offCenter = [&](Vec2 point) { return glm::distance(point, bounds.Center()); };
    std::optional<Vec2> best;
    for (int i = 0; i < Samples * Samples; ++i) {
        const Vec2 point = bounds.At((Vec2(i % Samples, i / Samples) + 0.5f) / float{Samples});
        // The distance is compared first, which spares the costlier `Contains` for points that
        // couldn't win.
        if ((!best || offCenter(point) < offCenter(*best)) && Contains(point)) best = point;
    }
    return best.value_or(bounds.Center());
}

bool Shape::Overlaps(const Shape& other) const {
    if (!Bounds().Overlaps(other.Bounds())) return false;
    // A shape wholly inside the other may touch none of its edges, so corners are checked both
    // ways.
    if (EnclosesCornerOf(other) || other.EnclosesCornerOf(*this)) return true;
    for (const Edge& mine : _edges) {
        const b2EdgeShape segment = Segment(mine.from, mine.to, _radius);
        for (const Edge& theirs : other._edges) {
            if (Touch(segment, Segment(theirs.from, theirs.to, other._radius))) return true;
        }
    }
    return false;
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction, float distance) const {
    if (Contains(origin)) return 0.f;
    if (direction == Vec2(0)) return {};

    // Box2D's rays end: this one need go no further than past the shape.
    const float reach = glm::distance(origin, Bounds().Center()) + glm::length(Bounds().Size());
    // The second point is one unit along the ray, so fractions are distances. The reach also makes
    // an endless ray finite: from (0, 0) to bounds of (4, -1) to (6, 1) it is 5 + 2.83.
    b2RayCastInput ray{Converted(origin), Converted(origin + direction), std::min(distance, reach)};
    std::optional<float> nearest;
    const auto castAt = [&](const b2Shape& part) {
        b2RayCastOutput hit{};
        // Shortening the ray to the hit lets later parts count only if they are no farther, so the
        // last hit is the nearest.
        if (part.RayCast(&hit, ray, InPlace, 0)) nearest = ray.maxFraction = hit.fraction;
    };

    // The rim of a grown edge is its two sides and a circle at each end; the next edge brings the second.
    for (const auto& [from, to] : _edges) {
        if (_radius > 0) castAt(Circle(from, _radius));
        // An edge of no length has no direction to normalize, and its circle is the whole rim.
        if (from == to) continue;
        // At a right angle to the edge: from (0, 0) to (2, 0) with radius 0.5 it is (0, 0.5).
        const Vec2 aside = glm::normalize(Vec2(from.y - to.y, to.x - from.x)) * _radius;
        castAt(Segment(from + aside, to + aside));
        castAt(Segment(from - aside, to - aside));
    }
    return nearest;
}

/// By the winding number, since Box2D knows only convex polygons.
bool Shape::Encloses(Vec2 point) const {
    int winding = 0;
    for (const auto& [from, to] : _edges) {
        // Counting an end at the point's own height as below makes a shared corner count once. It
        // also skips level edges, which would divide by zero next.
        if ((from.y <= point.y) == (to.y <= point.y)) continue;
        const float crossing = glm::mix(from.x, to.x, (point.y - from.y) / (to.y - from.y));
        // Counts crossings to the right, up as 1 and down as -1. For (0.5, 0.5) in a
        // counter-clockwise unit square, the right side gives 1 and the left is ignored. The two
        // edges of a capsule cancel out.
        if (crossing > point.x) winding += to.y > from.y ? 1 : -1;
    }
    return winding != 0;
}

bool Shape::EnclosesCornerOf(const Shape& other) const {
    return std::ranges::any_of(other._edges, [&](const Edge& edge) { return Encloses(edge.from); });
}

}  // namespace Engine
