#pragma once
#include <memory>
#include <string>

#include "shell/analytics/AnalyticsSdk.h"

namespace game {

// The analytics facade: starts the SDK once and forwards events only after that; earlier events
// are dropped silently.
//
// Settings: ANALYTICS_APP_KEY (the SDK's application key) and ANALYTICS_CHANNEL_ID.
class AnalyticsAgent {
public:
    static void Startup();
    static bool CheckValid() { return Current().valid; }
    static void Event(const std::string& eventId);
    static void Event(const std::string& eventId, const std::string& label);
    static void PageBegin(const std::string& pageName);
    static void PageEnd(const std::string& pageName);

    // The agent's state for the run, an entry of the service registry made on first use.
    struct State {
        bool valid = false;
        std::string appKey;
        std::string channelId;
        // The SDK the agent talks to; tests put a recording one in its place.
        std::shared_ptr<AnalyticsSdk> sdk = std::make_shared<AnalyticsFileSdk>();
    };
    static State& Current();
};

}  // namespace game
