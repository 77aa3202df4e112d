/*
 * Answers ray and point queries over the enabled colliders, and drives their contact events. Both
 * queries end in `Gather`, which keeps the best hits sorted in the caller's buffer.
 * `UpdateContacts` runs in the contacts phase and has colliders compare themselves with the
 * others, while `Dismiss` ends the contacts of a disabled one at once.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <optional>

#include "engine/physics/collider.h"
#include "engine/world/world.h"

namespace Engine {
namespace {

using Hits = PhysicsWorld::Hits;

bool IsNearer(const RaycastHit& a, const RaycastHit& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.collider->Self().Position().z < b.collider->Self().Position().z;
}

Hits Gather(std::span<Collider* const> colliders, LayerMask layers, Hits buffer,
            FunctionRef<std::optional<RaycastHit>(Collider&)> test) {
    size_t count = 0;
    for (Collider* collider : colliders) {
        if (!layers.Contains(collider->Self().GetLayer())) continue;
        const auto hit = test(*collider);
        if (!hit) continue;

        // The lower bound lies before equal hits, so of two that tie, the collider enabled later
        // comes first.
        const auto place = std::ranges::lower_bound(buffer.first(count), *hit, IsNearer);
        // Reached when the buffer is full of better hits, or has no room at all.
        if (place == buffer.end()) continue;
        count = std::min(count + 1, buffer.size());
        // In a full buffer the last hit falls out: with distances 1 and 3 in a buffer of two, a
        // hit at 2 replaces the 3.
        std::shift_right(place, buffer.first(count).end(), 1);
        *place = *hit;
    }
    return buffer.first(count);
}

}  // namespace

PhysicsWorld::PhysicsWorld() {
    World::Current().On(Phase::Contacts).Add(*this, &PhysicsWorld::UpdateContacts);
}

Hits PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers, Hits buffer) const {
    // Normalizing a zero vector would divide by zero. With length 1, `way` is a distance in world
    // units.
    if (direction != Vec2(0)) direction = glm::normalize(direction);
    return Gather(_colliders, layers, buffer, [&](Collider& collider) -> std::optional<RaycastHit> {
        const auto way = collider.WorldShape().Raycast(origin, direction, distance);
        if (!way) return {};
        return RaycastHit{&collider, origin + direction * *way, *way};
    });
}

Hits PhysicsWorld::OverlapPoint(Vec2 point, LayerMask layers, Hits buffer) const {
    // The hits are all at distance zero, so depth decides their order.
    return Raycast(point, Vec2(0), 0, layers, buffer);
}

void PhysicsWorld::Dismiss(Collider& collider) {
    std::erase(_colliders, &collider);
    if (World::Current().IsQuitting()) return;

    // The listeners may change both lists.
    for (const Ref<Collider>& other : std::vector(collider._contacts)) {
        if (other) collider.EndContact(*other);
    }
    // Contacts are kept on both sides separately, so the others must drop this collider from their
    // lists as well.
    for (Collider* other : std::vector(_colliders)) other->EndContact(collider);
}

void PhysicsWorld::UpdateContacts() {
    _stepping = _colliders;
    for (Collider* collider : _stepping) {
        // A collider that has lost its listeners is still updated while it has contacts, so that
        // its list doesn't go stale.
        if (!collider->IsListenedTo() && collider->_contacts.empty()) continue;
        for (Collider* other : _stepping) {
            // Leaves out the collider itself and its siblings on the same object.
            if (&other->Self() != &collider->Self()) collider->UpdateContact(*other);
        }
    }
}

PhysicsWorld& Physics() {
    return Service<PhysicsWorld>();
}

}  // namespace Engine
