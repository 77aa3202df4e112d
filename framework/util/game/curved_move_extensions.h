#pragma once

#include "engine/tween/tween.h"
#include "framework/prelude.h"

namespace Qelta::Game {

/// Moves along a bow whose middle lies `height` to the left of the straight way. The depth stays.
inline namespace CurvedMoveExtensions {

Tween DoMoveSlerp(Object& object, Vec2 end, float height, float duration, Ease ease = Ease::Linear);
Tween DoLocalMoveSlerp(Object& object, Vec2 end, float height, float duration, Ease ease = Ease::Linear);

}  // namespace CurvedMoveExtensions
}  // namespace Qelta::Game
