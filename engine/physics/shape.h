#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A region of the plane: what some closed outlines enclose, grown by a radius. An outline may be concave.
/// With one point it makes a circle, and with two a capsule.
class Shape {
public:
    /// Empties it, and keeps its memory.
    void Clear();
    void AddOutline(std::span<const Vec2> points, Vec2 offset = Vec2(0));
    void Grow(float radius) { _radius += radius; }
    /// Makes this the image of another shape. Round parts stay round, and take the larger scale.
    void SetToImageOf(const Shape& original, const Affine& mapping);

    /// For an empty shape, a point.
    Rect Bounds() const { return {_corners.min - _radius, _corners.max + _radius}; }
    bool Contains(Vec2 point) const;
    /// A point to aim at: the middle of the bounds, or one near it if a concave shape leaves that out.
    Vec2 InnerPoint() const;
    bool Overlaps(const Shape& other) const;
    /// How far a ray goes before it meets the shape; zero if it begins inside. `direction` has length 1 or 0.
    std::optional<float> Raycast(Vec2 origin, Vec2 direction, float distance) const;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    void AddEdge(Edge edge);
    bool Encloses(Vec2 point) const;
    bool EnclosesCornerOf(const Shape& other) const;

    std::vector<Edge> _edges;
    Rect _corners;  // the bounds of the edges alone
    float _radius = 0;
};

}  // namespace Engine
