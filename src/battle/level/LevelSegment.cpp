#include "battle/level/LevelSegment.h"

#include <string>

#include "battle/level/DollyTrackController.h"
#include "battle/level/SceneQuery.h"
#include "platform/core/Log.h"

namespace game {

void LevelSegment::Awake() {
    dollyTrackController = FindInScene<DollyTrackController>();
    GAME_LOG("segment: " + std::to_string(0));
    listener_ = Messenger::AddListener(SegmentValueChanged, [](int value) { GAME_LOG("segment: " + std::to_string(value)); });
    listening_ = true;
}

void LevelSegment::OnDestroy() {
    if (listening_) Messenger::RemoveListener(SegmentValueChanged, listener_);
    listening_ = false;
}

void LevelSegment::Reset() { GAME_LOG("Reset: " + std::to_string(0)); }

int LevelSegment::WaypointsCount() const { return dollyTrackController ? dollyTrackController->TotalWaypointCount() : 0; }

}  // namespace game
