#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/tracked.h"
#include "engine/scene/layer.h"

namespace Engine {

class Collider;

/// Good until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    Vec2 point{0};
    float distance = 0;
};

/// Knows the enabled colliders, answers queries about them, and finds their contacts. Nothing has dynamics.
///
/// A query writes into the caller's buffer and returns the part that it filled: the nearest hits, then
/// those of least depth, then those enabled last. What doesn't fit is left out.
class PhysicsWorld final : public Tracked {
public:
    using Hits = std::span<RaycastHit>;

    PhysicsWorld();

    /// A collider that holds the origin is hit at distance zero; without a direction, no other is.
    Hits Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, Hits buffer) const;
    Hits OverlapPoint(Vec2 point, LayerMask layers, Hits buffer) const;

private:
    friend class Collider;

    void Enlist(Collider& collider) { _colliders.push_back(&collider); }
    void Dismiss(Collider& collider);
    void UpdateContacts();

    std::vector<Collider*> _colliders;
    std::vector<Collider*> _stepping;  // a copy to walk while listeners enable and disable colliders
};

PhysicsWorld& Physics();

}  // namespace Engine
