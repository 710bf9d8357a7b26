#include "platform/tween/Sequence.h"

#include <algorithm>
#include <stdexcept>

#include "platform/tween/TweenEngine.h"

namespace platform {

std::shared_ptr<Sequence> Sequence::Create() {
    struct Made final : Sequence {};  // reaches the protected constructor, so one allocation holds both
    std::shared_ptr<Sequence> sequence = std::make_shared<Made>();
    TweenEngine::Add(sequence);
    return sequence;
}

float Sequence::PlayLength(const Tween& tween) {
    return tween.loops_ == kInfiniteLoops ? tween.Duration(false) : tween.Duration(true);
}

void Sequence::Grow(float end) {
    if (end > Duration(false)) SetDuration(end);
}

void Sequence::Place(float at, const std::shared_ptr<Tween>& tween) {
    if (!tween) return;
    if (tween.get() == this || tween->parent_ || tween->started_ || tween->ended_)
        throw std::logic_error("a tween goes into one sequence, before it has started");
    if (tween->loops_ == kInfiniteLoops) tween->loops_ = 1;
    tween->parent_ = this;
    TweenEngine::Release();  // the sequence drives it now
    const float start = at + tween->Delay();
    lastPlaced_ = start;
    SetQuietUntil(0);
    Push({start, tween, nullptr, false});
    Grow(start + PlayLength(*tween));
}

void Sequence::Push(Entry entry) {
    inOrder_ = entries_.empty() || (inOrder_ && entry.start >= entries_.back().start);
    entries_.push_back(std::move(entry));
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    Place(Duration(false), tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(lastPlaced_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const std::shared_ptr<Tween>& tween) {
    Place(atPosition > 0 ? atPosition : 0, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Grow(Duration(false) + (seconds > 0 ? seconds : 0));
    lastPlaced_ = Duration(false);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seconds <= 0) return *this;
    for (Entry& entry : entries_) entry.start += seconds;
    lastPlaced_ += seconds;
    SetDuration(Duration(false) + seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    lastPlaced_ = Duration(false);
    Push({lastPlaced_, nullptr, std::move(callback), false});
    return *this;
}

Sequence& Sequence::InsertCallback(float atPosition, Callback callback) {
    const float at = atPosition > 0 ? atPosition : 0;
    Push({at, nullptr, std::move(callback), false});
    Grow(at);
    SetQuietUntil(0);
    return *this;
}

void Sequence::Startup() {
    // Entries play in time order, so a later tween of the same value reads where an earlier one ended.
    // A line built in order (the usual case) is left as it is, without the sort's buffer.
    const auto earlier = [](const Entry& a, const Entry& b) { return a.start < b.start; };
    if (!std::is_sorted(entries_.begin(), entries_.end(), earlier))
        std::stable_sort(entries_.begin(), entries_.end(), earlier);
    inOrder_ = true;
}

// Also notes, for the first loop, the time of the next entry to start or go on (the end at most).
// An entry placed during the render waits for the next one.
bool Sequence::Render(float time, int loop) {
    float next = Duration(false);
    const size_t count = entries_.size();
    while (firstLive_ < count && entries_[firstLive_].done) ++firstLive_;
    for (size_t i = firstLive_; i < count; ++i) {
        Entry& entry = entries_[i];
        if (entry.done) continue;
        if (time < entry.start) {
            next = std::min(next, entry.start);
            if (inOrder_) break;  // every later entry starts later still
            continue;
        }
        if (!IsActive()) return true;
        if (!entry.tween) {
            entry.done = true;
            Fire(entry.callback);
            continue;
        }
        const float length = PlayLength(*entry.tween);
        entry.tween->Goto(std::min(time - entry.start, length));
        Entry& played = entries_[i];
        played.done = played.tween->ended_;
        if (!played.done) next = std::min(next, played.start);
    }
    SetQuietUntil(loop == 0 ? next : 0);
    return true;
}

void Sequence::Clear() {
    entries_.clear();
    lastPlaced_ = 0;
    inOrder_ = true;
    firstLive_ = 0;
    SetDuration(0);
}

void Sequence::Reset(Tween& tween) {
    tween.complete_ = tween.ended_ = false;
    tween.completedLoops_ = 0;
    tween.loopTime_ = tween.quietUntil_ = 0;
    tween.Rewind();
}

void Sequence::Rewind() {
    firstLive_ = 0;
    for (Entry& entry : entries_) {
        entry.done = false;
        if (entry.tween) Reset(*entry.tween);
    }
}

}  // namespace platform
