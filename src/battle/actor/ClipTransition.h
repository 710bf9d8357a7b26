#pragma once
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace game {

// An event of a clip transition: a callback at a normalised time of the clip.
struct ClipEvent {
    float normalizedTime = 0;
    std::function<void()> callback;
};

// How one clip is played: the clip, its own fade and speed, and its events, which belong to the
// transition and fire on every play of it. The end event fires once when a play reaches the end.
struct ClipTransition {
    std::string clip;
    float fadeDuration = 0.25f;
    float speed = 1;
    std::vector<ClipEvent> events;
    std::function<void()> endEvent;
};
using ClipTransitionPtr = std::shared_ptr<ClipTransition>;

// Fixed speed: the fade takes the given duration and a clip already playing goes on. From start:
// the clip restarts from its beginning even when it is playing already.
enum class FadeMode { FixedSpeed, FromStart };

// One play of a transition. It can be awaited: the wait ends when the clip reaches its end, or
// when the play is stopped (another clip played on the same store, or the store gone).
class ClipState {
public:
    explicit ClipState(ClipTransitionPtr transition);
    ClipState(const ClipState&) = delete;
    ClipState& operator=(const ClipState&) = delete;
    ~ClipState();

    const ClipTransitionPtr& Transition() const { return transition_; }
    float NormalizedTime() const { return normalizedTime_; }
    bool IsDone() const { return done_; }
    bool IsStopped() const { return stopped_; }
    // The end event of this play; starts as the transition's and may be replaced.
    std::function<void()> OnEnd;

    // Moves the play to `normalizedTime`, firing the events passed over and, at 1 for a clip that
    // does not loop, the end event; then the play is done.
    void AdvanceTo(float normalizedTime, bool loops);
    void Stop();

    // co_await ClipState::Until(state): resumes once the play is done.
    struct Awaiter {
        std::shared_ptr<ClipState> state;
        bool await_ready() const noexcept { return !state || state->done_; }
        void await_suspend(std::coroutine_handle<> waiting) { state->waiting_.push_back(waiting); }
        void await_resume() const noexcept {}
    };
    static Awaiter Until(std::shared_ptr<ClipState> state) { return {std::move(state)}; }

private:
    void Finish();

    ClipTransitionPtr transition_;
    float normalizedTime_ = 0;
    bool done_ = false;
    bool stopped_ = false;
    std::vector<std::coroutine_handle<>> waiting_;
};
using ClipStatePtr = std::shared_ptr<ClipState>;

}  // namespace game
