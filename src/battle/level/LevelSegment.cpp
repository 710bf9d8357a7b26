/*
 * Reads the level's waypoint segments from settings and reports the length of the scene's track.
 * Awake looks up the track that WaypointsCount later asks, and subscribes a logger that OnDestroy
 * takes off again.
 */
#include "battle/level/LevelSegment.h"

#include <nlohmann/json.hpp>
#include <string>

#include "battle/level/DollyTrackController.h"
#include "battle/level/SceneQuery.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"

namespace game {

void LevelSegment::Configure(const nlohmann::json& settings) {
    auto found = settings.find("segments");
    if (found == settings.end()) return;
    if (!found->is_array()) throw platform::JsonFieldError("expected a list").Within("segments");
    // Cleared after the type check, so an absent key or a value that is no list leaves the earlier
    // segments in place.
    segments.clear();
    for (size_t i = 0; i < found->size(); ++i) try {
            const auto& entry = (*found)[i];
            if (!entry.is_object()) throw platform::JsonFieldError("expected an object");
            segments.push_back({platform::JsonInput::Integer(entry, "startIndex", 0, 0, INT32_MAX),
                                platform::JsonInput::Integer(entry, "endIndex", 0, 0, INT32_MAX)});
        } catch (platform::JsonFieldError& e) {
            // The index goes on first and the list's key second, so the error names the entry that
            // failed.
            throw e.Within("[" + std::to_string(i) + "]").Within("segments");
        }
}

void LevelSegment::Awake() {
    dollyTrackController = FindInScene<DollyTrackController>();
    GAME_LOG("segment: " + std::to_string(0));
    listener_ = Messenger::AddListener(SegmentValueChanged, [](int value) { GAME_LOG("segment: " + std::to_string(value)); });
    listening_ = true;
}

void LevelSegment::OnDestroy() {
    // The flag keeps a component whose Awake did not run from removing a listener it never added.
    if (listening_) Messenger::RemoveListener(SegmentValueChanged, listener_);
    listening_ = false;
}

void LevelSegment::Reset() { GAME_LOG("Reset: " + std::to_string(0)); }

int LevelSegment::WaypointsCount() const { return dollyTrackController ? dollyTrackController->TotalWaypointCount() : 0; }

}  // namespace game
