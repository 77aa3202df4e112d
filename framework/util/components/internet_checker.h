#pragma once

#include "framework/singleton/singleton_mono.h"

namespace Orbkit {

/// Asks once a second whether the network is reachable.
class InternetChecker final : public SingletonMono<InternetChecker> {
public:
    /// False until the first poll.
    bool InternetStatus() const { return _internetStatus; }
    void SetInternetStatus(bool isReachable);

    static inline Event<bool> OnStatusChanged;

private:
    void OnStart() override;
    Task<> Poll();

    bool _internetStatus = false;
};

}  // namespace Orbkit
