#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// A sequence of callbacks and pauses on scaled time, run by the timer service. Play runs the
// steps up to the first pause at once; a pause counts the scaled time of the frames after the one
// in which it began, as a tween library does. Kill stops the steps not yet run. The running pause
// keeps the sequence alive until it ends or is killed.
class TweenSequence : public std::enable_shared_from_this<TweenSequence> {
public:
    static std::shared_ptr<TweenSequence> Create() {
        return std::shared_ptr<TweenSequence>(new TweenSequence());
    }

    TweenSequence& AppendCallback(std::function<void()> callback);
    // A pause of 0 or less continues at once.
    TweenSequence& AppendInterval(float seconds);
    void Play();
    void Kill();
    // Between Play and the end of the last step, unless killed.
    bool IsActive() const { return playing_; }

private:
    struct Step {
        float interval = 0;
        std::function<void()> callback;
    };

    TweenSequence() = default;
    void RunFrom(size_t index);
    void Pause(size_t index);
    void StopTimer();

    std::vector<Step> steps_;
    bool playing_ = false;
    int timer_ = 0;
    int64_t pauseFrame_ = 0;
    float waited_ = 0;
};

}  // namespace game
