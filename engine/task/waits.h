#pragma once

#include <cstdint>
#include <vector>

#include "engine/task/task.h"

namespace Engine {

/// The base of everything that suspends a coroutine. A wait is asked once a frame whether it is over,
/// and nothing else points into a waiting coroutine, so one can be ended at any time.
class Wait {
public:
    /// Where in the frame a wait is asked.
    enum class Moment { AfterUpdate, EndOfFrame };

    virtual bool IsOver() = 0;
    virtual Moment When() const { return Moment::AfterUpdate; }

    bool await_ready() { return When() == Moment::AfterUpdate && IsOver(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Park(*waiter.promise().job, waiter);
    }
    void await_resume() const {}

protected:
    ~Wait() = default;

private:
    void Park(JobState& job, std::coroutine_handle<> waiter);
};

/// Waits for the next frame, or the `count`th from this one.
class [[nodiscard]] NextFrame final : public Wait {
public:
    explicit NextFrame(int count = 1);
    bool IsOver() override;

private:
    int64_t _frame;
};

/// Waits until this frame has been drawn.
class [[nodiscard]] EndOfFrame final : public Wait {
public:
    bool IsOver() override { return true; }
    Moment When() const override { return Moment::EndOfFrame; }
};

/// Waits seconds of game time, and at least until the next frame.
class [[nodiscard]] Delay final : public Wait {
public:
    explicit Delay(double seconds);
    bool IsOver() override;

private:
    NextFrame _nextFrame;
    double _deadline;
};

/// Waits seconds of real time, and at least until the next frame.
class [[nodiscard]] DelayRealtime final : public Wait {
public:
    explicit DelayRealtime(double seconds);
    bool IsOver() override;

private:
    NextFrame _nextFrame;
    double _deadline;
};

/// Waits until a condition holds; not at all if it does already.
template <class Condition>
class [[nodiscard]] Until final : public Wait {
public:
    explicit Until(Condition condition) : _condition(std::move(condition)) {}
    bool IsOver() override { return _condition(); }

private:
    Condition _condition;
};

/// Runs the tasks side by side until all have ended. They end with the coroutine that awaits this.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace Engine
