/*
 * Latches completion before calling `Finish`, so that events raised while a step with a latch is
 * ending can't finish it twice.
 */
#include "gameplay/steps/waiting_step.h"

namespace Qelta::Template::Organization {

void WaitingStep::OnDisable() {
    if (!IsTornDown()) Close();
}

void WaitingStep::Check() {
    if ((_latch == Latch::Once && _isCompleted) || !IsCurrent()) return;
    const bool isMet = IsMet();
    if (_latch == Latch::Once) _isCompleted = isMet;
    if (isMet && _nextStateWhenCompleted) Finish(DelayToNextStep());
}

}  // namespace Qelta::Template::Organization
