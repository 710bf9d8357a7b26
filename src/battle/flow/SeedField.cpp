/*
 * Plants, tracks and bursts the seeds on the combat stage. GenerateSeedCore loads the template
 * once, spawns from the pool and gives each seed a callback that removes it from the list and
 * returns it to the pool. Bursting therefore changes the list, which is why the walks that can
 * burst seeds go over a copy. SetStage must come first, or nothing is planted.
 */
#include "battle/flow/SeedField.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "combat/ports/AnimationActionController.h"
#include "combat/seed/SeedCore.h"
#include "framework/assets/AssetManager.h"
#include "platform/assets/Template.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/SceneObject.h"

namespace game {

SeedField::~SeedField() { *alive_ = false; }

platform::Task<void> SeedField::GenerateSeedCore(AnimationActionController* caster, int seat,
                                                 platform::Vector3 seatPosition) {
    // Made before the await, since the caster may be gone when the load ends.
    platform::Weak<AnimationActionController> casterHandle(caster);
    if (!seedTemplate_) {
        auto alive = alive_;
        const int clearings = clearings_;
        auto loaded = co_await AssetManager::Instance().GetTemplate(SeedCorePath);
        if (!*alive || clearings != clearings_) co_return;  // the field went, or its battle ended
        // A failed load leaves seedTemplate_ empty, so the next planting tries again.
        if (!loaded || !loaded->GetComponent<SeedCore>())
            throw std::runtime_error(std::string("no seed template at ") + SeedCorePath);
        seedTemplate_ = loaded;
    }
    if (!stage_) co_return;
    const platform::Vector2 offset = platform::Random::InsideUnitCircle();
    // Each axis is pushed 0.5 further out, so a seed does not land on the seat: an offset of (0.2,
    // -0.3) becomes (0.7, -0.8). An offset of 0 goes to -0.5.
    const platform::Vector3 at{seatPosition.x + offset.x + (offset.x > 0 ? 0.5f : -0.5f), seatPosition.y,
                               seatPosition.z + offset.y + (offset.y > 0 ? 0.5f : -0.5f)};
    platform::SceneObject* object = platform::ObjectPool::Spawn(seedTemplate_, stage_);
    SeedCore* seed = object ? object->GetComponent<SeedCore>() : nullptr;
    if (!seed) throw std::runtime_error("the seed did not spawn");
    const platform::Vector3 origin = stage_->Position();
    // Subtracting the origin gives the local position for a stage that is neither rotated nor
    // scaled.
    object->localPosition = {at.x - origin.x, at.y - origin.y, at.z - origin.z};
    object->localEulerAngles = {};
    seed->Caster = casterHandle;
    seed->affectSeat = seat;
    // Must be set before StartTimer. The alive test comes first because a seed can outlast the
    // field that `this` points to.
    seed->DespawnCallback = [this, seed, alive = alive_] {
        if (!*alive) return;
        Remove(seed);
        platform::ObjectPool::Despawn(seed->gameObject());
    };
    seed->StartTimer();
    _seedCores.push_back(seed);
    // The sixth seed makes the oldest burst; its callback brings the list back to five.
    if (_seedCores.size() > SeedCoreMaxCount) _seedCores.front()->BlossomBomb(true);
    GAME_LOG("GenerateSeedCore seat: " + std::to_string(seat));
}

void SeedField::Remove(SeedCore* seed) { std::erase(_seedCores, seed); }

// A seed that bursts leaves the list during the walk; the walk goes over a copy and skips seeds
// that have left.
void SeedField::TryReactionWithSeedCore(const AttachmentDataPtr& triggerData, int seat) {
    const auto walk = _seedCores;
    for (SeedCore* seed : walk)
        if (std::ranges::find(_seedCores, seed) != _seedCores.end() && seed->affectSeat == seat)
            seed->Reaction(triggerData);
}

void SeedField::SetSeedCoresTimerStatus(bool pause) {
    // Walks the list itself, so SetTimerStatus must not make a seed leave.
    for (SeedCore* seed : _seedCores) seed->SetTimerStatus(pause);
}

void SeedField::CleanupAllSeedCores() {
    // Counted even when no seed stands, so that a planting still loading is dropped.
    ++clearings_;
    const auto walk = _seedCores;
    for (SeedCore* seed : walk)
        if (std::ranges::find(_seedCores, seed) != _seedCores.end()) seed->BlossomBomb(false);
    _seedCores.clear();
}

}  // namespace game
