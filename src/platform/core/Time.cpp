/*
 * Holds the frame clock as one registry entry, so ResetServices also takes it back to zero.
 * BeginFrame advances all the counters together, and the getters return what it last stored.
 */
#include "platform/core/Time.h"

#include "platform/core/ServiceRegistry.h"

namespace platform {
namespace {
struct FrameClock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    int64_t frames = 0;
};
FrameClock& Clock() { return ServiceRegistry::FindOrMake<FrameClock>(); }
}  // namespace

float Time::DeltaTime() { return Clock().delta; }
float Time::UnscaledDeltaTime() { return Clock().unscaledDelta; }
float Time::TimeScale() { return Clock().scale; }
// Negative scales become 0, so scaled time never runs backwards through the scale.
void Time::SetTimeScale(float scale) { Clock().scale = scale < 0 ? 0 : scale; }
double Time::TimeSinceStart() { return Clock().time; }
double Time::UnscaledTimeSinceStart() { return Clock().unscaledTime; }
int64_t Time::FrameCount() { return Clock().frames; }

void Time::BeginFrame(float unscaledDelta) {
    FrameClock& clock = Clock();
    clock.unscaledDelta = unscaledDelta;
    // The scale is read here, so a SetTimeScale during a frame first shows in the next one: 0.02 s
    // at scale 0.5 gives 0.01.
    clock.delta = unscaledDelta * clock.scale;
    clock.time += clock.delta;
    clock.unscaledTime += unscaledDelta;
    ++clock.frames;
}

void Time::Reset() { Clock() = FrameClock{}; }

}  // namespace platform
