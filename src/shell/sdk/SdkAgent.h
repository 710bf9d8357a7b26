#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/Singleton.h"
#include "framework/time/DateTime.h"

namespace game {

// The gate of every rewarded-video offer: the reward runs only after a valid view, at most once
// and on the main thread; with advertising off it runs at once. Show requests closer than
// `intervalTime` milliseconds of game time to the last accepted one are ignored.
//
// Settings: PLAYING_IN_EDITOR (false on a device): advertising is off in the editor.
class SdkAgent : public Singleton<SdkAgent> {
public:
    static bool IsPlayingInEditor();

    void ShowExpressRewardAd(const std::string& adType, std::function<void()> callback);
    // Preloads a video when advertising is on and none is loaded or loading.
    void LoadExpressRewardAd();
    void WarnUp() { LoadExpressRewardAd(); }
    void InitSdk();
    bool CheckAdStartup() const;

    DateTime adClickDateTime = DateTime::FromCivil(1, 1, 1);
    int64_t intervalTime = 200;

protected:
    void Init() override;

private:
    friend class Singleton<SdkAgent>;
    SdkAgent() = default;
};

}  // namespace game
