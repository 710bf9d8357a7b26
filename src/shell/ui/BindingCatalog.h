#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// Every screen template with an element table, by its resource path ("Prefabs/UI/Components/Toast"),
// so the data check can test each template of the data folder against its table.
class BindingCatalog {
public:
    using Check = std::function<std::vector<ElementBinding>(const platform::SceneObject& root)>;

    static bool Register(std::string templatePath, Check check) {
        Entries()[std::move(templatePath)] = std::move(check);
        return true;
    }
    static const std::map<std::string, Check>& All() { return Entries(); }

private:
    static std::map<std::string, Check>& Entries() {
        static std::map<std::string, Check> entries;
        return entries;
    }
};

}  // namespace game
