#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

namespace detail {

// Runs a continuation; a failure escaping it is logged so the other continuations still run.
void RunContained(const std::function<void()>& step);

// The shared completion record of one task: its result or error and who waits for it.
// Awaiters are resumed in the order they awaited, on the thread that completes the task
// (always the main loop).
template <typename T>
struct TaskState {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    bool observed = false;
    std::vector<std::function<void()>> continuations;

    ~TaskState() { ReportUnobserved(); }

    void ReportUnobserved() {
        if (!error || observed) return;
        observed = true;
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            GAME_LOG_ERROR(std::string("Unobserved task failure: ") + e.what());
        } catch (...) {
            LogError("Unobserved task failure");
        }
    }

    void Complete() {
        done = true;
        auto waiting = std::move(continuations);
        continuations.clear();
        for (auto& resume : waiting) RunContained(resume);
    }
};

template <>
struct TaskState<void> : TaskState<bool> {};

}  // namespace detail

template <typename T = void>
class Task;

namespace detail {

template <typename T>
struct PromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();

    std::suspend_never initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> handle) noexcept {
            auto state = handle.promise().state;
            handle.destroy();
            state->Complete();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->error = std::current_exception(); }
};

}  // namespace detail

// The handle shared by every task type: its completion record and how to wait for it.
template <typename T>
class TaskHandle {
public:
    using State = detail::TaskState<T>;

    TaskHandle() = default;
    explicit TaskHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsValid() const { return state_ != nullptr; }
    bool IsDone() const { return state_ && state_->done; }
    bool IsFaulted() const { return IsDone() && state_->error; }

    void OnDone(std::function<void()> then) const {
        if (state_->done)
            then();
        else
            state_->continuations.push_back(std::move(then));
    }

    // Lets the task run on without an awaiter; a failure is logged when it happens.
    void Forget() const {
        auto state = state_;
        OnDone([state] { state->ReportUnobserved(); });
    }

    bool await_ready() const noexcept { return state_->done; }
    void await_suspend(std::coroutine_handle<> awaiting) const {
        state_->continuations.push_back([awaiting] { awaiting.resume(); });
    }

protected:
    static std::shared_ptr<State> FinishedState(std::exception_ptr error) {
        auto state = std::make_shared<State>();
        state->error = error;
        state->done = true;
        return state;
    }
    // Marks the outcome as seen and rethrows a failure.
    void ThrowIfFailed() const {
        state_->observed = true;
        if (state_->error) std::rethrow_exception(state_->error);
    }

    std::shared_ptr<State> state_;
};

// An awaitable task that starts at once and completes on the main loop. Awaiting a finished task
// continues at once; a failure is rethrown to every awaiter. A task may be awaited many times.
template <typename T>
class Task : public TaskHandle<T> {
public:
    struct promise_type : detail::PromiseBase<T> {
        Task get_return_object() { return Task(this->state); }
        template <typename U>
        void return_value(U&& value) {
            this->state->value.emplace(std::forward<U>(value));
        }
    };

    using TaskHandle<T>::TaskHandle;

    static Task FromResult(T value) {
        auto state = TaskHandle<T>::FinishedState(nullptr);
        state->value.emplace(std::move(value));
        return Task(state);
    }
    static Task FromError(std::exception_ptr error) { return Task(TaskHandle<T>::FinishedState(error)); }

    // The result of a finished task; rethrows its failure.
    T& Result() const {
        this->ThrowIfFailed();
        return *this->state_->value;
    }
    T await_resume() const { return Result(); }
};

template <>
class Task<void> : public TaskHandle<void> {
public:
    struct promise_type : detail::PromiseBase<void> {
        Task get_return_object() { return Task(state); }
        void return_void() {}
    };

    using TaskHandle<void>::TaskHandle;

    static Task Completed() { return Task(FinishedState(nullptr)); }
    static Task FromError(std::exception_ptr error) { return Task(FinishedState(error)); }

    void Result() const { ThrowIfFailed(); }
    void await_resume() const { Result(); }
};

}  // namespace platform
