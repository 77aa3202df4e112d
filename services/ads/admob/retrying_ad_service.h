#pragma once

#include "services/ads/ad_service.h"

namespace Qelta::Logistic::Admobs {

/// Loads again after each failure, a quarter of a minute later every time.
class RetryingAdService : public BaseAdService {
protected:
    using BaseAdService::BaseAdService;

    void RetryLoad() {
        constexpr float Step = 15;  // seconds
        if (++CountRetry <= MaxRetry) LoadAdAfter(Step * static_cast<float>(CountRetry) + Step);
    }
};

}  // namespace Qelta::Logistic::Admobs
