/*
 * Turns object names from settings into scene objects: Read extracts and checks the texts, and
 * Find and FindAll search the scene for them later.
 */
#include "battle/level/ObjectNames.h"

#include "platform/scene/SceneObject.h"

namespace game {

std::vector<std::string> ObjectNames::Read(const nlohmann::json& settings, std::string_view key) {
    auto found = settings.find(key);
    if (found == settings.end()) return {};
    std::vector<std::string> names;
    if (found->is_array())
        for (const auto& name : *found)
            if (name.is_string()) names.push_back(name.get<std::string>());
    // Entries that are not texts were left out above, so a shorter result reveals them: ["a", 3]
    // gives one name for two entries and throws.
    if (!found->is_array() || names.size() != found->size())
        throw platform::JsonFieldError("expected a list of object names").Within(key);
    return names;
}

platform::SceneObject* ObjectNames::Find(const std::string& name) {
    if (name.empty()) return nullptr;
    platform::SceneObject* found = nullptr;
    for (auto* root : platform::SceneObject::Roots())
        root->Walk(true, [&](const platform::SceneObject& object) {
            // The walk goes on after a match, so the test on found keeps the first one.
            if (!found && object.Name() == name) found = const_cast<platform::SceneObject*>(&object);
        });
    return found;
}

std::vector<platform::SceneObject*> ObjectNames::FindAll(const std::vector<std::string>& names) {
    std::vector<platform::SceneObject*> objects;
    for (const auto& name : names)
        if (auto* object = Find(name)) objects.push_back(object);
    return objects;
}

}  // namespace game
