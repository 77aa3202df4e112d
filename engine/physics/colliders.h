#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// A rectangle about the offset. Given no size, it takes that of the object's sprite when it is created.
class BoxCollider final : public Collider {
public:
    static void Describe(Type<BoxCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }

private:
    void OnCreate() override;
    void Build(Shape& shape) const override;

    Vec2 _size{0};
};

class CircleCollider final : public Collider {
public:
    static void Describe(Type<CircleCollider>& type);

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    void Build(Shape& shape) const override;

    float _radius = 0.5f;
};

/// A rectangle whose two shorter sides are half circles.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Type<CapsuleCollider>& type);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { Reshape(_size, size); }

private:
    void Build(Shape& shape) const override;

    Vec2 _size{0.5f, 1};
};

/// Closed paths, which may be concave. Given none, it traces the object's sprite when it is created.
class PolygonCollider final : public Collider {
public:
    using PathList = std::vector<std::vector<Vec2>>;

    static void Describe(Type<PolygonCollider>& type);

    /// In local units, before the offset. Of traced paths, the largest comes first.
    const PathList& Paths() const { return _paths; }
    void SetPaths(PathList paths) { Reshape(_paths, std::move(paths)); }
    /// Takes the outline of the sprite that the object shows now, with its holes filled.
    void TraceSprite();

private:
    void OnCreate() override;
    void Build(Shape& shape) const override;

    PathList _paths;
};

}  // namespace Engine
