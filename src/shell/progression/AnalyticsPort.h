#pragma once
#include "progression/ports/Analytics.h"

namespace game {

// Progression's analytics events, sent by the analytics agent (which drops them before it starts).
class AnalyticsPort : public Analytics {
public:
    void Event(const std::string& id) override;
    void Event(const std::string& id, const std::string& label) override;
};

}  // namespace game
