#pragma once
#include <string>

#include "framework/core/Port.h"
#include "progression/ports/Analytics.h"
#include "progression/toasts/Toasts.h"

namespace game {

// A toast and an analytics event through their ports; skipped while a port is unconnected.
inline void ShowToast(const std::string& text) {
    if (auto* toasts = Port<Toasts>::Installed()) toasts->Show(text);
}

inline void SendEvent(const std::string& id, const std::string& label) {
    if (auto* analytics = Port<Analytics>::Installed()) analytics->Event(id, label);
}

}  // namespace game
