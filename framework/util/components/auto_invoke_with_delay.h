#pragma once

#include "framework/prelude.h"

namespace Orbkit {

/// Makes its calls a fixed time after each time that it is enabled.
class AutoInvokeWithDelay final : public Component {
public:
    static void Describe(Type<AutoInvokeWithDelay>& type);

    ActionList OnInvoke;

private:
    void OnEnable() override;

    float _delay = 0;  // seconds
    bool _useRealtime = false;
};

}  // namespace Orbkit
