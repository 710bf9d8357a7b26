#pragma once

namespace game {

// Version, level cap and the process-wide switches and factors.
class GameConfig {
public:
    static constexpr const char* Version = "1.0.5";
    static constexpr int LvMax = 40;
    // Normal attacks may carry the attacker's enchanted element.
    static inline bool IsStartupAttackEnchanting = true;
    static inline int CurrentArchive = 0;
    static inline float DecomposeWorthOff = 0.5f;
    static inline bool ADRewardStartup = true;
    // Background music and sound effects; the settings load and save them.
    static inline bool MusicStartup = true;
    static inline bool AudioStartup = true;
    // Factor on monster attributes in the abyss and in hard stages.
    static inline float HardFactor = 1.5f;
    // Rewarded videos shown; when false every rewarded-video offer grants its reward at once.
    static inline bool StartupAd = true;
};

}  // namespace game
