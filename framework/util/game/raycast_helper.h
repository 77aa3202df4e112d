#pragma once

#include <initializer_list>
#include <limits>
#include <span>

#include "engine/physics/physics_world.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
}

namespace Qelta::Game {

class IHitComparer {
public:
    virtual ~IHitComparer() = default;

    /// Negative if `x` comes before `y`, positive if after.
    virtual int Compare(const RaycastHit& x, const RaycastHit& y) const = 0;
};

namespace RaycastHelper {

using IgnoredObjects = std::initializer_list<const Object*>;

inline constexpr int ARRAY_LENGTH = 30;
inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The one buffer of all the game's casts. What it holds is good until the next.
std::span<RaycastHit> RaycastHit2Ds();

/// Where a camera's ray through a screen point meets the plane of the game.
Vec2 RayOrigin(const Camera& camera, Vec2 screenPosition);

/// The object of the first hit, in the comparer's order, that isn't ignored.
Object* FirstHit(Vec2 position, Vec2 direction, float distance, LayerMask layerMask,
                 const IHitComparer* comparer, IgnoredObjects ignored);

/// The `T` of the first hit's object. One without a `T` hides those behind it.
template <class T>
T* DoRaycast2D(Vec2 position, Vec2 direction, float distance = Unlimited, LayerMask layerMask = {},
               const IHitComparer* comparer = nullptr, IgnoredObjects ignored = {}) {
    const Object* hit = FirstHit(position, direction, distance, layerMask, comparer, ignored);
    return hit ? hit->Find<T>() : nullptr;
}

/// The same among the colliders under a screen point.
template <class T>
T* DoRaycast2D(const Camera& camera, Vec2 screenPosition, float distance = Unlimited,
               LayerMask layerMask = {}, const IHitComparer* comparer = nullptr,
               IgnoredObjects ignored = {}) {
    return DoRaycast2D<T>(RayOrigin(camera, screenPosition), Vec2(0), distance, layerMask, comparer, ignored);
}

}  // namespace RaycastHelper
}  // namespace Qelta::Game
