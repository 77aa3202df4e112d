/*
 * Two timers that take an object out of play: one starts afresh at each enabling and counts
 * seconds, the other starts at creation and counts frames.
 */
#include "framework/util/game/short_lived.h"

#include "framework/util/delayed_invoke.h"

namespace Qelta::Game {

void DestroyMe::Describe(Type<DestroyMe>& type) {
    type.Field("_seconds", &DestroyMe::_seconds);
}

void DestroyMe::OnEnable() {
    InvokeDelay(*this, _seconds, [this] { Self().Destroy(); });
}

void DisableMeAfterFrame::Describe(Type<DisableMeAfterFrame>& type) {
    type.Field("_frame", &DisableMeAfterFrame::_frame);
}

void DisableMeAfterFrame::OnCreate() {
    InvokeDelayFrame(*this, _frame, [this] { Self().SetActive(false); });
}

}  // namespace Qelta::Game
