/*
 * Records effects and floating texts so that tests can inspect them. Playing an effect reuses an
 * idle object of the same id or creates one, and logs the instance in a permanent history and in a
 * working list. Stopping hides the object, queues it for reuse and marks the instance, which
 * leaves the working list in a later sweep.
 */
#include "support/RecordingFx.h"

#include <algorithm>
#include <string>

#include "platform/scene/SceneObject.h"

namespace game::test {

int RecordingFxStore::PlayFx(int fxId, platform::SceneObject* slot) {
    return PlayFx(fxId, {}, slot);
}

int RecordingFxStore::PlayFx(int fxId, const platform::Vector3& localPosition, platform::SceneObject* slot) {
    // Ids start at 1 and rise with each call, which keeps playing_ sorted.
    Instance instance{fxId, slot, ++lastInstance_, localPosition, nullptr};
    platform::SceneObject* object = Recycled(fxId, slot);
    if (!object) object = platform::SceneObject::Create("fx" + std::to_string(fxId), slot);
    object->localPosition = localPosition;
    instance.object = object->Handle();
    // The history holds a copy, so its stopped flag does not change later.
    played.push_back(instance);
    playing_.push_back(instance);
    return instance.instanceId;
}

// An idle object of that effect whose slot still stands, moved under `slot` and shown.
platform::SceneObject* RecordingFxStore::Recycled(int fxId, platform::SceneObject* slot) {
    auto found = idle_.find(fxId);
    if (found == idle_.end()) return nullptr;
    auto& objects = found->second;
    while (!objects.empty()) {
        platform::SceneObject* object = objects.front().Get();
        objects.pop_front();
        // The object was destroyed while idle, so its entry is dropped and the next is tried.
        if (!object) continue;
        object->SetParent(slot);
        object->SetActive(true);
        return object;
    }
    return nullptr;
}

std::vector<RecordingFxStore::Instance>::iterator RecordingFxStore::Playing(int instanceId) {
    // Binary search on the rising ids. An instance already stopped but not yet swept out counts as
    // not found.
    auto it = std::lower_bound(playing_.begin(), playing_.end(), instanceId,
                               [](const Instance& instance, int id) { return instance.instanceId < id; });
    return it != playing_.end() && it->instanceId == instanceId && !it->stopped ? it : playing_.end();
}

platform::SceneObject* RecordingFxStore::GetPlayingFx(int instanceId) {
    auto it = Playing(instanceId);
    return it == playing_.end() ? nullptr : it->object.Get();
}

void RecordingFxStore::StopFx(platform::SceneObject* parent) {
    // Goes from newest to oldest. Stop only marks entries, so the indices hold; the sweep must
    // wait until the loop is over.
    for (size_t i = playing_.size(); i-- > 0;)
        if (!playing_[i].stopped && playing_[i].slot == parent) Stop(playing_[i]);
    DropStopped();
}

void RecordingFxStore::StopFx(int instanceId) {
    auto it = Playing(instanceId);
    if (it == playing_.end()) return;
    Stop(*it);
    DropStopped();
}

void RecordingFxStore::Stop(Instance& instance) {
    stopped.push_back(instance.instanceId);
    // An object that no longer exists is not queued, but the stop is still recorded.
    if (auto* object = instance.object.Get()) {
        object->SetActive(false);
        idle_[instance.fxId].push_back(instance.object);
    }
    instance.stopped = true;
    ++stoppedInPlaying_;
}

void RecordingFxStore::DropStopped() {
    // Sweeps only when more than half are stopped: 2 of 4 stay, 3 of 5 are removed. The order of
    // the remaining instances is kept, as the binary search needs.
    if (stoppedInPlaying_ * 2 <= playing_.size()) return;
    std::erase_if(playing_, [](const Instance& instance) { return instance.stopped; });
    stoppedInPlaying_ = 0;
}

std::vector<int> RecordingFxStore::PlayingOn(platform::SceneObject* slot) const {
    std::vector<int> ids;
    for (const auto& instance : playing_)
        if (!instance.stopped && instance.slot == slot) ids.push_back(instance.fxId);
    return ids;
}

void RecordingFloatTips::SpawnAndShow(platform::SceneObject* combatant, const std::string& text) {
    tips.push_back({text, combatant, std::nullopt, std::nullopt, 0});
}

void RecordingFloatTips::SpawnAndShow(platform::SceneObject* combatant, const std::string& text,
                                      const Color& color, float yOffset) {
    tips.push_back({text, combatant, std::nullopt, color, yOffset});
}

void RecordingFloatTips::SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text) {
    tips.push_back({text, nullptr, worldPosition, std::nullopt, 0});
}

void RecordingFloatTips::SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text,
                                      const Color& color) {
    tips.push_back({text, nullptr, worldPosition, color, 0});
}

// The scale is dropped, so tests cannot tell this call from the one without it.
void RecordingFloatTips::SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text,
                                      const Color& color, float) {
    SpawnAndShow(worldPosition, text, color);
}

// Counts exact matches of the whole text, not parts of it.
int RecordingFloatTips::Count(const std::string& text) const {
    return static_cast<int>(
        std::count_if(tips.begin(), tips.end(), [&](const Tip& tip) { return tip.text == text; }));
}

}  // namespace game::test
