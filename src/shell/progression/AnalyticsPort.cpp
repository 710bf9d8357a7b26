/*
 * Forwards progression's events unchanged to the static analytics agent, so progression depends on
 * its own interface alone.
 */
#include "shell/progression/AnalyticsPort.h"

#include "shell/analytics/AnalyticsAgent.h"

namespace game {

void AnalyticsPort::Event(const std::string& id) { AnalyticsAgent::Event(id); }

void AnalyticsPort::Event(const std::string& id, const std::string& label) { AnalyticsAgent::Event(id, label); }

}  // namespace game
