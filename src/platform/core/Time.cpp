#include "platform/core/Time.h"

namespace platform {
namespace {
struct FrameClock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    int64_t frames = 0;
};
FrameClock g_clock;
}  // namespace

float Time::DeltaTime() { return g_clock.delta; }
float Time::UnscaledDeltaTime() { return g_clock.unscaledDelta; }
float Time::TimeScale() { return g_clock.scale; }
void Time::SetTimeScale(float scale) { g_clock.scale = scale < 0 ? 0 : scale; }
double Time::TimeSinceStart() { return g_clock.time; }
double Time::UnscaledTimeSinceStart() { return g_clock.unscaledTime; }
int64_t Time::FrameCount() { return g_clock.frames; }

void Time::BeginFrame(float unscaledDelta) {
    g_clock.unscaledDelta = unscaledDelta;
    g_clock.delta = unscaledDelta * g_clock.scale;
    g_clock.time += g_clock.delta;
    g_clock.unscaledTime += unscaledDelta;
    ++g_clock.frames;
}

void Time::Reset() { g_clock = FrameClock{}; }

}  // namespace platform
