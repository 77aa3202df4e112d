/*
 * Each enabling starts a new delayed run of the bound calls, timed in game time or in real time as
 * the component's fields say at that moment.
 */
#include "framework/util/components/auto_invoke_with_delay.h"

#include "framework/util/delayed_invoke.h"

namespace Orbkit {

void AutoInvokeWithDelay::Describe(Type<AutoInvokeWithDelay>& type) {
    type.Field("OnInvoke", &AutoInvokeWithDelay::OnInvoke);
    type.Field("_delay", &AutoInvokeWithDelay::_delay);
    type.Field("_useRealtime", &AutoInvokeWithDelay::_useRealtime);
}

void AutoInvokeWithDelay::OnEnable() {
    const auto invokeLater = _useRealtime ? InvokeDelayRealtime : InvokeDelay;
    invokeLater(*this, _delay, [this] { OnInvoke.Invoke(); });
}

}  // namespace Orbkit
