#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "services/publisher/core/life_services.h"
#include "services/publisher/core/v_queue.h"
#include "services/publisher/core/v_singleton.h"

namespace Vessa {

class IVAction;

/// Carries actions to the pool's threads, and back to the main one: at most one each way a frame.
class VThreadService final : public VSingleton<VThreadService>,
                             public IPioneerService,
                             public Engine::Tracked {
public:
    /// Until this is called, actions only queue.
    void Start();
    void OnPreContinue() override { MainThreadId = std::this_thread::get_id(); }
    /// Any thread may ask.
    bool IsMainThread() const { return MainThreadId.load() == std::this_thread::get_id(); }

    VQueue<std::shared_ptr<IVAction>> ActionQueue;
    VQueue<std::shared_ptr<IVAction>> MainThreadActions;

private:
    void RunMainThreadAction();
    void PollAction();

    std::atomic<std::thread::id> MainThreadId;  // of no thread, until it is known
};

}  // namespace Vessa
