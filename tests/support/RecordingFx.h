#pragma once
#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "combat/ports/CombatFloatTips.h"
#include "combat/ports/FxStore.h"
#include "platform/scene/Component.h"

namespace game::test {

// An effect store that plays nothing and records every call; every effect id has a template. Each
// instance is an object under its slot, at its local position. A stopped instance's object is
// hidden and waits to be played again by the next instance of its effect id, as the game's stores
// reuse their effects, so a long fight keeps only as many objects as it ever had playing at once.
class RecordingFxStore : public FxStore {
public:
    struct Instance {
        int fxId;
        platform::SceneObject* slot;
        int instanceId;
        platform::Vector3 localPosition;
        platform::Weak<platform::SceneObject> object;
        // Set once stopped (in the store's own list only).
        bool stopped = false;
    };
    std::vector<Instance> played;
    std::vector<int> stopped;

    int PlayFx(int fxId, platform::SceneObject* slot) override;
    int PlayFx(int fxId, const platform::Vector3& localPosition, platform::SceneObject* slot) override;
    platform::SceneObject* GetPlayingFx(int instanceId) override;
    void StopFx(platform::SceneObject* parent) override;
    void StopFx(int instanceId) override;

    // The effect ids playing under `slot`, oldest first.
    std::vector<int> PlayingOn(platform::SceneObject* slot) const;

private:
    platform::SceneObject* Recycled(int fxId, platform::SceneObject* slot);

    // The instance playing with that id, or the end; playing_ is in rising instance ids.
    std::vector<Instance>::iterator Playing(int instanceId);
    // Stops the instance in place, so that stopping costs no shift of the rest of the list.
    void Stop(Instance& instance);
    // The stopped instances leave the list once they are half of it.
    void DropStopped();

    std::vector<Instance> playing_;
    size_t stoppedInPlaying_ = 0;
    // The stopped objects of each effect id, longest stopped first.
    std::unordered_map<int, std::deque<platform::Weak<platform::SceneObject>>> idle_;
    int lastInstance_ = 0;
};

// Floating texts, recorded.
class RecordingFloatTips : public CombatFloatTips {
public:
    struct Tip {
        std::string text;
        platform::SceneObject* combatant = nullptr;
        std::optional<platform::Vector3> position;
        std::optional<Color> color;
        float yOffset = 0;
    };
    std::vector<Tip> tips;

    void SpawnAndShow(platform::SceneObject* combatant, const std::string& text) override;
    void SpawnAndShow(platform::SceneObject* combatant, const std::string& text, const Color& color,
                      float yOffset) override;
    void SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text) override;
    void SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text,
                      const Color& color) override;
    // Recorded as the unscaled one.
    void SpawnAndShow(const platform::Vector3& worldPosition, const std::string& text, const Color& color,
                      float scale) override;

    int Count(const std::string& text) const;
};

}  // namespace game::test
