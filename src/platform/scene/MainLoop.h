#pragma once
#include <cstdint>
#include <functional>

#include "platform/async/Task.h"

namespace platform {

// The one main loop. A frame runs, in this order:
//   1. frame time advances (scaled by the global time scale);
//   2. the main-thread call queue is emptied in arrival order;
//   3. Start of components that have not started;
//   4. Update of every active component (lower execution order first: the application object);
//   5. continuations that are due (next-frame waits and delays);
//   6. the frame systems in their order (tweens and delayed calls, then animation players);
//   7. LateUpdate of every active component;
//   8. deferred destroys, then a pending scene load completes.
// An exception escaping one component's step or one continuation is logged and the frame goes on.
class MainLoop {
public:
    // A facility that advances once per frame after the continuations (tweens, animation). Lower
    // order runs earlier. The facility adds itself when its state is made; both are part of the
    // world, so they go together when the world is reset.
    struct FrameSystem {
        int order = 0;
        std::function<void(float scaledDelta, float unscaledDelta)> advance;
    };
    static void AddSystem(FrameSystem system);

    static void Step(float unscaledDelta);
    static void Pause(bool paused);
    static void Quit();
    static bool QuitRequested();
    static void RequestQuit();

    // Steps frames of `delta` seconds until the task is done or `maxFrames` have run.
    static bool RunUntilDone(const Task<void>& task, int maxFrames = 10000, float delta = 1.0f / 60);
    template <typename T>
    static bool RunUntilDone(const Task<T>& task, int maxFrames = 10000, float delta = 1.0f / 60) {
        for (int i = 0; i < maxFrames && !task.IsDone(); ++i) Step(delta);
        return task.IsDone();
    }

    // Destroys every scene object, then drops the rest of the world: pending continuations, the
    // frame systems and their state, the scenes by name (ServiceRegistry::Stage::Scene and World;
    // ResetServices drops them too, with every service).
    static void ResetWorld();
};

}  // namespace platform
