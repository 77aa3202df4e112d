#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace Engine {

class JobState;

/// What every coroutine of one job knows: the job, and who waits for its result.
struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { exception = std::current_exception(); }

    JobState* job = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr exception;
};

template <class T>
struct TaskResult {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }

    std::optional<T> value;
};

template <>
struct TaskResult<void> {
    void return_void() {}
    void Take() {}
};

/// A coroutine that hasn't begun. Await it from another, or give it to `Component::Run`,
/// `Component::RunTask` or a `TaskGroup`. Its parameters must outlive its waits, so take them by value,
/// and objects as `Ref`s.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : TaskPromiseBase, TaskResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task() = default;
    Task(Task&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Task() {
        if (_frame) _frame.destroy();
    }

    bool await_ready() const { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        _frame.promise().job = caller.promise().job;
        _frame.promise().caller = caller;
        return _frame;
    }

    T await_resume() {
        if (_frame.promise().exception) std::rethrow_exception(_frame.promise().exception);
        return _frame.promise().Take();
    }

private:
    friend class JobState;

    explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

    std::coroutine_handle<promise_type> _frame;
};

/// Calls a coroutine lambda and keeps its captures alive until it ends.
template <class F>
Task<> AsTask(F coroutine) {
    co_await coroutine();
}

}  // namespace Engine
