/*
 * Holds suspended work in three queues and runs it from the main loop. A coroutine awaiting
 * NextFrame or Delay parks its handle in a list of the world through an awaiter, and RunDue later
 * takes it out and resumes it. Those two lists have no lock, so other threads hand over work
 * through Post, whose queue is guarded by a mutex and emptied by RunPosted.
 */
#include "platform/async/Scheduler.h"

#include <vector>

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace detail {
// Besides keeping a loop going, this stops exceptions from reaching the noexcept await_suspend
// that calls TaskState::Complete, where an escape would terminate the program.
void RunContained(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& e) {
        GAME_LOG_ERROR(std::string("Exception in continuation: ") + e.what());
    } catch (...) {
        LogError("Exception in continuation");
    }
}
}  // namespace detail

namespace {
struct Waiting {
    float remaining;
    bool unscaled;
    std::function<void()> resume;
};
struct SchedulerState {
    std::vector<std::function<void()>> nextFrame;
    std::vector<Waiting> delays;
};
SchedulerState& State() { return WorldState<SchedulerState>(); }

// Calls other threads post for the main thread. A service, not part of the world: the threads that
// post stop before it goes (ServiceRegistry::Stage::Threads).
struct Posted {
    std::mutex mutex;
    std::vector<std::function<void()>> calls;
};
Posted& ThePosted() { return ServiceRegistry::FindOrMake<Posted>(); }

struct FrameAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { Scheduler::AtNextFrame([h] { h.resume(); }); }
    void await_resume() const noexcept {}
};

struct DelayAwaiter {
    float seconds;
    bool unscaled;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { Scheduler::After(seconds, unscaled, [h] { h.resume(); }); }
    void await_resume() const noexcept {}
};
}  // namespace

void Scheduler::AtNextFrame(std::function<void()> resume) { State().nextFrame.push_back(std::move(resume)); }

void Scheduler::After(float seconds, bool unscaled, std::function<void()> resume) {
    State().delays.push_back({seconds, unscaled, std::move(resume)});
}

void Scheduler::RunDue(float scaledDelta, float unscaledDelta) {
    auto& state = State();
    // Take this frame's lists first: what they resume and schedule again waits for a later frame.
    // The delays still waiting close up in place, so a frame allocates only for what is due.
    auto frame = std::move(state.nextFrame);
    state.nextFrame.clear();
    std::vector<std::function<void()>> due;
    // Each delay counts down on its own clock and is due at zero or below. With frames of 0.02 s,
    // a wait of 0.05 s goes to 0.03, 0.01, then -0.01 and resumes in the third call; a zero delay
    // still waits for the next call.
    std::erase_if(state.delays, [&](Waiting& w) {
        w.remaining -= w.unscaled ? unscaledDelta : scaledDelta;
        if (w.remaining > 0) return false;
        due.push_back(std::move(w.resume));
        return true;
    });
    // Both lists are local by now, so a continuation may schedule more work or call Clear without
    // disturbing these loops.
    for (auto& resume : frame) detail::RunContained(resume);
    for (auto& resume : due) detail::RunContained(resume);
}

size_t Scheduler::Pending() { return State().nextFrame.size() + State().delays.size(); }

// Drops what waits without running it, so tasks suspended here do not complete.
void Scheduler::Clear() { State() = SchedulerState{}; }

void MainThread::Post(std::function<void()> call) {
    Posted& posted = ThePosted();
    std::lock_guard lock(posted.mutex);
    posted.calls.push_back(std::move(call));
}

void MainThread::RunPosted() {
    std::vector<std::function<void()>> calls;
    {
        Posted& posted = ThePosted();
        std::lock_guard lock(posted.mutex);
        // Swapping under the lock and running after it lets a call post again without deadlock;
        // that new call waits for the next RunPosted.
        calls.swap(posted.calls);
    }
    for (auto& call : calls) detail::RunContained(call);
}

Task<void> NextFrame() { co_await FrameAwaiter{}; }

Task<void> Delay(int milliseconds, bool unscaled) {
    // The cast comes before the division to keep fractions: 250 ms gives 0.25 s, not 0.
    co_await DelayAwaiter{static_cast<float>(milliseconds) / 1000.0f, unscaled};
}

// The tasks already run, so awaiting them in turn takes no longer than the slowest. Catching
// inside the loop makes a failure wait for the rest; an empty list completes at once.
Task<void> WhenAll(std::vector<Task<void>> tasks) {
    std::exception_ptr firstError;
    for (auto& task : tasks) {
        try {
            co_await task;
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
}

}  // namespace platform
