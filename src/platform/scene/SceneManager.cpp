#include "platform/scene/SceneManager.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "platform/core/ServiceRegistry.h"
#include "platform/scene/SceneState.h"

namespace platform {
namespace {
struct PendingLoad {
    std::string name;
    std::shared_ptr<detail::TaskState<void>> state;
};
struct Loader {
    Loader() = default;
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;
    // A load still pending when the world goes never happens: its awaiters go on, as when a newer
    // load replaces it, instead of staying suspended for ever.
    ~Loader() {
        if (pending) pending->state->Complete();
    }

    std::map<std::string, std::function<void()>, std::less<>> builders;
    std::string active;
    std::optional<PendingLoad> pending;
};
Loader& L() { return WorldState<Loader>(); }
}  // namespace

void SceneManager::Register(std::string name, std::function<void()> builder) { L().builders[name] = std::move(builder); }

bool SceneManager::Has(std::string_view name) { return L().builders.find(name) != L().builders.end(); }

const std::string& SceneManager::ActiveSceneName() { return L().active; }

Task<void> SceneManager::LoadSceneAsync(std::string name) {
    if (!Has(name))
        return Task<void>::FromError(std::make_exception_ptr(std::invalid_argument("Scene not found: " + name)));
    auto state = std::make_shared<detail::TaskState<void>>();
    if (L().pending) L().pending->state->Complete();  // a newer request replaces an older one
    L().pending = PendingLoad{std::move(name), state};
    return Task<void>(state);
}

void SceneManager::CompletePendingLoad() {
    if (!L().pending) return;
    auto load = std::move(*L().pending);
    L().pending.reset();
    for (auto& root : std::vector(detail::Scene().roots))
        if (!root->KeptAcrossLoads()) SceneObject::DestroyImmediate(root.get());
    L().active = load.name;
    try {
        L().builders[load.name]();
    } catch (...) {
        load.state->error = std::current_exception();
    }
    load.state->Complete();
}

}  // namespace platform
