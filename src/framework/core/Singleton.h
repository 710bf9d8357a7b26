#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/TypeName.h"

namespace game {

// Base of every manager: the one instance of T is created on first access and lives for the run.
// Creation runs under a class-wide lock; Init runs before the instance is stored, so an Init that
// reads its own class's Instance is a programming error, reported instead of deadlocking.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        if (T* existing = instance_.load(std::memory_order_acquire)) return *existing;
        if (creatingHere_) throw std::logic_error(platform::TypeName<T>() + "::Instance read from its own Init");
        std::lock_guard lock(syslock_);
        if (!instance_.load(std::memory_order_relaxed)) {
            creatingHere_ = true;
            struct Done {
                ~Done() { creatingHere_ = false; }
            } done;
            instance_.store(Create().release(), std::memory_order_release);
        }
        return *instance_.load(std::memory_order_acquire);
    }

    // Builds an object of T the way its constructor is meant to run: construct, then Init.
    // Building a second object while the instance exists is reported but allowed.
    static std::unique_ptr<T> Create() {
        auto object = std::unique_ptr<T>(new T());
        static_cast<Singleton&>(*object).Init();
        return object;
    }

    static bool HasInstance() { return instance_.load() != nullptr; }

    // Drops the instance so the next access builds a fresh one (test isolation only).
    static void ResetInstance() { delete instance_.exchange(nullptr); }

    virtual ~Singleton() = default;

protected:
    Singleton() {
        if (instance_.load()) GAME_LOG_ERROR("Singleton Instance is not null, " + platform::TypeName<T>());
    }
    virtual void Init() {}

private:
    static inline std::atomic<T*> instance_{nullptr};
    static inline std::mutex syslock_;
    // Set on the thread that is building the instance, while it builds it; each thread has its own.
    static inline thread_local bool creatingHere_ = false;
};

}  // namespace game
