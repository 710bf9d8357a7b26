#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "platform/async/Task.h"

namespace platform {

// Scenes by name. A scene is a builder that creates its objects; loading one destroys every
// root object not kept across loads, then runs the builder. A load completes at the end of the
// frame after the request.
class SceneManager {
public:
    static void Register(std::string name, std::function<void()> builder);
    static bool Has(std::string_view name);
    static Task<void> LoadSceneAsync(std::string name);
    static const std::string& ActiveSceneName();

    static void CompletePendingLoad();  // called by the main loop
};

}  // namespace platform
