/*
 * Fetches the fonts in turn: the combat font is requested only once NormalFont is set, and a
 * missing font throws, leaving any font already stored in place.
 */
#include "shell/fonts/FontManager.h"

#include <stdexcept>
#include <string>

#include "framework/assets/AssetManager.h"

namespace game {
namespace {
platform::Task<std::shared_ptr<platform::FontAsset>> LoadFont(std::string path) {
    auto font = co_await AssetManager::Instance().GetAsset<platform::FontAsset>(path);
    if (!font) throw std::runtime_error("font not found: " + path);
    co_return font;
}
}  // namespace

platform::Task<void> FontManager::LoadFonts() {
    NormalFont = co_await LoadFont(kNormalFontPath);
    CombatFont = co_await LoadFont(kCombatFontPath);
}

}  // namespace game
