#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/async/Scheduler.h"
#include "platform/async/Task.h"

namespace game {

// Awaits an SDK request whose answer (a value, or a failure) may arrive on any thread: the
// answer is queued on the main-thread call queue and the awaiting task resumes there.
template <typename T>
class SdkRequest {
public:
    using Done = std::function<void(T value, std::exception_ptr error)>;

    explicit SdkRequest(std::function<void(Done)> start) : start_(std::move(start)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> awaiting) {
        auto outcome = outcome_;
        start_([outcome, awaiting](T value, std::exception_ptr error) {
            platform::MainThread::Post([outcome, awaiting, value = std::move(value), error]() mutable {
                outcome->value = std::move(value);
                outcome->error = error;
                awaiting.resume();
            });
        });
    }
    T await_resume() {
        if (outcome_->error) std::rethrow_exception(outcome_->error);
        return std::move(outcome_->value);
    }

private:
    struct Outcome {
        T value{};
        std::exception_ptr error;
    };
    std::function<void(Done)> start_;
    std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
};

}  // namespace game
