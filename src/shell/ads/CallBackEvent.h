#pragma once
#include <functional>
#include <string>

#include "shell/ads/AdType.h"

namespace game {

// The older layer's pending reward and its result relay. The outcomes of a closed video travel
// through the main-thread call queue; the failures known at once clear the reward at once.
class CallBackEvent {
public:
    // The pending reward, for the run.
    struct Pending {
        std::function<void()> videoCallBack;
        AdType adType = AdType::None;
    };
    static Pending& Current();

    static void SetVideoCallBack(std::function<void()> ac, AdType adType0);
    // On the main thread: the reward once, the second of the game clock noted, success marked.
    static void VideoActionInvoke();
    // On the main thread: the reward is dropped.
    static void VideoCloseNotComplete() { PostClear(); }
    static void VideoActionError() { PostClear(); }
    static void VideoActionError(AdType) { PostClear(); }
    static void ShowADVideoFailed(AdType) { clearVideoCallBack(); }
    static void StartShowCheckError(AdType) { clearVideoCallBack(); }
    static void clearVideoCallBack() { Current().videoCallBack = nullptr; }
    static void ShowMessage(const std::string&) {}

private:
    static void PostClear();
};

}  // namespace game
