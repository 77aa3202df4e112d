#pragma once

#include <cstdint>
#include <string>

#include "engine/core/function_ref.h"

/// Time passes for the current world only through these, in frames of exactly the same length.
namespace Playtest {

constexpr double FrameSeconds = 1.0 / 60;
/// How long `until` waits if it isn't told.
constexpr double UsualPatience = 30;

int64_t FramesIn(double seconds);
void RunFrames(int64_t count = 1);
void RunSeconds(double seconds);
/// Runs frames until the condition holds; false if it still doesn't after `seconds`.
[[nodiscard]] bool RunUntil(Engine::FunctionRef<bool()> condition, double seconds = UsualPatience);
/// Leaves the app as a phone would, lets the clocks run without a frame, and comes back.
void StayInBackground(double seconds);
/// Milliseconds since 1970 in UTC, from a time such as 2026-03-02T10:00:00Z; throws `std::invalid_argument`.
int64_t ParseInstant(const std::string& text);

}  // namespace Playtest
