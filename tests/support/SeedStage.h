#pragma once
#include <vector>

#include "combat/gauge/AttachmentData.h"
#include "platform/core/Vector.h"

namespace platform {
class SceneObject;
}

namespace game {
class AnimationActionController;
class SeedCore;
}  // namespace game

namespace game::test {

// The battle's bloom seeds as the combat model's tests need them: the fight's seed list, seeds
// taken from a pool under a stage object near a seat, at most five alive, reacting with the gauges
// that land at their seat, paused with the fight and burst at the stage's clean-up.
class SeedStage {
public:
    static constexpr size_t SeedCoreMaxCount = 5;

    // The stage object the seeds stand on; made on first use.
    platform::SceneObject* Stage();
    // Plants a seed for `caster` near `seatPosition`, offset by a random point of the unit circle
    // and at least 0.5 along both axes; the oldest of six bursts with damage.
    void GenerateSeedCore(AnimationActionController* caster, int seat, const platform::Vector3& seatPosition);
    // Every seed at that seat reacts; a seed that bursts leaves the list without making the walk
    // skip another.
    void TryReactionWithSeedCore(const AttachmentDataPtr& triggerData, int seat);
    void SetSeedCoresTimerStatus(bool pause);
    // Every seed bursts without damage; the list is emptied.
    void CleanupAllSeedCores();

    const std::vector<SeedCore*>& Seeds() const { return seeds_; }

private:
    SeedCore* Spawn();
    void Remove(SeedCore* seed);

    platform::SceneObject* stage_ = nullptr;
    std::vector<SeedCore*> seeds_;
};

}  // namespace game::test
