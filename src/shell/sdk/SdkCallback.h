#pragma once
#include <functional>
#include <string>

namespace game {

// The pending reward of the offer now being shown, and the three outcomes of a view. Each
// outcome only queues its action on the main-thread call queue, so it may be called from any
// thread; the actions, and every read or write of the pending pair, run on the main thread.
class SdkCallback {
public:
    static void SetAdCallBack(std::string adType0, std::function<void()> callback);
    // Forgets the pending pair (main thread).
    static void Clear();

    // A valid view: the reward once, then the next video is preloaded and the music resumes.
    static void OnViewAdSuccess();
    // Closed before the end: a toast, no reward, the music resumes.
    static void OnViewAdFail();
    // The video failed to play: a toast, no reward, the music resumes.
    static void OnShowAdFail();

    // The pending pair, for the run.
    struct Pending {
        std::function<void()> viewCallBack;
        std::string adType;
    };
    static Pending& Current();

private:
    static void Failed(const char* toast);
};

}  // namespace game
