#pragma once
#include "platform/scene/SceneObject.h"

namespace game {

// Base of the application component: it lives on the scene object "[App]", found or created on
// first access; a created one is kept across scene loads.
template <typename T>
class SceneSingleton {
public:
    static T& Instance() {
        if (T* existing = instance_.Get()) return *existing;
        platform::SceneObject* host = platform::SceneObject::FindByName("[App]");
        if (!host) {
            host = platform::SceneObject::Create("[App]");
            host->DontDestroyOnLoad();
        }
        T* component = host->GetOrAddComponent<T>();
        instance_ = platform::Weak<T>(component);
        return *component;
    }

    void MarkAsPermanent() {}

private:
    static inline platform::Weak<T> instance_;
};

}  // namespace game
