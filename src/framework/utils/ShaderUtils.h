#pragma once
#include "platform/assets/Material.h"
#include "platform/scene/SceneObject.h"

namespace game {

// Hooks that screens, effects and models call after instantiating templates, so shaders could be
// re-bound on platforms that need it; there is nothing to fix here.
class ShaderUtils {
public:
    static void FixShader(platform::Material*) {}
    template <typename T>
    static void FixShaders(platform::SceneObject*) {}
    template <typename T>
    static void FixImageShaders(platform::SceneObject*) {}
    static void FixParticleShaders(platform::SceneObject*) {}
};

}  // namespace game
