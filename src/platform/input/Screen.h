#pragma once
#include "platform/core/ServiceRegistry.h"

namespace platform {

enum class ScreenOrientation : int { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device's display: its size (what a resolution switch last set), full-screen flag and
// orientation rules, kept for the run. Headless, so nothing is drawn; tests set the size as the
// device would. A run starts on a landscape 1280 x 720 full-screen display that may rotate every way.
struct Screen {
    int width = 1280;
    int height = 720;
    bool fullScreen = true;
    int resolutionChanges = 0;  // switches made through SetResolution

    ScreenOrientation orientation = ScreenOrientation::Portrait;
    bool autorotateToPortrait = true;
    bool autorotateToPortraitUpsideDown = true;
    bool autorotateToLandscapeLeft = true;
    bool autorotateToLandscapeRight = true;

    static Screen& Current() { return ServiceRegistry::FindOrMake<Screen>(); }

    static void SetResolution(int newWidth, int newHeight, bool newFullScreen) {
        Screen& screen = Current();
        screen.width = newWidth;
        screen.height = newHeight;
        screen.fullScreen = newFullScreen;
        ++screen.resolutionChanges;
    }
    // Back to the display a run starts on (tests).
    static void Reset() { Current() = Screen{}; }
};

}  // namespace platform
