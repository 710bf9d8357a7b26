#pragma once
#include <vector>

#include "framework/events/Messenger.h"
#include "platform/scene/Component.h"

namespace game {

class DollyTrackController;

// A run of waypoints of the level track.
struct Segment {
    int startIndex = 0;
    int endIndex = 0;
};

// Lists the level's waypoint segments and logs the segment values the event bus carries under
// "SegmentValueChanged" (nothing in the game raises it).
class LevelSegment : public platform::Component {
public:
    static constexpr const char* SegmentValueChanged = "SegmentValueChanged";
    struct Segment {
        int startIndex = 0;
        int endIndex = 0;
    };

    DollyTrackController* dollyTrackController = nullptr;
    std::vector<Segment> segments;

    // Settings: "segments", a list of {"startIndex", "endIndex"}.
    void Configure(const nlohmann::json& settings) override;
    // Finds the scene's track and starts listening; the listener goes with the component.
    void Awake() override;
    void OnDestroy() override;
    // The editor's reset.
    void Reset();

    int WaypointsCount() const;
    // Checks nothing yet: segments are taken as authored.
    void ValidateSegment() const {}

private:
    Messenger::Listener listener_;
    bool listening_ = false;
};

}  // namespace game
