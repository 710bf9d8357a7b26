#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/TempDataFolder.h"
#include "shell/analytics/AnalyticsSdk.h"

namespace shelltest {

// An analytics SDK that remembers the events it was given.
class RecordingAnalytics : public game::AnalyticsSdk {
public:
    void Start(const std::string&, const std::string&) override {}
    void Event(const std::string& eventId, const std::optional<std::string>& label) override {
        events.push_back(label ? eventId + ":" + *label : eventId);
    }
    void PageBegin(const std::string&) override {}
    void PageEnd(const std::string&) override {}
    std::vector<std::string> events;
};

// Boots the game the way the runner does, over the shipped data folder: the first scene holds the
// boot component and the main camera. The time server is a closed local port, so the network time
// falls back to the device clock at once.
class Boot {
public:
    Boot();
    ~Boot();
    Boot(const Boot&) = delete;
    Boot& operator=(const Boot&) = delete;

    // Loads the first scene and steps frames of `delta` until the story screen is showing; the
    // frames it took, or -1 when it was not reached within `maxFrames`.
    int RunToStoryScreen(float delta = 1.0f / 64, int maxFrames = 600);
    // Steps frames until the story screen's start-up loading has ended, so no load is cut off
    // halfway by the next world.
    static void Settle();

    testdata::TempDataFolder writable;
};

}  // namespace shelltest
