#include "platform/core/ServiceRegistry.h"

#include <algorithm>

namespace platform {
namespace {

// Dropping entries that make each other again forever is a programming error; this bounds it.
constexpr int MaxDropsPerReset = 100000;

std::vector<void (*)()>& BeingMade() {
    thread_local std::vector<void (*)()> keys;
    return keys;
}

}  // namespace

// The lock and the list are never destroyed: what is left at exit stays, as a process ends, instead
// of being dropped after the rooms it uses have gone.
std::recursive_mutex& ServiceRegistry::Lock() {
    static auto* lock = new std::recursive_mutex;
    return *lock;
}

std::vector<ServiceRegistry::Entry>& ServiceRegistry::Entries() {
    static auto* entries = new std::vector<Entry>;
    return *entries;
}

ServiceRegistry::MakingGuard::MakingGuard(Clear key) : key_(key) { BeingMade().push_back(key); }

ServiceRegistry::MakingGuard::~MakingGuard() {
    auto& keys = BeingMade();
    keys.erase(std::find(keys.begin(), keys.end(), key_));
}

bool ServiceRegistry::IsBeingMade(Clear key) {
    const auto& keys = BeingMade();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::shared_ptr<void> ServiceRegistry::Take(Clear key) {
    auto& entries = Entries();
    auto it = std::find_if(entries.begin(), entries.end(), [key](const Entry& e) { return e.clear == key; });
    if (it == entries.end()) return nullptr;
    it->clear();
    std::shared_ptr<void> object = std::move(it->object);
    entries.erase(it);
    return object;
}

void ServiceRegistry::Reset(Stage first, Stage last) {
    for (int drops = 0;; ++drops) {
        if (drops == MaxDropsPerReset) throw std::logic_error("services keep making each other while they are dropped");
        std::shared_ptr<void> dropped;
        {
            std::lock_guard lock(Lock());
            const Entry* next = nullptr;
            for (const Entry& entry : Entries())
                if (entry.stage >= first && entry.stage <= last && (!next || entry.stage <= next->stage)) next = &entry;
            if (!next) return;
            dropped = Take(next->clear);
        }
    }
}

std::vector<std::string> ServiceRegistry::InstalledNames() {
    std::lock_guard lock(Lock());
    std::vector<std::string> names;
    for (const Entry& entry : Entries())
        if (entry.installed) names.push_back(entry.name);
    return names;
}

void ResetServices() { ServiceRegistry::Reset(); }

}  // namespace platform
