#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>

namespace Engine {
class Clock;
}
namespace Platform {
class Http;
}

namespace Vessa {

class VThreadService;

/// What an action needs of the world. It is gathered on the main thread; with a copy of it, any thread may
/// make an action.
struct VContext {
    static VContext Current();

    const Engine::Clock& clock;
    Platform::Http& http;
    VThreadService& threads;
    std::stop_token abort;
};

/// Work for a thread of the pool. `CanInvoke` is asked on the main thread; the rest is for any.
class IVAction {
public:
    virtual ~IVAction() = default;

    /// The failure of the last run, or null.
    virtual std::exception_ptr Exception() const = 0;
    virtual bool Done() const = 0;
    /// Only for an action that `std::make_shared` made.
    virtual void Schedule() = 0;
    virtual void Cancel() = 0;
    virtual void Invoke() = 0;
    virtual bool CanInvoke() const = 0;
};

class VAction : public IVAction, public std::enable_shared_from_this<VAction> {
public:
    void Schedule() override;
    void Cancel() override;

protected:
    explicit VAction(VContext context) : _context(std::move(context)) {}

    VContext _context;
};

/// An action that another can wrap.
class IContinuableAction : public VAction {
protected:
    using VAction::VAction;
};

/// An action that does work of its own, and is always ready to.
class StartAction : public IContinuableAction {
public:
    std::exception_ptr Exception() const final;
    bool Done() const final { return isDone; }
    bool CanInvoke() const final { return true; }

protected:
    using IContinuableAction::IContinuableAction;

    /// Keeps what `work` throws as the `Exception`; true if it threw nothing.
    bool Attempt(const std::function<void()>& work);

    std::atomic<bool> isDone = false;

private:
    mutable std::mutex _mutex;
    std::exception_ptr exception;
};

/// Runs a callback, and is done afterwards whether that failed or not.
class UnitAction final : public StartAction {
public:
    explicit UnitAction(std::function<void()> callback, VContext context = VContext::Current())
        : StartAction(std::move(context)), _callback(std::move(callback)) {}

    void Invoke() override;

private:
    std::function<void()> _callback;
};

}  // namespace Vessa
