#pragma once
#include <atomic>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/TypeName.h"

namespace platform {

// The one home of the run's shared state: every service, manager and per-run table is an entry here,
// one per type, either installed (the application's implementations, a test's stand-ins) or made on
// first use. ResetServices() drops them all together; the application's shutdown and every test's
// tear-down call it, so nothing of one run or test reaches the next.
class ServiceRegistry {
public:
    // When an entry goes, relative to the others: Reset drops the earlier stages first, each
    // newest first. The threads that use the rest stop first; then the scene's objects are
    // destroyed while everything their OnDestroy may use is still there; then the rest of the
    // world (the frame's pending work and per-frame state, which ResetWorld also drops); then the
    // services.
    enum class Stage { Threads, Scene, World, Services };

    // The entry of type T, or nullptr.
    template <typename T>
    static T* Find() {
        return Slot<T>::object.load(std::memory_order_acquire);
    }

    // The entry of type T, made by `make` (a callable returning std::shared_ptr<T>) on first use.
    // Threads that ask at once get one object; a `make` that asks for its own type again is a
    // programming error, reported instead of deadlocking.
    template <typename T, typename Make>
    static T& FindOrMake(Make&& make, Stage stage = Stage::Services) {
        if (T* existing = Find<T>()) [[likely]] return *existing;
        return MakeFirst<T>(std::forward<Make>(make), stage);
    }

    template <typename T>
    static T& FindOrMake(Stage stage = Stage::Services) {
        return FindOrMake<T>([] { return std::make_shared<T>(); }, stage);
    }

    // Installs the entry of type T, in place of one there was.
    template <typename T>
    static void Install(std::shared_ptr<T> object) {
        Put<T>(std::move(object), true);
    }

    // The same for an entry a service sets up when it is made (its own part of the run), which
    // is not counted among the installed ones.
    template <typename T>
    static void Provide(std::shared_ptr<T> object) {
        Put<T>(std::move(object), false);
    }

    // Drops the entry of type T, if there is one.
    template <typename T>
    static void Uninstall() {
        std::shared_ptr<void> dropped;
        {
            std::lock_guard lock(Lock());
            dropped = Take(&Slot<T>::Clear);
        }
    }

    // Drops every entry of the stages from `first` to `last`, stage by stage, the newest first; an
    // entry a dropped one makes again while it goes is dropped too.
    static void Reset(Stage first = Stage::Threads, Stage last = Stage::Services);

    // The names of the entries installed explicitly (not made on first use), oldest first.
    static std::vector<std::string> InstalledNames();

private:
    using Clear = void (*)();

    // The first use, kept out of line so that every later one is a single read where it stands.
    template <typename T, typename Make>
    [[gnu::noinline]] static T& MakeFirst(Make&& make, Stage stage) {
        std::lock_guard lock(Lock());
        if (T* existing = Find<T>()) return *existing;
        if (IsBeingMade(&Slot<T>::Clear))
            throw std::logic_error(TypeName<T>() + "::Instance read from its own Init");
        std::shared_ptr<T> object;
        {
            MakingGuard making(&Slot<T>::Clear);
            object = make();
        }
        Store<T>(std::move(object), false, stage);
        return *Find<T>();
    }

    struct Entry {
        Clear clear;
        std::shared_ptr<void> object;
        std::string name;
        bool installed;
        Stage stage;
    };

    template <typename T>
    struct Slot {
        static inline std::atomic<T*> object{nullptr};
        static void Clear() { object.store(nullptr, std::memory_order_release); }
    };

    // Marks, on this thread, the type whose entry is being made.
    class MakingGuard {
    public:
        explicit MakingGuard(Clear key);
        ~MakingGuard();
        MakingGuard(const MakingGuard&) = delete;
        MakingGuard& operator=(const MakingGuard&) = delete;

    private:
        Clear key_;
    };

    template <typename T>
    static void Put(std::shared_ptr<T> object, bool installed) {
        std::lock_guard lock(Lock());
        Uninstall<T>();
        if (object) Store<T>(std::move(object), installed, Stage::Services);
    }

    template <typename T>
    static void Store(std::shared_ptr<T> object, bool installed, Stage stage) {
        T* raw = object.get();
        Entries().push_back({&Slot<T>::Clear, std::move(object), TypeName<T>(), installed, stage});
        Slot<T>::object.store(raw, std::memory_order_release);
    }

    static std::recursive_mutex& Lock();
    static std::vector<Entry>& Entries();
    static bool IsBeingMade(Clear key);
    // Takes the entry with this key out of the list and clears its slot; the caller drops it.
    static std::shared_ptr<void> Take(Clear key);
};

// A value of the run kept in the registry: one per key type, value-initialised on first use and
// dropped with every service. The key names the value (a tag type of its owner).
template <typename Key, typename T>
T& RunValue() {
    struct Held {
        T value{};
    };
    return ServiceRegistry::FindOrMake<Held>().value;
}

// A per-frame state of the world kept in the registry: one per type, value-initialised on first
// use, dropped by ResetWorld and with every service.
template <typename T>
T& WorldState() {
    return ServiceRegistry::FindOrMake<T>(ServiceRegistry::Stage::World);
}

// Drops every service, manager and per-run table (ServiceRegistry::Reset).
void ResetServices();

}  // namespace platform
