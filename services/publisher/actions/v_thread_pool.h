#pragma once

#include <functional>
#include <memory>
#include <stop_token>

#include "services/publisher/core/v_singleton.h"

namespace Vessa {

/// The SDK's threads. A job never waits for another: the pool grows when all are busy.
///
/// They end with `World::OnEnding`, before any service does, so a job may keep references to services. It
/// must not look any up: the engine's handles, events and `Service<T>()` belong to the main thread.
class VThreadPool final : public VSingleton<VThreadPool>, public Engine::Tracked {
public:
    /// When the world ends, a job may go on until it is this old by the device's clock. Then `Abort` fires.
    static constexpr double GraceSeconds = 1.2;

    VThreadPool();
    ~VThreadPool() override;

    /// Main thread only. A job that throws is a warning in the log. What it `holds` lives until it has run: a
    /// job that only points at it is small enough to be made without allocating.
    void Run(std::function<void()> job, std::shared_ptr<const void> holds = nullptr);
    /// What a job gives to its blocking calls. Any thread may ask.
    std::stop_token Abort() const;

    /// Makes `Run` wait for each job, for up to that long by the device's clock. It is for a simulated clock,
    /// under which a job would otherwise take a different number of frames each time.
    void SetLockstep(double seconds) { _lockstepSeconds = seconds; }

private:
    struct State;

    void End();

    std::unique_ptr<State> _state;
    double _lockstepSeconds = 0;
};

}  // namespace Vessa
