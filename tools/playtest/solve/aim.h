#pragma once

#include <optional>

#include "engine/core/function_ref.h"
#include "framework/prelude.h"

namespace Qelta::Template::Organization {
class ItemDrag;
}

/// Finding where to touch. Points are on the screen.
namespace Playtest {

/// The first that fits among points spread over the object's collider, its middle first.
std::optional<Engine::Vec2> FindPointOn(const Engine::Object& object,
                                        Engine::FunctionRef<bool(Engine::Vec2)> fits);

/// Where a finger would reach the object: on the screen, under no part of the interface and behind no other
/// thing. Empty also while the level takes no touches.
std::optional<Engine::Vec2> ReachablePointOn(const Engine::Object& object);

/// False if it can't be reached.
bool TryTap(const Engine::Object& object);

/// From the finger that holds the item at `grip` to the point that counts at its drop.
Engine::Vec2 DropOffset(const Qelta::Template::Organization::ItemDrag& item, Engine::Vec2 grip);

/// Of the points on the screen that fit and lie over no part of the interface, the nearest to `near`.
std::optional<Engine::Vec2> FreePointNear(Engine::Vec2 near, Engine::FunctionRef<bool(Engine::Vec2)> fits);

}  // namespace Playtest
