#include "shell/ui/ScreenKinds.h"

#include <map>

#include "platform/core/ServiceRegistry.h"

namespace game {
namespace {
// Provided by the application as it starts (and by tests), so the table goes with the run.
struct ProvidedKinds {
    std::map<std::string, ScreenKinds::Kind> kinds;
};
std::map<std::string, ScreenKinds::Kind>& Kinds() { return platform::ServiceRegistry::FindOrMake<ProvidedKinds>().kinds; }
}  // namespace

void ScreenKinds::Provide(const std::string& uiName, Kind kind) {
    auto [entry, added] = Kinds().try_emplace(uiName, kind);
    if (!added && (!kind.fallback || entry->second.fallback)) entry->second = std::move(kind);
}

const ScreenKinds::Kind* ScreenKinds::Find(const std::string& uiName) {
    auto found = Kinds().find(uiName);
    return found == Kinds().end() ? nullptr : &found->second;
}

}  // namespace game
