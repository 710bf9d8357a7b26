#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/LinkedTable.h"
#include "platform/scene/SceneObject.h"
#include "shell/ui/ElementBindings.h"

namespace game {

// Every screen template with an element table, by its resource path ("Prefabs/UI/Components/Toast"),
// so the data check can test each template of the data folder against its table. Each template is
// a row its screen's source file gives (GAME_CATALOG_TEMPLATE).
class BindingCatalog {
public:
    using Check = std::function<std::vector<ElementBinding>(const platform::SceneObject& root)>;
    // The path and the check are made when the catalog is first read, from the screen's constants.
    struct Template {
        std::string (*path)();
        Check (*check)();
    };

    static const std::map<std::string, Check>& All();
};

PLATFORM_TABLE(game_catalog_templates, BindingCatalog::Template)

}  // namespace game

// Catalogs the template at `path` with the check of its element table; at namespace scope.
#define GAME_CATALOG_TEMPLATE(path, ...)                          \
    PLATFORM_TABLE_ROW(                                           \
        game_catalog_templates, ::game::BindingCatalog::Template, \
        {+[] { return std::string(path); }, +[] { return ::game::BindingCatalog::Check(__VA_ARGS__); }})
