/*
 * Keeps preference texts in a map in memory, held by the service registry and guarded by its own
 * mutex, which each call locks for its whole length.
 */
#include "platform/core/Preferences.h"

#include <map>
#include <mutex>

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
struct Stored {
    std::mutex mutex;
    // The transparent comparison lets a `string_view` be looked up without building a string.
    std::map<std::string, std::string, std::less<>> values;
};
Stored& Store() { return ServiceRegistry::FindOrMake<Stored>(); }
}  // namespace

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    Stored& stored = Store();
    std::lock_guard lock(stored.mutex);
    auto it = stored.values.find(key);
    // The copy is made before the lock is released; a stored empty text is returned, not the
    // fallback.
    return it == stored.values.end() ? std::string(fallback) : it->second;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Stored& stored = Store();
    std::lock_guard lock(stored.mutex);
    stored.values[std::string(key)] = std::string(value);
}

bool Preferences::HasKey(std::string_view key) {
    Stored& stored = Store();
    std::lock_guard lock(stored.mutex);
    return stored.values.contains(key);
}

void Preferences::DeleteAll() {
    Stored& stored = Store();
    std::lock_guard lock(stored.mutex);
    stored.values.clear();
}

}  // namespace platform
