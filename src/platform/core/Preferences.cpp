#include "platform/core/Preferences.h"

#include <map>
#include <mutex>

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
std::mutex g_mutex;
struct Stored {
    std::map<std::string, std::string, std::less<>> values;
};
std::map<std::string, std::string, std::less<>>& Store() { return ServiceRegistry::FindOrMake<Stored>().values; }
}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    std::lock_guard lock(g_mutex);
    auto it = Store().find(key);
    return it == Store().end() ? std::string(fallback) : it->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(g_mutex);
    Store()[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) {
    std::lock_guard lock(g_mutex);
    return Store().find(key) != Store().end();
}

void Preferences::DeleteAll() {
    std::lock_guard lock(g_mutex);
    Store().clear();
}

}  // namespace platform
