#pragma once
#include <functional>

namespace platform {

// The stand-in SDKs' own thread: jobs run there one after another, in submission order, so
// every SDK callback arrives off the main thread as a real SDK's would.
class SdkWorker {
public:
    static void Submit(std::function<void()> job);
    // Blocks until every submitted job has run (jobs submitted meanwhile included). For tests and
    // scripted runs that must see an outcome before stepping the next frame.
    static void WaitIdle();
};

}  // namespace platform
