#pragma once
#include <memory>

#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/TypeName.h"

namespace game {

// Base of every manager: the one instance of T is an entry of the service registry, created on
// first access and dropped with the other services by ResetServices(). Creation is serialised;
// Init runs before the instance is stored, so an Init that reads its own class's Instance is a
// programming error, reported instead of deadlocking.
template <typename T>
class Singleton {
public:
    static T& Instance() {
        return platform::ServiceRegistry::FindOrMake<T>([] { return std::shared_ptr<T>(Create()); });
    }

    // Builds an object of T the way its constructor is meant to run: construct, then Init.
    // Building a second object while the instance exists is reported but allowed.
    static std::unique_ptr<T> Create() {
        auto object = std::unique_ptr<T>(new T());
        static_cast<Singleton&>(*object).Init();
        return object;
    }

    static bool HasInstance() { return platform::ServiceRegistry::Find<T>() != nullptr; }

    // Drops the instance so the next access builds a fresh one.
    static void ResetInstance() { platform::ServiceRegistry::Uninstall<T>(); }

    virtual ~Singleton() = default;

protected:
    Singleton() {
        if (HasInstance()) GAME_LOG_ERROR("Singleton Instance is not null, " + platform::TypeName<T>());
    }
    virtual void Init() {}
};

}  // namespace game
