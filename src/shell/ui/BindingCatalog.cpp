/*
 * Builds the path-to-check map from the registered template rows on the first call and returns the
 * same map afterwards. Two rows with one path throw, so neither silently hides the other.
 */
#include "shell/ui/BindingCatalog.h"

#include <stdexcept>

namespace game {

const std::map<std::string, BindingCatalog::Check>& BindingCatalog::All() {
    static const std::map<std::string, Check> entries = [] {
        std::map<std::string, Check> made;
        for (const Template* entry : game_catalog_templates())
            if (!made.emplace(entry->path(), entry->check()).second)
                throw std::logic_error("template cataloged twice: " + entry->path());
        return made;
    }();
    return entries;
}

}  // namespace game
