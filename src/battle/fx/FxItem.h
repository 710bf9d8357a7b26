#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/TimerHandle.h"
#include "platform/core/Vector.h"
#include "platform/scene/Component.h"

namespace platform {
class ParticleSystem;
class SceneObject;
class Template;
}  // namespace platform

namespace game {

// One effect of a store: a template entry of its list, or a copy being played from the pool.
class FxItem : public std::enable_shared_from_this<FxItem> {
public:
    int id = 0;
    std::string name;
    std::shared_ptr<platform::Template> fxTemplate;
    platform::Weak<platform::SceneObject> slotTrans;
    bool autoDespawn = false;
    std::string audioName;
    std::function<void(FxItem&)> despawnCallback;
    platform::Weak<platform::SceneObject> fxInstance;
    int instanceId = 0;
    TimerHandle timer;

    // A new item with the template's settings; no callback, timer or particle look-ups.
    std::shared_ptr<FxItem> Clone() const;
    // Spawns the instance under `parent` at that local pose, restarts its particles, plays its
    // sound and, with auto-despawn, gives it back after its particle duration. Nothing when the
    // pool gives no instance.
    void Play(const platform::Vector3& position, const platform::Vector3& rotation, const platform::Vector3& scale,
              platform::SceneObject* parent);
    void Play(const platform::Vector3& position, platform::SceneObject* parent);
    void Play(platform::SceneObject* parent, bool zeroPosition = false);
    void Stop();
    void Cleanup();

private:
    void Despawn();
    // The instance's own particle system, else those below it, held from the last play of the same
    // instance: the pool may hand out another instance of the template than the last time.
    const std::vector<platform::Weak<platform::ParticleSystem>>& ParticleSystems(platform::SceneObject& instance);

    std::vector<platform::Weak<platform::ParticleSystem>> particles_;
    platform::Weak<platform::SceneObject> particlesOf_;
};
using FxItemPtr = std::shared_ptr<FxItem>;

}  // namespace game
