#pragma once

#include <optional>

#include "engine/core/function_ref.h"
#include "framework/prelude.h"

namespace Qelta::Template::Organization {
class DragTool;
class ItemDrag;
}  // namespace Qelta::Template::Organization

/// Working with a held tool. Points and strokes are in the world.
namespace Playtest {

/// Looks at where things are now, and gives a point, or nothing when the work is done.
using Guide = Engine::FunctionRef<std::optional<Engine::Vec2>()>;

/// Picks the item up, moves it by each stroke that `nextStroke` gives, and lets go. The guide isn't asked
/// once `user` is gone. False, without a touch, if there is no first stroke or the item can't be picked up.
bool Wield(Engine::Component& user, Qelta::Template::Organization::ItemDrag& item, Guide nextStroke);

/// The same for a tool whose focus point is brought to one place after the other.
bool Steer(Qelta::Template::Organization::DragTool& tool, Guide nextPlace);

/// The far end of a stroke that rubs over an object's collider: of its points that fit, the farthest.
std::optional<Engine::Vec2> FarPointOn(const Engine::Object& object, Engine::Vec2 from,
                                       Engine::FunctionRef<bool(Engine::Vec2)> fits);

}  // namespace Playtest
