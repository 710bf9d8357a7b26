#include "platform/scene/MainLoop.h"

#include <algorithm>
#include <atomic>

#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneState.h"

namespace platform {
namespace {
std::atomic<bool> g_quit{false};

std::vector<MainLoop::FrameSystem>& Systems() {
    static std::vector<MainLoop::FrameSystem> systems;
    return systems;
}

void AdvanceSystems() {
    for (auto& system : std::vector(Systems())) {
        try {
            system.advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
        } catch (const std::exception& e) {
            GAME_LOG_ERROR(std::string("Frame system failed: ") + e.what());
        }
    }
}

void Contained(const char* phase, Component& component, void (Component::*hook)()) {
    try {
        (component.*hook)();
    } catch (const std::exception& e) {
        GAME_LOG_ERROR(std::string(phase) + " failed on " + component.gameObject()->Name() + ": " + e.what());
    } catch (...) {
        GAME_LOG_ERROR(std::string(phase) + " failed on " + component.gameObject()->Name());
    }
}

// The live components in execution order; expired entries are dropped from the registry.
std::vector<std::shared_ptr<Component>> LiveComponents() {
    auto& registry = detail::Scene().components;
    std::vector<std::shared_ptr<Component>> live;
    live.reserve(registry.size());
    size_t kept = 0;
    for (auto& weak : registry) {
        auto c = weak.lock();
        if (!c || c->IsDestroyed()) continue;
        registry[kept++] = weak;
        live.push_back(std::move(c));
    }
    registry.resize(kept);
    const auto earlier = [](const auto& a, const auto& b) { return a->ExecutionOrder() < b->ExecutionOrder(); };
    // Components mostly register in execution order already; only an out-of-order list is sorted.
    if (!std::is_sorted(live.begin(), live.end(), earlier)) std::stable_sort(live.begin(), live.end(), earlier);
    return live;
}

void RunPhase(const char* phase, void (Component::*hook)()) {
    for (auto& c : LiveComponents())
        if (c->IsActiveAndEnabled()) Contained(phase, *c, hook);
}
}  // namespace

void MainLoop::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    MainThread::RunPosted();
    for (auto& c : LiveComponents())
        if (c->IsActiveAndEnabled() && !c->started_) {
            c->started_ = true;
            Contained("Start", *c, &Component::Start);
        }
    RunPhase("Update", &Component::Update);
    Scheduler::RunDue(Time::DeltaTime(), Time::UnscaledDeltaTime());
    AdvanceSystems();
    RunPhase("LateUpdate", &Component::LateUpdate);
    detail::ApplyPendingDestroys();
    SceneManager::CompletePendingLoad();
}

void MainLoop::AddSystem(FrameSystem system) {
    auto& systems = Systems();
    auto at = std::upper_bound(systems.begin(), systems.end(), system.order,
                               [](int order, const FrameSystem& s) { return order < s.order; });
    systems.insert(at, std::move(system));
}

void MainLoop::Pause(bool paused) {
    for (auto& c : LiveComponents()) {
        try {
            c->OnApplicationPause(paused);
        } catch (const std::exception& e) {
            GAME_LOG_ERROR(std::string("OnApplicationPause failed: ") + e.what());
        }
    }
}

void MainLoop::Quit() {
    for (auto& c : LiveComponents()) Contained("OnApplicationQuit", *c, &Component::OnApplicationQuit);
}

void MainLoop::RequestQuit() { g_quit = true; }
bool MainLoop::QuitRequested() { return g_quit; }

bool MainLoop::RunUntilDone(const Task<void>& task, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Step(delta);
    return task.IsDone();
}

void MainLoop::ResetWorld() {
    for (auto& root : std::vector(detail::Scene().roots)) SceneObject::DestroyImmediate(root.get());
    detail::Scene().roots.clear();
    detail::Scene().components.clear();
    detail::Scene().pendingObjectDestroys.clear();
    detail::Scene().pendingComponentDestroys.clear();
    Scheduler::Clear();
    for (auto& system : Systems())
        if (system.reset) system.reset();
    SceneManager::Reset();
    g_quit = false;
}

}  // namespace platform
