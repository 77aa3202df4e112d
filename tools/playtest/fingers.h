#pragma once

#include "engine/core/math.h"

/// Touches that go through the real input path. Each runs the frames that it takes, one at least.
/// Positions are logical pixels, y up.
namespace Playtest {

void FingerDown(Engine::Vec2 position);
/// Slides in a straight line, evenly over the time.
void FingerMove(Engine::Vec2 to, double seconds = 0);
void FingerUp();

void Tap(Engine::Vec2 position);
void Drag(Engine::Vec2 from, Engine::Vec2 to, double seconds = 0.1);

}  // namespace Playtest
