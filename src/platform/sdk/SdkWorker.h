#pragma once
#include <functional>

namespace platform {

// The stand-in SDKs' own thread: jobs run there one after another, in submission order, so
// every SDK callback arrives off the main thread as a real SDK's would. With the setting
// SDK_TIMING "frame" (the runner's scripted modes) the jobs run on the main thread instead, in
// submission order at the next frame, so an answer reaches the game at a fixed frame after its
// call whatever the machine's load, and no worker thread is started.
class SdkWorker {
public:
    static void Submit(std::function<void()> job);
    // Blocks until every submitted job has run (jobs submitted meanwhile included). For tests and
    // scripted runs that must see an outcome before stepping the next frame. Nothing to wait for
    // when the jobs run on frames.
    static void WaitIdle();
};

}  // namespace platform
