#include "shell/analytics/AnalyticsAgent.h"

#include "platform/core/Settings.h"

namespace game {

void AnalyticsAgent::Startup() {
    appKey = platform::Settings::Get("ANALYTICS_APP_KEY");
    channelId = platform::Settings::Get("ANALYTICS_CHANNEL_ID");
    sdk->Start(appKey, channelId);
    valid = true;
}

void AnalyticsAgent::Event(const std::string& eventId) {
    if (valid) sdk->Event(eventId, std::nullopt);
}

void AnalyticsAgent::Event(const std::string& eventId, const std::string& label) {
    if (valid) sdk->Event(eventId, label);
}

void AnalyticsAgent::PageBegin(const std::string& pageName) {
    if (valid) sdk->PageBegin(pageName);
}

void AnalyticsAgent::PageEnd(const std::string& pageName) {
    if (valid) sdk->PageEnd(pageName);
}

}  // namespace game
