#pragma once
#include "platform/scene/SceneObject.h"

namespace game {

// Base of the application component: it lives on the scene object "[App]", found or created on
// access; a created one is kept across scene loads. The scene owns it, so nothing is cached here.
template <typename T>
class SceneSingleton {
public:
    static T& Instance() {
        platform::SceneObject* host = platform::SceneObject::FindByName("[App]");
        if (!host) {
            host = platform::SceneObject::Create("[App]");
            host->DontDestroyOnLoad();
        }
        return *host->GetOrAddComponent<T>();
    }

    // The component on "[App]", or nullptr while there is none (nothing is created).
    static T* Existing() {
        platform::SceneObject* host = platform::SceneObject::FindByName("[App]");
        return host ? host->GetComponent<T>() : nullptr;
    }

    void MarkAsPermanent() {}
};

}  // namespace game
