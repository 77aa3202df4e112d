#pragma once

#include "framework/prelude.h"

namespace Qelta::Game::RectTransformExtensions {

/// A world point, drawn evenly from an area of the element's size around its pivot.
Vec2 GetRandomPointInside(const RectTransform& element);

}  // namespace Qelta::Game::RectTransformExtensions
