#pragma once

namespace platform {

enum class ScreenOrientation : int { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

// The device's display: its size (what a resolution switch last set), full-screen flag and
// orientation rules. Headless, so nothing is drawn; tests set the size as the device would.
struct Screen {
    static inline int width = 1280;
    static inline int height = 720;
    static inline bool fullScreen = true;
    static inline int resolutionChanges = 0;  // switches made through SetResolution

    static inline ScreenOrientation orientation = ScreenOrientation::Portrait;
    static inline bool autorotateToPortrait = true;
    static inline bool autorotateToPortraitUpsideDown = true;
    static inline bool autorotateToLandscapeLeft = true;
    static inline bool autorotateToLandscapeRight = true;

    static void SetResolution(int newWidth, int newHeight, bool newFullScreen) {
        width = newWidth;
        height = newHeight;
        fullScreen = newFullScreen;
        ++resolutionChanges;
    }
    // Back to a landscape 1280 x 720 full-screen display that may rotate every way (tests).
    static void Reset() {
        width = 1280;
        height = 720;
        fullScreen = true;
        resolutionChanges = 0;
        orientation = ScreenOrientation::Portrait;
        autorotateToPortrait = autorotateToPortraitUpsideDown = true;
        autorotateToLandscapeLeft = autorotateToLandscapeRight = true;
    }
};

}  // namespace platform
