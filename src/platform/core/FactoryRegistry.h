#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// Constructors of the subclasses of Base by class name, for classes that data names.
template <typename Base, typename... Args>
class FactoryRegistry {
public:
    using Factory = std::function<std::shared_ptr<Base>(Args...)>;

    static void Register(std::string name, Factory factory) { Factories()[std::move(name)] = std::move(factory); }
    template <typename T>
    static bool Register(std::string name) {
        Register(std::move(name), [](Args... args) { return std::make_shared<T>(args...); });
        return true;
    }
    // nullptr for a name nobody registered
    static std::shared_ptr<Base> Create(std::string_view name, Args... args) {
        auto it = Factories().find(name);
        return it == Factories().end() ? nullptr : it->second(args...);
    }
    static bool Has(std::string_view name) { return Factories().find(name) != Factories().end(); }

private:
    static std::map<std::string, Factory, std::less<>>& Factories() {
        static std::map<std::string, Factory, std::less<>> factories;
        return factories;
    }
};

}  // namespace platform
