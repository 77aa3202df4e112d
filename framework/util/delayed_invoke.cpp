/*
 * Pairs a coroutine for each kind of wait with a function that runs it on a host component. The
 * functions move the callback on into the coroutine, so the caller needn't keep it alive.
 */
#include "framework/util/delayed_invoke.h"

namespace Orbkit {
inline namespace DelayedActionRoutines {

// The parameters are taken by value because the coroutine's frame keeps them across the wait; a
// reference could dangle once the caller has gone on.
Task<> CRDelayAction(float delay, std::function<void()> callback) {
    co_await Delay(delay);
    if (callback) callback();
}

Task<> CRDelayActionRealtime(float delay, std::function<void()> callback) {
    co_await DelayRealtime(delay);
    if (callback) callback();
}

Task<> CRDelayFrameAction(int frameCount, std::function<void()> callback) {
    // A count of 2 waits for the end of this frame and of the next. A negative count acts like 0
    // and doesn't wait.
    for (int i = 0; i < frameCount; ++i) co_await EndOfFrame();
    if (callback) callback();
}

Task<> CRDelayUntilAction(std::function<bool()> predicate, std::function<void()> callback) {
    co_await Until(std::move(predicate));
    if (callback) callback();
}

}  // namespace DelayedActionRoutines

inline namespace DelayedInvokeExtension {

Job InvokeDelay(Component& host, float delay, std::function<void()> callback) {
    return host.Run(CRDelayAction(delay, std::move(callback)));
}

Job InvokeDelayRealtime(Component& host, float delay, std::function<void()> callback) {
    return host.Run(CRDelayActionRealtime(delay, std::move(callback)));
}

Job InvokeDelayFrame(Component& host, int frameCount, std::function<void()> callback) {
    return host.Run(CRDelayFrameAction(frameCount, std::move(callback)));
}

Job InvokeDelayUntil(Component& host, std::function<bool()> predicate, std::function<void()> callback) {
    return host.Run(CRDelayUntilAction(std::move(predicate), std::move(callback)));
}

}  // namespace DelayedInvokeExtension
}  // namespace Orbkit
