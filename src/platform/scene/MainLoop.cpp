#include "platform/scene/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>

#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/core/Time.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneState.h"

namespace platform {
namespace {
std::atomic<bool> g_quit{false};

// The frame systems by order, each at a fixed address, and the walk of them a frame takes: the
// walk is a copy of the pointers, remade only after a system was added, so a system added while
// the systems run waits for the next frame and no frame copies or allocates anything.
struct FrameSystems {
    std::vector<std::unique_ptr<MainLoop::FrameSystem>> byOrder;
    std::vector<MainLoop::FrameSystem*> walk;
    bool changed = false;
    bool walking = false;
};

FrameSystems& Systems() { return WorldState<FrameSystems>(); }

void AdvanceSystems() {
    auto& systems = Systems();
    if (systems.changed && !systems.walking) {
        systems.walk.clear();
        for (auto& system : systems.byOrder) systems.walk.push_back(system.get());
        systems.changed = false;
    }
    const bool nested = std::exchange(systems.walking, true);
    const float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
    for (MainLoop::FrameSystem* system : systems.walk) {
        try {
            system->advance(scaled, unscaled);
        } catch (const std::exception& e) {
            GAME_LOG_ERROR(std::string("Frame system failed: ") + e.what());
        }
    }
    systems.walking = nested;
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

// Runs the hook of every active component of the list; a component leaves the list once it
// shows that its kind has no such hook.
void RunPhase(ComponentList& list, const char* phase, void (Component::*hook)(), bool Component::*has) {
    list.Walk(true, [&](Component& c) {
        Contained(phase, c, hook);
        return c.*has;
    });
}
}  // namespace

void MainLoop::Step(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    MainThread::RunPosted();
    auto& scene = detail::Scene();
    scene.starting.Walk(true, [](Component& c) {
        if (c.started_) return false;
        c.started_ = true;
        Contained("Start", c, &Component::Start);
        return false;
    });
    RunPhase(scene.updating, "Update", &Component::Update, &Component::updates_);
    Scheduler::RunDue(Time::DeltaTime(), Time::UnscaledDeltaTime());
    AdvanceSystems();
    RunPhase(scene.lateUpdating, "LateUpdate", &Component::LateUpdate, &Component::lateUpdates_);
    detail::ApplyPendingDestroys();
    SceneManager::CompletePendingLoad();
}

void MainLoop::AddSystem(FrameSystem system) {
    auto& systems = Systems();
    auto at = std::upper_bound(systems.byOrder.begin(), systems.byOrder.end(), system.order,
                               [](int order, const auto& s) { return order < s->order; });
    systems.byOrder.insert(at, std::make_unique<FrameSystem>(std::move(system)));
    systems.changed = true;
}

void MainLoop::Pause(bool paused) {
    detail::Scene().components.Walk(false, [paused](Component& c) {
        try {
            c.OnApplicationPause(paused);
        } catch (const std::exception& e) {
            GAME_LOG_ERROR(std::string("OnApplicationPause failed: ") + e.what());
        }
        return true;
    });
}

void MainLoop::Quit() {
    detail::Scene().components.Walk(false, [](Component& c) {
        Contained("OnApplicationQuit", c, &Component::OnApplicationQuit);
        return true;
    });
}

void MainLoop::RequestQuit() { g_quit = true; }
bool MainLoop::QuitRequested() { return g_quit; }

bool MainLoop::RunUntilDone(const Task<void>& task, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Step(delta);
    return task.IsDone();
}

void MainLoop::ResetWorld() {
    ServiceRegistry::Reset(ServiceRegistry::Stage::Scene, ServiceRegistry::Stage::World);
    g_quit = false;
}

}  // namespace platform
