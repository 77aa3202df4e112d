#pragma once

#include "framework/singleton/singleton_mono.h"
#include "framework/util/delayed_invoke.h"

namespace Orbkit {

/// Hosts the delayed actions of whatever is no component: `InvokeDelay(Invoker::I(), ...)`.
class Invoker final : public SingletonMono<Invoker> {
public:
    static void StopInvoke(const Job& routine) { routine.Cancel(); }

    static void StopAllInvoke() {
        if (Invoker* invoker = Existing()) invoker->StopRoutines();
    }

private:
    void OnAppQuit() override { StopRoutines(); }
};

}  // namespace Orbkit
