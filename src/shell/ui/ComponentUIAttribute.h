#pragma once
#include <string>

namespace game {

// Names the template of a screen class: "Prefabs/UI/" + module + "/" + template name. Each module
// folder is one asset bundle. Every screen passes cache false and nothing reads it.
struct ComponentUIAttribute {
    static inline const std::string kRoot = "Prefabs/UI/";

    ComponentUIAttribute(std::string templateName, std::string module, bool cache)
        : templateName(std::move(templateName)), module(std::move(module)), cache(cache) {}
    ComponentUIAttribute(std::string templateName, bool cache) : ComponentUIAttribute(std::move(templateName), "", cache) {}

    std::string path() const { return kRoot + module + "/" + templateName; }

    std::string templateName;
    std::string module;
    bool cache;
};

// The attribute of exactly the class T (a subclass does not inherit it): a screen class declares
//   template <> inline const ComponentUIAttribute* kComponentUI<Toast> = &Toast::componentUI;
template <typename T>
inline const ComponentUIAttribute* kComponentUI = nullptr;

}  // namespace game
