/*
 * Imitates the two steps of a store review. Each goes through `CallStore`, which notes the call,
 * waits a frame and answers with whether the network is reachable.
 */
#include "platform/desktop/journal_store_review.h"

#include "engine/task/waits.h"
#include "engine/world/world.h"
#include "platform/desktop/journal.h"
#include "platform/network.h"

namespace Platform::Desktop {

using namespace Engine;

namespace {

// The pointer is used in a coroutine, so pass texts that outlive it, such as literals.
Task<bool> CallStore(const char* call) {
    Service<Journal>().Record("review", call);
    co_await NextFrame();
    co_return Service<Network>().IsReachable();
}

}  // namespace

Task<std::optional<ReviewInfo>> JournalStoreReview::RequestReviewFlow() {
    if (!co_await CallStore("request")) co_return std::nullopt;
    co_return ReviewInfo{"desktop"};
}

Task<bool> JournalStoreReview::LaunchReviewFlow(ReviewInfo /*info*/) {
    return CallStore("launch");
}

}  // namespace Platform::Desktop
