/*
 * Start turns on automatic rotation, then sets the flag of each of the four directions, so the
 * result does not depend on what they held before. Nothing here restores the earlier settings.
 */
#include "framework/components/ScreenAutoRotation.h"

#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
PLATFORM_COMPONENT_KIND(ScreenAutoRotation, "ScreenAutoRotation");
}

void ScreenAutoRotation::Start() {
    using platform::Screen;
    Screen::Current().orientation = platform::ScreenOrientation::AutoRotation;
    Screen::Current().autorotateToLandscapeLeft = true;
    Screen::Current().autorotateToLandscapeRight = true;
    Screen::Current().autorotateToPortrait = false;
    Screen::Current().autorotateToPortraitUpsideDown = false;
}

}  // namespace game
