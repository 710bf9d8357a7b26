/*
 * Passes analytics calls to the SDK held in a registry-wide state, with the valid flag as the gate
 * in front of each event and page call.
 */
#include "shell/analytics/AnalyticsAgent.h"

#include "platform/core/ServiceRegistry.h"
#include "platform/core/Settings.h"

namespace game {

AnalyticsAgent::State& AnalyticsAgent::Current() { return platform::ServiceRegistry::FindOrMake<State>(); }

void AnalyticsAgent::Startup() {
    State& state = Current();
    state.appKey = platform::Settings::Get("ANALYTICS_APP_KEY");
    state.channelId = platform::Settings::Get("ANALYTICS_CHANNEL_ID");
    state.sdk->Start(state.appKey, state.channelId);
    // Set last, so the gate opens only once Start has returned with the key and channel in place.
    state.valid = true;
}

void AnalyticsAgent::Event(const std::string& eventId) {
    // The empty optional tells the SDK there is no label, which differs from an empty label text.
    if (State& state = Current(); state.valid) state.sdk->Event(eventId, std::nullopt);
}

void AnalyticsAgent::Event(const std::string& eventId, const std::string& label) {
    if (State& state = Current(); state.valid) state.sdk->Event(eventId, label);
}

void AnalyticsAgent::PageBegin(const std::string& pageName) {
    if (State& state = Current(); state.valid) state.sdk->PageBegin(pageName);
}

void AnalyticsAgent::PageEnd(const std::string& pageName) {
    if (State& state = Current(); state.valid) state.sdk->PageEnd(pageName);
}

}  // namespace game
