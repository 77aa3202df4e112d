#pragma once

#include "framework/util/time/date_time.h"
#include "services/publisher/actions/v_action.h"

namespace Vessa {

/// What an action wraps: another action, or a callback.
struct Wrapped {
    template <std::derived_from<IContinuableAction> Action>
    Wrapped(std::shared_ptr<Action> other) : action(std::move(other)) {}
    template <std::invocable Callback>
    Wrapped(Callback callback) : action(std::make_shared<UnitAction>(std::move(callback))) {}

    std::shared_ptr<IContinuableAction> action;
};

/// Passes everything on to the action that it wraps. These are made on the main thread.
template <class Base>
class Wrapping : public Base {
public:
    explicit Wrapping(Wrapped wrapped) : Base(VContext::Current()), BaseAction(std::move(wrapped.action)) {}

    std::exception_ptr Exception() const override { return BaseAction->Exception(); }
    bool Done() const override { return BaseAction->Done(); }
    void Invoke() override { BaseAction->Invoke(); }
    bool CanInvoke() const override { return BaseAction->CanInvoke(); }
    void Cancel() override {
        Base::Cancel();
        BaseAction->Cancel();
    }

    const std::shared_ptr<IContinuableAction> BaseAction;
};

/// Can be wrapped in its turn.
using ChainAction = Wrapping<IContinuableAction>;
/// Can't.
using EndAction = Wrapping<VAction>;

/// Runs on the main thread: at once if it is invoked there, else in a later frame.
class MainThreadAction final : public ChainAction {
public:
    using ChainAction::ChainAction;

    void Invoke() override;
    void Cancel() override;
};

/// Ready once some real time has passed since it was made.
class DelayAction final : public ChainAction {
public:
    DelayAction(Wrapped wrapped, Orbkit::TimeSpan delay);

    bool CanInvoke() const override;

private:
    double _readyTime;
};

/// Ready once the SDK has started.
class WaitInit final : public ChainAction {
public:
    using ChainAction::ChainAction;

    bool CanInvoke() const override;
};

/// Runs at once, and then again and again until it is cancelled.
class PeriodicAction : public EndAction {
public:
    PeriodicAction(Wrapped wrapped, Orbkit::TimeSpan period);

    bool CanInvoke() const override;
    void Cancel() override;

protected:
    void ScheduleNext();

    std::atomic<bool> cancel = false;

private:
    double _periodSeconds;
    std::atomic<double> invokableTime = 0;  // real time
};

/// The period counts from the end of a run.
class RepeatAction final : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;

    void Invoke() override;
};

/// The period counts from the start of a run, so runs can overlap.
class ScheduleAction final : public PeriodicAction {
public:
    using PeriodicAction::PeriodicAction;

    void Invoke() override;
};

}  // namespace Vessa
