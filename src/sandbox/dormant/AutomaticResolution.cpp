/*
 * Counts frames, turns them into rate samples in a ring of eight, and lowers the screen resolution
 * when a full ring averages below the standard. Init sets the start of the first interval, and
 * FPSUpdate does the rest frame by frame while counting is enabled. Once the resolution has been
 * lowered, flagSet ends the sampling, and SetEnabled then switches between the design and the
 * original size.
 */
#include "sandbox/dormant/AutomaticResolution.h"

#include <cmath>
#include <numeric>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/Screen.h"

namespace game {

using platform::Screen;

namespace {
float RealTime() { return static_cast<float>(platform::Time::UnscaledTimeSinceStart()); }
}  // namespace

void AutomaticResolution::Init() { f_LastInterval = RealTime(); }

void AutomaticResolution::SetEnabled(bool value) {
    // Restarting at slot 0 makes FPSUpdate rewrite all eight slots before it averages again.
    fpsIndex = 0;
    i_Frames = 0;
    countEnabled = value;
    if (!flagSet) return;
    if (value)
        Screen::SetResolution(designWidth, designHeight, true);
    else
        Screen::SetResolution(originalWidth, originalHeight, true);
}

void AutomaticResolution::FPSUpdate() {
    if (!countEnabled || flagSet) return;
    ++i_Frames;
    const float now = RealTime();
    if (now <= f_LastInterval + f_UpdateInterval) return;
    // Divides by the real elapsed time, not the nominal interval: 4 frames in 0.16 s give 25.
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
    fpsArray[fpsIndex] = f_Fps;
    if (fpsIndex == static_cast<int>(fpsArray.size()) - 1 && AverageFps() < static_cast<float>(standardFPS))
        SetResolution();
    fpsIndex = (fpsIndex + 1) % static_cast<int>(fpsArray.size());
}

float AutomaticResolution::AverageFps() const {
    return std::accumulate(fpsArray.begin(), fpsArray.end(), 0.0f) / static_cast<float>(fpsArray.size());
}

bool AutomaticResolution::IsStandFPS() const { return AverageFps() >= static_cast<float>(standardFPS); }

void AutomaticResolution::SetResolution() {
    if (originalWidth == 0 && originalHeight == 0) {
        originalWidth = Screen::Current().width;
        originalHeight = Screen::Current().height;
    }
    if (Screen::Current().width <= designWidth || Screen::Current().height <= designHeight) return;
    const float aspect = static_cast<float>(Screen::Current().width) / static_cast<float>(Screen::Current().height);
    // Keeps the aspect ratio: 1440 x 2560 gives 0.5625 * 1334 = 750.375, so a width of 750.
    const int w = static_cast<int>(std::nearbyint(aspect * static_cast<float>(designHeight)));
    GAME_LOG("SetResolution, w: " + std::to_string(w) + " h: " + std::to_string(designHeight));
    Screen::SetResolution(w, designHeight, true);
    flagSet = true;
    if (callback) callback();
}

}  // namespace game
