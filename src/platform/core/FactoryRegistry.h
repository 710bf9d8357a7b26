#pragma once
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/LinkedTable.h"

namespace platform {

// Constructors of the subclasses of Base by class name, for classes that data names. Made once from
// its list of kinds and never changed.
template <typename Base, typename... Args>
class FactoryRegistry {
public:
    using Factory = std::shared_ptr<Base> (*)(Args...);
    struct Kind {
        const char* name;
        Factory make;
        bool operator==(const Kind& other) const {
            return make == other.make && std::string_view(name) == other.name;
        }
    };

    template <typename T>
    static std::shared_ptr<Base> Make(Args... args) {
        return std::make_shared<T>(args...);
    }

    // One name given for two different classes is an error. Names are kept as given: literals.
    FactoryRegistry(std::initializer_list<Kind> kinds) : FactoryRegistry(Pointers(kinds)) {}
    explicit FactoryRegistry(std::span<const Kind* const> kinds) {
        auto byName = [](const Kind& kind) { return std::string_view(kind.name); };
        for (auto [name, kind] : IndexRows<std::string_view>(kinds, byName, "class name"))
            kinds_.emplace(name, kind->make);
    }

    // nullptr for a name no kind has
    std::shared_ptr<Base> Create(std::string_view name, Args... args) const {
        auto it = kinds_.find(name);
        return it == kinds_.end() ? nullptr : it->second(args...);
    }

private:
    static std::vector<const Kind*> Pointers(std::initializer_list<Kind> kinds) {
        std::vector<const Kind*> pointers;
        for (const Kind& kind : kinds) pointers.push_back(&kind);
        return pointers;
    }
    explicit FactoryRegistry(const std::vector<const Kind*>& kinds)
        : FactoryRegistry(std::span<const Kind* const>(kinds)) {}

    std::map<std::string_view, Factory, std::less<>> kinds_;
};

}  // namespace platform
