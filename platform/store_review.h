#pragma once

#include <optional>
#include <string>

#include "engine/task/task.h"

namespace Platform {

/// The store's permission to launch one review.
struct ReviewInfo {
    std::string token;
};

/// The store's review card, which it lays over the game. Both steps end on a later frame.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    /// Empty after an error.
    virtual Engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() = 0;
    /// False after an error. The store decides whether the card shows, and doesn't tell.
    virtual Engine::Task<bool> LaunchReviewFlow(ReviewInfo info) = 0;
};

}  // namespace Platform
