#pragma once
#include <memory>
#include <vector>

#include "combat/gauge/AttachmentData.h"
#include "platform/async/Task.h"
#include "platform/core/Vector.h"

namespace platform {
class SceneObject;
class Template;
}  // namespace platform

namespace game {

class AnimationActionController;
class SeedCore;

// The bloom seeds standing on the combat stage: planted from the pooled seed template near a seat,
// at most five after a planting (the oldest of six bursts with damage), offered the gauges that
// land at their seat, and burst without damage at the battle's end. A pause holds the seeds that
// stand; a seed planted later starts its life at once. Every way a seed leaves runs its despawn
// callback, which takes it out of the list.
class SeedField {
public:
    static constexpr size_t SeedCoreMaxCount = 5;
    static constexpr const char* SeedCorePath = "Prefabs/Combat/Special/SeedCore.prefab";

    SeedField() = default;
    SeedField(const SeedField&) = delete;
    SeedField& operator=(const SeedField&) = delete;
    ~SeedField();

    // Plants one seed beside `seatPosition`; loads the template on first use. Fails (no seed) when
    // the template does not load.
    platform::Task<void> GenerateSeedCore(AnimationActionController* caster, int seat,
                                          platform::Vector3 seatPosition);
    void TryReactionWithSeedCore(const AttachmentDataPtr& triggerData, int seat);
    void SetSeedCoresTimerStatus(bool pause);
    void CleanupAllSeedCores();
    // The stage object the seeds stand on.
    void SetStage(platform::SceneObject* stage) { stage_ = stage; }
    const std::vector<SeedCore*>& SeedCores() const { return _seedCores; }

private:
    void Remove(SeedCore* seed);

    platform::SceneObject* stage_ = nullptr;
    std::shared_ptr<platform::Template> seedTemplate_;
    std::vector<SeedCore*> _seedCores;
    int clearings_ = 0;  // battle ends so far: a planting that awaited the template across one is dropped
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace game
