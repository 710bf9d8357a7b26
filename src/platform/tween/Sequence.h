#pragma once
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace platform {

// A tween made of other tweens, intervals and callbacks placed on one time line.
// - Append places a tween at the current end; Join at the place of the last placed entry, so it
//   runs together with it; Insert at a given time. A tween's own delay moves it later by that much,
//   and that moved place is what the next Join starts from: joining tweens with delays 0, d, 2d, ...
//   starts them at 0, d, 3d, 6d, ... (each one its delay after the one before).
// - AppendInterval lengthens the line; the next Join then starts at its end.
// - AppendCallback/InsertCallback run once each loop when the line reaches their time.
// Placed tweens follow the sequence's clock, time scale flag and pause; an endless tween placed in
// a sequence plays once. A sequence is built in the frame it is made, before it starts.
class Sequence : public Tween {
public:
    static std::shared_ptr<Sequence> Create();

    // An ended sequence that nobody else holds (CanRenew) made empty and playing again, as one just
    // created, so a caller that runs many short sequences keeps their storage.
    using Tween::Renew;

    // Each takes the tween itself too, so a chain of settings can be placed as it stands.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Append(Tween& tween) { return Append(tween.shared_from_this()); }
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Join(Tween& tween) { return Join(tween.shared_from_this()); }
    Sequence& Insert(float atPosition, const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float atPosition, Tween& tween) { return Insert(atPosition, tween.shared_from_this()); }
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float atPosition, Callback callback);

protected:
    Sequence() : Tween(0) {}
    void Startup() override;
    bool Render(float time, int loop) override;
    void Rewind() override;
    void Clear() override;

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<Tween> tween;  // none for a callback
        Callback callback;
        bool done = false;
    };
    void Place(float at, const std::shared_ptr<Tween>& tween);
    void Push(Entry entry);
    void Grow(float end);
    static float PlayLength(const Tween& tween);
    static void Reset(Tween& tween);

    std::vector<Entry> entries_;
    float lastPlaced_ = 0;
    // Whether the entries stand in time order (they do once started, unless one is placed later),
    // and the first that has not played in this loop: a render walks from there to the first
    // entry still to come.
    bool inOrder_ = true;
    size_t firstLive_ = 0;
};

}  // namespace platform
