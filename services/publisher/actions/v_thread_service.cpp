/*
 * Takes at most one action from each of two queues per update: one kind runs right here on the
 * main thread, the other goes to the pool.
 */
#include "services/publisher/actions/v_thread_service.h"

#include "services/publisher/actions/v_action.h"
#include "services/publisher/actions/v_thread_pool.h"
#include "services/publisher/core/v_game_obj.h"

namespace Vessa {

void VThreadService::Start() {
    OnPreContinue();
    VGameObj::OnUpdate.Add(*this, &VThreadService::RunMainThreadAction);
    VGameObj::OnUpdate.Add(*this, &VThreadService::PollAction);
}

void VThreadService::RunMainThreadAction() {
    if (const auto action = MainThreadActions.TryDequeue()) (*action)->Invoke();
}

void VThreadService::PollAction() {
    const std::shared_ptr<IVAction> action = ActionQueue.TryDequeue().value_or(nullptr);
    if (!action) return;
    if (action->CanInvoke()) {
        // The lambda has only a bare pointer; the second argument keeps the action alive until it
        // has run.
        VThreadPool::Instance().Run([invoked = action.get()] { invoked->Invoke(); }, action);
    } else {
        // Goes to the back of the queue, so an action that isn't ready doesn't block those behind
        // it.
        ActionQueue.Enqueue(action);
    }
}

}  // namespace Vessa
