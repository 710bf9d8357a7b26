#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "shell/ads/AdType.h"

namespace game {

// The entry of the older rewarded-video layer, kept beside the rewarded-video agent that the game
// uses. A show request is ignored within 0.2 s of device time of the last accepted one.
class SDKManager {
public:
    static constexpr int64_t ClickSpacingTicks = 2'000'000;  // 100 ns ticks: 0.2 s

    // The one layer of the run, in the service registry.
    static SDKManager& Instance();

    bool isFlyDamageNumber = false;
    int64_t adVideoLoadTime = 0;
    int64_t adVideoClickTime = 0;

    void ShowADVideo(AdType advType, std::function<void()> callback);
    void ShowADVideoSuccess(AdType advType);
    // Floating damage numbers stay on unless the remote A/B setting says "B" (it is always empty).
    void EnterGame();
    void Init(const std::string& gameVersion);
    void LoadADVideo(AdType advType);
    void SetMusicActive(bool) {}
    void SetMusicActiveImpl(bool) {}
    void SDKOutGame() {}

    // The device clock in ticks of 100 ns.
    static int64_t NowTicks();
};

}  // namespace game
