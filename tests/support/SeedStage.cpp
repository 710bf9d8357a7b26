/*
 * Keeps the list of living seeds in planting order and recycles their scene objects. Planting
 * takes an inactive seed or makes one, wires its despawn callback to the list and starts its
 * timer. A seed leaves the list through that callback, so code that can burst seeds walks a copy.
 */
#include "support/SeedStage.h"

#include <algorithm>
#include <string>

#include "combat/seed/SeedCore.h"
#include "combat/ports/AnimationActionController.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/SceneObject.h"

namespace game::test {

platform::SceneObject* SeedStage::Stage() {
    if (!stage_) stage_ = platform::SceneObject::Create("CombatStage");
    return stage_;
}

// A seed that left is an inactive object under the stage, handed out again before a new one is made.
SeedCore* SeedStage::Spawn() {
    for (SeedCore* seed : Stage()->GetComponentsInChildren<SeedCore>(true)) {
        if (seed->gameObject()->ActiveSelf()) continue;
        seed->gameObject()->SetActive(true);
        return seed;
    }
    return platform::SceneObject::Create("SeedCore", Stage())->AddComponent<SeedCore>();
}

void SeedStage::Remove(SeedCore* seed) {
    std::erase(seeds_, seed);
}

void SeedStage::GenerateSeedCore(AnimationActionController* caster, int seat,
                                 const platform::Vector3& seatPosition) {
    SeedCore* seed = Spawn();
    platform::Vector2 offset = platform::Random::InsideUnitCircle();
    // Each horizontal offset is pushed outward by 0.5: 0.3 becomes 0.8, and exactly 0 becomes
    // -0.5. The height stays the seat's.
    seed->gameObject()->localPosition = {seatPosition.x + offset.x + (offset.x > 0 ? 0.5f : -0.5f),
                                         seatPosition.y,
                                         seatPosition.z + offset.y + (offset.y > 0 ? 0.5f : -0.5f)};
    seed->Caster = platform::Weak<AnimationActionController>(caster);
    seed->affectSeat = seat;
    // The callback holds a raw `this`, so the stage must outlive any seed that may still despawn.
    seed->DespawnCallback = [this, seed] { Remove(seed); };
    seed->StartTimer();
    seeds_.push_back(seed);
    // The new seed is already counted, so the sixth triggers this, and the front is the oldest
    // because seeds are appended.
    if (seeds_.size() > SeedCoreMaxCount) seeds_.front()->BlossomBomb(true);
    platform::Log("GenerateSeedCore seat: " + std::to_string(seat));
}

void SeedStage::TryReactionWithSeedCore(const AttachmentDataPtr& triggerData, int seat) {
    // Reactions can remove seeds from `seeds_`, which would invalidate a direct walk. The copy
    // keeps the iteration stable, and the lookup in the live list skips seeds that an earlier
    // reaction already removed.
    auto walk = seeds_;
    for (SeedCore* seed : walk)
        if (std::find(seeds_.begin(), seeds_.end(), seed) != seeds_.end() && seed->affectSeat == seat)
            seed->Reaction(triggerData);
}

void SeedStage::SetSeedCoresTimerStatus(bool pause) {
    for (SeedCore* seed : seeds_) seed->SetTimerStatus(pause);
}

void SeedStage::CleanupAllSeedCores() {
    auto walk = seeds_;
    for (SeedCore* seed : walk) seed->BlossomBomb(false);
    seeds_.clear();
}

}  // namespace game::test
