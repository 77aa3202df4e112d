#pragma once

#include <string>
#include <vector>

#include "engine/task/task.h"

namespace Platform {

struct AmazonOptions {
    std::string appId;
    bool isTesting = false;
    bool isLogging = false;
    bool usesGeolocation = false;
    std::string mraidPolicy;
    std::string adNetwork;
    std::vector<std::string> mraidVersions;
};

struct AmazonBid {
    bool isSuccess = false;
    std::string payload;  ///< the response or the error, which only the mediation network can read
};

/// Amazon's bidding adapter, which offers a bid for a view before the mediation network fills it.
class AmazonClient {
public:
    virtual ~AmazonClient() = default;

    virtual void Initialize(const AmazonOptions& options) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsLocationEnabled() const = 0;
    /// The size is in density-independent pixels. Ends on a later frame.
    virtual Engine::Task<AmazonBid> RequestBanner(std::string slotId, int width, int height) = 0;
};

}  // namespace Platform
