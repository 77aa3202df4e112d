/*
 * Puts actions into the thread service's queue, takes them out again, and keeps the failure of
 * their last run behind a mutex, so that one thread can read it while another runs the action.
 */
#include "services/publisher/actions/v_action.h"

#include "engine/world/clock.h"
#include "platform/http.h"
#include "services/publisher/actions/v_thread_pool.h"
#include "services/publisher/actions/v_thread_service.h"

namespace Vessa {

VContext VContext::Current() {
    return {Engine::Time(), Engine::Service<Platform::Http>(), VThreadService::Instance(),
            VThreadPool::Instance().Abort()};
}

void VAction::Schedule() {
    _context.threads.ActionQueue.Enqueue(shared_from_this());
}

void VAction::Cancel() {
    // Takes the action out of the queue only: one already handed to the pool still runs. `lock`
    // gives null where `shared_from_this` would throw.
    _context.threads.ActionQueue.Remove(weak_from_this().lock());
}

std::exception_ptr StartAction::Exception() const {
    const std::scoped_lock lock(_mutex);
    return exception;
}

bool StartAction::Attempt(const std::function<void()>& work) {
    std::exception_ptr failure;
    try {
        work();
    } catch (...) {
        failure = std::current_exception();
    }
    // The lock is taken after the work, so `Exception` doesn't block during a long run. A success
    // overwrites an earlier failure with null.
    const std::scoped_lock lock(_mutex);
    exception = std::move(failure);
    return !exception;
}

void UnitAction::Invoke() {
    Attempt(_callback);
    isDone = true;
}

}  // namespace Vessa
