#pragma once

#include <functional>

#include "framework/prelude.h"

namespace Orbkit {

/// Coroutines that wait and then call back. The callback may be empty.
inline namespace DelayedActionRoutines {

Task<> CRDelayAction(float delay, std::function<void()> callback);
Task<> CRDelayActionRealtime(float delay, std::function<void()> callback);
Task<> CRDelayFrameAction(int frameCount, std::function<void()> callback);
Task<> CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> callback);

}  // namespace DelayedActionRoutines

/// Each starts a routine on `host`: the callback is dropped if the job is cancelled, or the host's object
/// is deactivated or destroyed first.
inline namespace DelayedInvokeExtension {

/// After seconds of game time.
Job InvokeDelay(Component& host, float delay, std::function<void()> callback);
Job InvokeDelayRealtime(Component& host, float delay, std::function<void()> callback);
/// After that many ends of a frame: 1 is the end of this one, and 0 is inside the call.
Job InvokeDelayFrame(Component& host, int frameCount, std::function<void()> callback);
/// When the predicate holds. It is asked now, and then once a frame.
Job InvokeDelayUntil(Component& host, std::function<bool()> predicate, std::function<void()> callback);

}  // namespace DelayedInvokeExtension
}  // namespace Orbkit
