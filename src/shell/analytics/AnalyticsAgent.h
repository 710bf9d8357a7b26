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
    static bool CheckValid() { return valid; }
    static void Event(const std::string& eventId);
    static void Event(const std::string& eventId, const std::string& label);
    static void PageBegin(const std::string& pageName);
    static void PageEnd(const std::string& pageName);

    static inline bool valid = false;
    static inline std::string appKey;
    static inline std::string channelId;
    // The SDK the agent talks to; tests put a recording one in its place.
    static inline std::shared_ptr<AnalyticsSdk> sdk = std::make_shared<AnalyticsFileSdk>();
};

}  // namespace game
