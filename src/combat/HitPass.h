#pragma once

namespace game {

// A pass of hits dealt in one go, such as a damage action's pass over its targets. A frame, or the
// part of it that runs the timers, never ends inside a pass, so what the hits of one pass start
// starts at one point of the frame. Passes nest; the outermost one names them all.
class HitPass {
public:
    HitPass() {
        if (depth_++ == 0) ++serial_;
    }
    ~HitPass() { --depth_; }
    HitPass(const HitPass&) = delete;
    HitPass& operator=(const HitPass&) = delete;

    // The outermost running pass, a number no earlier pass had; 0 outside any pass.
    static unsigned Current() { return depth_ ? serial_ : 0; }

private:
    static inline unsigned depth_ = 0;
    static inline unsigned serial_ = 0;
};

}  // namespace game
