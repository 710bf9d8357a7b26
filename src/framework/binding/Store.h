#pragma once
#include <memory>
#include <typeindex>
#include <unordered_map>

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

// The stores of all state classes: Store<>::CreateStore<T>() gives the one Store<T>.
template <>
class Store<void> {
public:
    template <typename T>
    static Store<T>& CreateStore() {
        auto& slot = StoreMap()[typeid(T)];
        if (!slot) slot = std::make_shared<Store<T>>();
        return *std::static_pointer_cast<Store<T>>(slot);
    }

private:
    static std::unordered_map<std::type_index, std::shared_ptr<void>>& StoreMap() {
        static std::unordered_map<std::type_index, std::shared_ptr<void>> stores;
        return stores;
    }
};

}  // namespace game
