#include "framework/components/ScreenAutoRotation.h"

#include "platform/input/Screen.h"
#include "platform/scene/ComponentRegistry.h"

namespace game {
namespace {
const bool registered = platform::ComponentRegistry::Register<ScreenAutoRotation>("ScreenAutoRotation");
}

void ScreenAutoRotation::Start() {
    using platform::Screen;
    Screen::orientation = platform::ScreenOrientation::AutoRotation;
    Screen::autorotateToLandscapeLeft = true;
    Screen::autorotateToLandscapeRight = true;
    Screen::autorotateToPortrait = false;
    Screen::autorotateToPortraitUpsideDown = false;
}

}  // namespace game
