#pragma once

#include "platform/store_review.h"

namespace Platform::Desktop {

/// A store that never shows its card, as is its right. Without a network both steps fail.
class JournalStoreReview final : public StoreReview {
public:
    Engine::Task<std::optional<ReviewInfo>> RequestReviewFlow() override;
    Engine::Task<bool> LaunchReviewFlow(ReviewInfo info) override;
};

}  // namespace Platform::Desktop
