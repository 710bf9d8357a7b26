#pragma once
#include "platform/core/ServiceRegistry.h"

namespace game {

// A pass of hits dealt in one go, such as a damage action's pass over its targets. A frame, or the
// part of it that runs the timers, never ends inside a pass, so what the hits of one pass start
// starts at one point of the frame. Passes nest; the outermost one names them all.
class HitPass {
public:
    HitPass() {
        Passes& passes = World();
        if (passes.depth++ == 0) ++passes.serial;
    }
    ~HitPass() { --World().depth; }
    HitPass(const HitPass&) = delete;
    HitPass& operator=(const HitPass&) = delete;

    // The outermost running pass, a number no earlier pass of this world had; 0 outside any pass.
    static unsigned Current() {
        const Passes& passes = World();
        return passes.depth ? passes.serial : 0;
    }

private:
    struct Passes {
        unsigned depth = 0;
        unsigned serial = 0;
    };
    static Passes& World() { return platform::WorldState<Passes>(); }
};

}  // namespace game
