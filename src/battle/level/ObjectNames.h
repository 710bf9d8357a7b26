#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/JsonInput.h"

namespace platform {
class SceneObject;
}

namespace game {

// Scene objects that a level component's settings name: the names are read with the settings and
// looked up once the scene's objects exist (when the component starts).
class ObjectNames {
public:
    // A list of texts under `key`; none when the key is absent.
    static std::vector<std::string> Read(const nlohmann::json& settings, std::string_view key);
    // The first object of that name in the scene, hidden ones included; none for an empty name.
    static platform::SceneObject* Find(const std::string& name);
    // The objects found, in order; names that match no object are skipped.
    static std::vector<platform::SceneObject*> FindAll(const std::vector<std::string>& names);

    // An enumeration stored as its integer, from 0 to `last`.
    template <typename E>
    static E ReadEnum(const nlohmann::json& settings, std::string_view key, E fallback, E last) {
        return static_cast<E>(platform::JsonInput::Integer(settings, key, static_cast<int>(fallback), 0,
                                                           static_cast<int>(last)));
    }
};

}  // namespace game
