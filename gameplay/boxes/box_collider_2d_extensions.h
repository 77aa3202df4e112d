/*
 * Turns a random offset within a box collider's rectangle into a world position.
 */
#pragma once

#include "engine/physics/colliders.h"
#include "framework/prelude.h"

namespace Qelta::Template::Organization {

inline namespace BoxCollider2DExtensions {

/// In the world.
inline Vec2 GetRandomPointInside(const BoxCollider& box) {
    // A size of 4 by 2 gives x in -2..2 and y in -1..1.
    const Vec2 half = box.Size() / 2.f;
    const Vec2 point{Random().Range(-half.x, half.x), Random().Range(-half.y, half.y)};
    return box.Self().ToWorld(Vec3(point + box.Offset(), 0));
}

}  // namespace BoxCollider2DExtensions

}  // namespace Qelta::Template::Organization
