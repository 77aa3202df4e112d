/*
 * Decides when a wrapped action may run, and on which thread. The readiness checks add a condition
 * of their own to the wrapped action's, and both must hold. Periodic actions keep going by
 * scheduling themselves again from inside Invoke.
 */
#include "services/publisher/actions/wrapping_actions.h"

#include "engine/world/clock.h"
#include "services/publisher/actions/v_thread_service.h"
#include "services/publisher/vessa_main.h"

namespace Vessa {

void MainThreadAction::Invoke() {
    if (_context.threads.IsMainThread()) {
        BaseAction->Invoke();
    } else {
        // The main thread later invokes this same object, which then takes the branch above.
        _context.threads.MainThreadActions.Enqueue(shared_from_this());
    }
}

void MainThreadAction::Cancel() {
    ChainAction::Cancel();
    _context.threads.MainThreadActions.Remove(weak_from_this().lock());
}

DelayAction::DelayAction(Wrapped wrapped, Orbkit::TimeSpan delay)
    : ChainAction(std::move(wrapped)), _readyTime(_context.clock.RealNow() + delay.TotalSeconds()) {}

bool DelayAction::CanInvoke() const {
    return _context.clock.RealNow() >= _readyTime && ChainAction::CanInvoke();
}

bool WaitInit::CanInvoke() const {
    return VessaMain::InitComplete() && ChainAction::CanInvoke();
}

PeriodicAction::PeriodicAction(Wrapped wrapped, Orbkit::TimeSpan period)
    : EndAction(std::move(wrapped)), _periodSeconds(period.TotalSeconds()) {}

bool PeriodicAction::CanInvoke() const {
    return _context.clock.RealNow() >= invokableTime && EndAction::CanInvoke();
}

void PeriodicAction::Cancel() {
    // The flag is what ends the chain: a run that still reschedules itself after this returns
    // early from its next Invoke.
    cancel = true;
    EndAction::Cancel();
}

void PeriodicAction::ScheduleNext() {
    invokableTime = _context.clock.RealNow() + _periodSeconds;
    Schedule();
}

void RepeatAction::Invoke() {
    if (cancel) return;
    BaseAction->Invoke();
    ScheduleNext();
}

// With a period of 10 s, a run from 100 to 103 is ready again at 110; RepeatAction would be ready
// at 113.
void ScheduleAction::Invoke() {
    if (cancel) return;
    ScheduleNext();
    BaseAction->Invoke();
}

}  // namespace Vessa
