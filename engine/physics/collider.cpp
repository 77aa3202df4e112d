/*
 * Keeps a collider's shape in world space and the list of colliders that it touches. `WorldShape`
 * works the shape out on demand and caches it for the tests. While enabled, the collider is
 * enlisted in the physics world, which calls `UpdateContact` and `EndContact` to turn overlaps
 * into events.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/content/type.h"
#include "engine/physics/physics_world.h"

namespace Engine {

void Collider::Describe(Type<Collider>& type) {
    type.Property("offset", &Collider::Offset, &Collider::SetOffset);
    type.Property("padding", &Collider::Padding, &Collider::SetPadding);
    type.Field("priority", &Collider::_priority);
    type.Rule("padding", "can't be negative", [](const Collider& self) { return self._padding >= 0; });
}

const Shape& Collider::WorldShape() const {
    const Affine& place = Self().LocalToWorld();
    const bool hasMoved = place.origin != _worldShapePlace.origin || place.x != _worldShapePlace.x ||
                          place.y != _worldShapePlace.y;
    // The stale flag starts out true, so the first call builds the shape wherever the object is.
    if (!hasMoved && !_isLocalShapeStale) return _worldShape;

    if (std::exchange(_isLocalShapeStale, false)) {
        _localShape.Clear();
        Build(_localShape);
        // Added before the mapping, so padding scales with the object: 0.1 under a scale of 2 is
        // 0.2 in the world.
        _localShape.Grow(_padding);
    }
    _worldShape.SetToImageOf(_localShape, place);
    _worldShapePlace = place;
    return _worldShape;
}

bool Collider::Contains(Vec2 worldPoint) const {
    return IsActiveAndEnabled() && WorldShape().Contains(worldPoint);
}

bool Collider::Overlaps(const Collider& other) const {
    return IsActiveAndEnabled() && other.IsActiveAndEnabled() && WorldShape().Overlaps(other.WorldShape());
}

void Collider::OnEnable() {
    Physics().Enlist(*this);
}

void Collider::OnDisable() {
    Physics().Dismiss(*this);
}

bool Collider::IsListenedTo() const {
    return OnEnter.HasListeners() || OnStay.HasListeners() || OnExit.HasListeners();
}

void Collider::UpdateContact(Collider& other) {
    if (!Overlaps(other)) {
        EndContact(other);
    } else if (std::ranges::find(_contacts, &other, &Ref<Collider>::Get) != _contacts.end()) {
        OnStay.Raise(other);
    } else {
        // Recorded before the listeners run, so that if one of them disables `other`, the contact
        // is found and gets its exit.
        _contacts.emplace_back(other);
        OnEnter.Raise(other);
    }
}

void Collider::EndContact(Collider& other) {
    const auto isOther = [&](const Ref<Collider>& contact) { return contact.Get() == &other; };
    if (std::erase_if(_contacts, isOther) > 0) OnExit.Raise(other);
}

}  // namespace Engine
