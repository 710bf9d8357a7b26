#include "shell/ui/ScreenKinds.h"

#include <map>

namespace game {
namespace {
std::map<std::string, ScreenKinds::Kind>& Kinds() {
    static std::map<std::string, ScreenKinds::Kind> kinds;
    return kinds;
}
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
