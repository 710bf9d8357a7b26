#pragma once
#include <memory>

#include "framework/core/Singleton.h"
#include "platform/assets/ScriptableObject.h"
#include "platform/async/Task.h"
#include "platform/ui/Text.h"

namespace game {

// Loads the two display fonts once at start-up and keeps them loaded for the run.
class FontManager : public Singleton<FontManager> {
public:
    static constexpr const char* kNormalFontPath = "Fonts/Chinese7000SDF.asset";
    static constexpr const char* kCombatFontPath = "Fonts/CombatNumberSDF.asset";

    // The normal font, then the combat font; fails when either cannot be loaded.
    platform::Task<void> LoadFonts();

    // Hooks through which text labels could have their font shader fixed; nothing needs it.
    void AddOnPreRenderText_FixFontShader(platform::Text*) {}
    void RemoveOnPreRenderText_FixFontShader(platform::Text*) {}

    std::shared_ptr<platform::FontAsset> NormalFont;
    std::shared_ptr<platform::FontAsset> CombatFont;

private:
    friend class Singleton<FontManager>;
    FontManager() = default;
};

}  // namespace game
