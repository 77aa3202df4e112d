#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Playtest {

/// The components on active objects that are of a class or derive from it, in tree order.
/// Throws `Failure` if the game has no such class.
std::vector<Engine::Component*> FindByClass(const std::string& className);

/// Where a finger would go for an object: the middle of its rectangle, collider or sprite.
Engine::Vec2 ScreenPointOf(const Engine::Object& object);

/// The screen point of "540,960", "WinPopup", "Cell[1]" or "WinPopup._buttons[0]._icon"; or a `Failure`.
Engine::Vec2 Locate(const std::string& target);

}  // namespace Playtest
