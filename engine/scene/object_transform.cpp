/*
 * Turns an object's local position, angles and scale into a cached world matrix and depth, and
 * converts back. Setters mark the object and its subtree stale; the next LocalToWorld rebuilds
 * what is needed, going up through the parents. World angles and scale are not cached but gathered
 * from the parents at each call.
 */
#include "engine/scene/object.h"
#include "engine/scene/rect_transform.h"

namespace Engine {
namespace {

Vec3 Wrapped(Vec3 angles) {
    return {WrapAngle(angles.x), WrapAngle(angles.y), WrapAngle(angles.z)};
}

/// Turns about z, then x, then y, and looks at the result along z.
Affine Rotation(Vec3 angles) {
    const float sin = std::sin(Radians(angles.z));
    const float cos = std::cos(Radians(angles.z));
    const Affine flat{{cos, sin}, {-sin, cos}};
    if (angles.x == 0 && angles.y == 0) return flat;
    const float x = Radians(angles.x);
    const float y = Radians(angles.y);
    // With x 0 and y 60 the width shrinks to cos 60, or half; y 180 mirrors it.
    return Affine{{std::cos(y), 0}, {std::sin(x) * std::sin(y), std::cos(x)}} * flat;
}

}  // namespace

Vec3 Object::LocalEulerAngles() const {
    return Wrapped(_angles);
}

void Object::SetLocalPosition(Vec3 position) {
    // The rectangle's position counts from its anchors, so it takes the difference: moving from 10
    // to 15 adds 5.
    if (_rect) _rect->_position += Vec2(position - _position);
    _position = position;
    MarkWorldStale();
}

void Object::SetLocalEulerAngles(Vec3 angles) {
    _angles = angles;
    MarkWorldStale();
}

void Object::SetLocalScale(Vec3 scale) {
    _scale = scale;
    MarkWorldStale();
}

Vec3 Object::Position() const {
    // This call also refreshes _worldDepth, so it must come before that is read.
    const Vec2 origin = LocalToWorld().origin;
    return {origin, _worldDepth};
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

Vec3 Object::EulerAngles() const {
    return Wrapped(InheritedAngles() + _angles * TurnSigns());
}

void Object::SetEulerAngles(Vec3 angles) {
    // Undoes EulerAngles: under a mirrored parent turned by 30, a world angle of 20 gives a local
    // (20 - 30) * -1 = 10.
    SetLocalEulerAngles((angles - InheritedAngles()) * TurnSigns());
}

Vec3 Object::InheritedAngles() const {
    return _parent ? _parent->EulerAngles() : Vec3(0);
}

// Under a mirrored parent a turn about z goes the other way round.
Vec3 Object::TurnSigns() const {
    const Vec3 inherited = _parent ? _parent->WorldScale() : Vec3(1);
    return {1, 1, inherited.x * inherited.y < 0 ? -1 : 1};
}

Vec3 Object::WorldScale() const {
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

Vec3 Object::ToWorld(Vec3 local) const {
    const Vec2 point = LocalToWorld().Point(local);
    return {point, _worldDepth + local.z};
}

Vec3 Object::ToLocal(Vec3 world) const {
    const Vec2 point = LocalToWorld().Inverse().Point(world);
    return {point, world.z - _worldDepth};
}

// Whatever lies below a stale object is stale already.
void Object::MarkWorldStale() {
    if (std::exchange(_isWorldStale, true)) return;
    for (const auto& child : _children) child->MarkWorldStale();
}

void Object::RefreshWorld() const {
    const Affine rotation = Rotation(_angles);
    _world = {rotation.x * _scale.x, rotation.y * _scale.y, _position};
    _worldDepth = _position.z;
    if (_parent) {
        // Refreshes the parent first, which makes its depth valid for the next line and leaves no
        // fresh object below a stale one.
        _world = _parent->LocalToWorld() * _world;
        _worldDepth += _parent->_worldDepth;
    }
    _isWorldStale = false;
}

}  // namespace Engine
