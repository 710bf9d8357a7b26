#pragma once

namespace game::screens {

// Provides every screen class of the screens room under its screen name (ScreenKinds), replacing
// the hall's empty pages. The application calls it once before the start-up loading.
void ProvideScreens();

}  // namespace game::screens
