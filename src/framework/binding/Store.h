#pragma once
#include "platform/core/ServiceRegistry.h"

namespace game {

template <typename T = void>
class Store;

// The one holder of a state of class T.
template <typename T>
class Store {
public:
    T state{};
    int maxStateCacheNum = 20;
};

// The stores of all state classes: Store<>::CreateStore<T>() gives the one Store<T>, kept in the
// service registry, so its state goes with the run.
template <>
class Store<void> {
public:
    template <typename T>
    static Store<T>& CreateStore() {
        return platform::ServiceRegistry::FindOrMake<Store<T>>();
    }
};

}  // namespace game
