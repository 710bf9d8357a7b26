#pragma once
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "platform/core/ServiceRegistry.h"

namespace game {

// A shared instance of T in the service registry, built on first access through T's non-public
// parameterless constructor, which T opens to this class (friend class TSingleton<T>). A class
// without such a constructor (none, one this class cannot reach, or a public one) fails the first
// access with std::logic_error "class must contain a private constructor". Threads that ask at once
// get one object.
template <typename T>
class TSingleton {
public:
    static T& Instance() {
        return platform::ServiceRegistry::FindOrMake<T>([] { return std::shared_ptr<T>(Construct()); });
    }

private:
    static T* Construct() {
        if constexpr (!std::is_default_constructible_v<T> && requires { new T(); })
            return new T();
        else
            throw std::logic_error("class must contain a private constructor");
    }
};

}  // namespace game
