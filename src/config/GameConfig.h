#pragma once
#include "platform/core/ServiceRegistry.h"

namespace game {

// Version, level cap, factors and the run's switches.
class GameConfig {
public:
    static constexpr const char* Version = "1.0.5";
    static constexpr int LvMax = 40;
    // Normal attacks may carry the attacker's enchanted element.
    static constexpr bool IsStartupAttackEnchanting = true;
    static constexpr int CurrentArchive = 0;
    static constexpr float DecomposeWorthOff = 0.5f;
    static constexpr bool ADRewardStartup = true;
    // Factor on monster attributes in the abyss and in hard stages.
    static constexpr float HardFactor = 1.5f;

    struct Switches {
        // Background music and sound effects; the settings load and save them.
        bool MusicStartup = true;
        bool AudioStartup = true;
        // Rewarded videos shown; when false every rewarded-video offer grants its reward at once.
        bool StartupAd = true;
    };
    // The switches of the run.
    static Switches& Current() { return platform::ServiceRegistry::FindOrMake<Switches>(); }
};

}  // namespace game
