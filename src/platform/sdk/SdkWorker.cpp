/*
 * Runs submitted jobs one at a time, either on a single worker thread fed by a locked queue or as
 * posts to the main thread, as the timing setting says at each call. Both ways go through the same
 * wrapper, which logs a failing job. One condition variable wakes the thread for work or stopping,
 * the other wakes those waiting for it to go idle.
 */
#include "platform/sdk/SdkWorker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"

namespace platform {
namespace {

void RunOne(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        GAME_LOG_ERROR(std::string("SDK worker: ") + e.what());
    }
}

class Worker {
public:
    Worker() : thread_([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        // Jobs still queued run before the join returns, because Run leaves only once the queue is
        // empty.
        thread_.join();
    }

    void Submit(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_all();
    }

    void WaitIdle() {
        std::unique_lock lock(mutex_);
        // Must not be called from a job on this thread: busy_ stays true until that job returns,
        // so the wait would never end.
        idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping with nothing left
            auto job = std::move(jobs_.front());
            jobs_.pop_front();
            // Set under the same lock as the pop, so a waiter cannot see an empty queue and take a
            // running job for idle.
            busy_ = true;
            lock.unlock();
            RunOne(job);
            lock.lock();
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }


    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    // Declared last, so the mutex, queue and flags exist before the thread starts using them.
    std::thread thread_;
};

bool OnFrames() { return Settings::Get("SDK_TIMING", "thread") == "frame"; }

// Stopped before anything else goes, so no job runs against what is being dropped.
Worker& TheWorker() { return ServiceRegistry::FindOrMake<Worker>(ServiceRegistry::Stage::Threads); }

}  // namespace

void SdkWorker::Submit(std::function<void()> job) {
    if (OnFrames())
        MainThread::Post([job = std::move(job)] { RunOne(job); });
    else
        TheWorker().Submit(std::move(job));
}

void SdkWorker::WaitIdle() {
    if (!OnFrames()) TheWorker().WaitIdle();
}

}  // namespace platform
