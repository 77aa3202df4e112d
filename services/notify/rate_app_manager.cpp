/*
 * Runs the store's review flow as a coroutine, so `ShowPopup` doesn't wait for the player.
 */
#include "services/notify/rate_app_manager.h"

#include "platform/links.h"
#include "platform/store_review.h"

namespace Qelta::Game {
namespace {

Task<> AskForReview() {
    auto& store = Service<Platform::StoreReview>();
    const auto info = co_await store.RequestReviewFlow();
    // Launching needs the info from the first step; without it, `&&` skips the launch and the
    // store page opens.
    if (info && co_await store.LaunchReviewFlow(*info)) co_return;

    auto& links = Service<Platform::Links>();
    links.Open(links.StorePage());
}

}  // namespace

void RateAppManager::ShowPopup() {
    Run(AskForReview());
}

}  // namespace Qelta::Game
