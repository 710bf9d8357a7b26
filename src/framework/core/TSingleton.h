#pragma once
#include <atomic>
#include <mutex>
#include <stdexcept>
#include <type_traits>

namespace game {

// A process-wide instance of T, built on first access through T's non-public parameterless
// constructor, which T opens to this class (friend class TSingleton<T>). A class without such a
// constructor (none, one this class cannot reach, or a public one) fails the first access with
// std::logic_error "class must contain a private constructor". Creation runs under a class-wide
// lock, so threads that ask at once get one object.
template <typename T>
class TSingleton {
public:
    static T& Instance() {
        if (T* existing = instance.load(std::memory_order_acquire)) return *existing;
        std::lock_guard lock(SyncRoot);
        if (!instance.load(std::memory_order_relaxed)) instance.store(Construct(), std::memory_order_release);
        return *instance.load(std::memory_order_acquire);
    }

private:
    static T* Construct() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); })
            return new T();
        else
            throw std::logic_error("class must contain a private constructor");
    }

    static inline std::mutex SyncRoot;
    static inline std::atomic<T*> instance{nullptr};
};

}  // namespace game
