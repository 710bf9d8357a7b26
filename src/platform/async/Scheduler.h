#pragma once
#include <coroutine>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/async/Task.h"

namespace platform {

// Continuations waiting for a frame or a delay, resumed by the main loop once per frame.
class Scheduler {
public:
    // Resumes what is due this frame: everything that waited for the next frame, and the delays
    // whose time (scaled or unscaled frame time) has run out.
    static void RunDue(float scaledDelta, float unscaledDelta);
    static void AtNextFrame(std::function<void()> resume);
    static void After(float seconds, bool unscaled, std::function<void()> resume);
    static size_t Pending();
    static void Clear();
};

// Thread-safe queue of calls for the main loop, emptied once per frame in arrival order.
class MainThread {
public:
    static void Post(std::function<void()> call);
    static void RunPosted();
};

// Awaitables: one frame, and a delay in milliseconds of scaled (default) or unscaled time.
Task<void> NextFrame();
Task<void> Delay(int milliseconds, bool unscaled = false);

// Starts nothing itself (tasks start when made); waits for all of them. The first failure in
// list order fails the whole once all are done.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <typename T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::exception_ptr firstError;
    std::vector<T> results;
    for (auto& task : tasks) {
        try {
            results.push_back(co_await task);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
    }
    if (firstError) std::rethrow_exception(firstError);
    co_return results;
}

// A task started once, by the first caller of Get, and shared by every caller after it.
template <typename T>
class SharedTask {
public:
    explicit SharedTask(std::function<Task<T>()> start) : start_(std::move(start)) {}
    Task<T> Get() {
        if (!task_.IsValid()) task_ = start_();
        return task_;
    }
    bool Started() const { return task_.IsValid(); }

private:
    std::function<Task<T>()> start_;
    Task<T> task_;
};

}  // namespace platform
