#pragma once
#include "platform/core/Vector.h"

namespace platform {
class SceneObject;
}

namespace game {

// One effect store of the battle: templates by effect id and the instances playing. Id 0 stands
// for no effect.
class FxStore {
public:
    virtual ~FxStore() = default;
    // Plays an instance under `slot` (or the store's default slot) and returns its instance id,
    // counted from 1 per store; -1 (logged) when the store has no template of that id.
    virtual int PlayFx(int fxId, platform::SceneObject* slot) = 0;
    virtual int PlayFx(int fxId, const platform::Vector3& localPosition, platform::SceneObject* slot) = 0;
    // The playing instance's object, or nullptr.
    virtual platform::SceneObject* GetPlayingFx(int instanceId) = 0;
    // Stops every playing instance under that parent, newest first.
    virtual void StopFx(platform::SceneObject* parent) = 0;
    // Stops that instance; an id that is not playing does nothing.
    virtual void StopFx(int instanceId) = 0;
};

}  // namespace game
