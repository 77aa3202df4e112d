#pragma once

#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace Engine {

/// An area of an object that can be touched, hit by queries, and entered by other colliders. It always is
/// where its object is. While disabled or inactive it contains and overlaps nothing.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    /// Of the shape from the object's origin, in local units.
    Vec2 Offset() const { return _offset; }
    void SetOffset(Vec2 offset) { Reshape(_offset, offset); }
    /// A margin all around, in local units, that makes a thin thing easy to pick.
    float Padding() const { return _padding; }
    void SetPadding(float padding) { Reshape(_padding, padding); }
    /// Lets one collider outrank the others under a point, for the queries that care.
    int Priority() const { return _priority; }

    /// In the world, whether the collider is enabled or not.
    const Shape& WorldShape() const;
    Rect Bounds() const { return WorldShape().Bounds(); }

    bool Contains(Vec2 worldPoint) const;
    bool Overlaps(const Collider& other) const;

    // Trigger contacts with the colliders of other objects, looked for after each fixed step, and only for
    // a collider that somebody listens to. Every enter gets its exit: at once, if either of the two is
    // disabled or destroyed.

    Event<Collider&> OnEnter;
    Event<Collider&> OnStay;
    Event<Collider&> OnExit;

protected:
    /// Sets a field that the shape depends on.
    template <class T>
    void Reshape(T& field, T value) {
        field = std::move(value);
        _isLocalShapeStale = true;
    }

private:
    friend class PhysicsWorld;

    /// Adds the outlines and the radius, in local units, to an empty shape.
    virtual void Build(Shape& shape) const = 0;

    void OnEnable() final;
    void OnDisable() final;

    bool IsListenedTo() const;
    void UpdateContact(Collider& other);
    void EndContact(Collider& other);

    Vec2 _offset{0};
    float _padding = 0;
    int _priority = 0;

    std::vector<Ref<Collider>> _contacts;

    mutable Shape _localShape;
    mutable Shape _worldShape;
    mutable Affine _worldShapePlace;
    mutable bool _isLocalShapeStale = true;
};

}  // namespace Engine
