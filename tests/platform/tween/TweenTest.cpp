/*
 * Plays tweens, delayed calls and sequences through MainLoop one frame at a time and compares
 * object fields, callback logs and frame numbers with values worked out by hand. The fixture
 * resets the global world around each test, and its frame helper advances the loop by a chosen
 * count and frame time. A tween is made and configured first, then stepped, because nothing plays
 * until a frame runs. Many expectations are exact to the frame, so the order in which tweens are
 * made and the number of frames stepped are part of what is tested.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {
// A power of two keeps sums of frame times exact: 16 frames are 0.25 s and 8 are 0.125 s. The
// tests can therefore name the very frame on which something ends.
constexpr float kFrame = 1.0f / 64;

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        MainLoop::ResetWorld();
    }
    void TearDown() override { MainLoop::ResetWorld(); }
    // The count is in frames, not seconds. A larger delta packs more time into each frame, as the
    // test with one long frame needs.
    static void Frames(int count, float delta = kFrame) {
        for (int i = 0; i < count; ++i) MainLoop::Step(delta);
    }
};

struct EaseCase {
    Ease ease;
    float t;
    float expected;
};

// Unset evaluates like OutQuad: 1 - (1 - 0.5)² = 0.75. The Back curves leave the 0 to 1 range, so
// callers can't assume a clamped share. Times 0 and 1 are compared exactly, without the tolerance,
// because a finished tween must land on its end value.
TEST(EaseCurveTest, CurvesMapTheirTimeShares) {
    const EaseCase cases[] = {
        {Ease::Linear, 0.25f, 0.25f},   {Ease::Unset, 0.5f, 0.75f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InQuad, 0.5f, 0.25f},    {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f}, {Ease::InSine, 0.5f, 0.29289f},   {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.5f, 0.5f},  {Ease::InQuart, 0.5f, 0.0625f},   {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBack, 0.5f, 1.08770f}, {Ease::InOutBack, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(EaseCurve::Evaluate(c.ease, c.t), c.expected, 1e-4f) << static_cast<int>(c.ease);
        EXPECT_EQ(EaseCurve::Evaluate(c.ease, 0), 0) << static_cast<int>(c.ease);
        EXPECT_EQ(EaseCurve::Evaluate(c.ease, 1), 1) << static_cast<int>(c.ease);
    }
}

// Starts a linear move of its object in its first Update.
struct Mover : Component {
    // Not owned: the counter belongs to the test and has to outlive the component, whose tween
    // callback writes through it.
    int* completed;
    explicit Mover(int* counter) : completed(counter) {}
    void Start() override {
        Tweens::LocalMoveY(gameObject(), 100, 0.5f)->SetEase(Ease::Linear).OnComplete([this] { ++*completed; });
    }
};

// The first frame runs Start, which makes the tween, and y stays 0. Sixteen frames later 0.25 s of
// 0.5 s have passed, so y is 50. After 31 frames it still runs, and the 32nd completes it and
// takes it out of the engine's count.
TEST_F(TweenTest, MoveStartsInTheFrameAfterItIsMadeAndEndsOnTime) {
    auto* object = SceneObject::Create("o");
    int completed = 0;
    object->AddComponent<Mover>(&completed);
    Frames(1);  // the frame it was made in does not count
    EXPECT_EQ(object->localPosition.y, 0);
    Frames(16);
    EXPECT_FLOAT_EQ(object->localPosition.y, 50);
    Frames(15);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(object->localPosition.y, 100);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenEngine::PlayingCount(), 0u);
}

// Half the time gives 1 - 0.5² = 0.75 of the way, so x is 75 where a linear move would show 50.
// This tween is made between frames, so the very next frame already counts.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    auto* object = SceneObject::Create("o");
    auto tween = Tweens::LocalMoveX(object, 100, 0.5f);
    Frames(16);
    EXPECT_FLOAT_EQ(object->localPosition.x, 75);
    EXPECT_EQ(tween->GetEase(), Ease::OutQuad);
}

// With the scale at 0, sixteen frames are 0.25 s of real time only, so just the two tweens marked
// as independent finish. At scale 2, eight frames give the other two the 0.25 s they still need.
TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensAndDelayedCallsOnly) {
    auto* object = SceneObject::Create("o");
    Tweens::LocalMoveX(object, 1, 0.25f)->SetEase(Ease::Linear);
    Tweens::LocalMoveY(object, 1, 0.25f)->SetEase(Ease::Linear).SetUpdate(true);
    std::vector<std::string> fired;
    Tweens::DelayedCall(0.25f, [&] { fired.push_back("scaled"); });
    Tweens::DelayedCall(0.25f, [&] { fired.push_back("real"); }, true);
    Time::SetTimeScale(0);
    Frames(16);
    EXPECT_EQ(object->localPosition.x, 0);
    EXPECT_FLOAT_EQ(object->localPosition.y, 1);
    EXPECT_EQ(fired, std::vector<std::string>{"real"});
    Time::SetTimeScale(2);
    Frames(8);
    EXPECT_FLOAT_EQ(object->localPosition.x, 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"real", "scaled"}));
}

// A delay of 0 does not run the callback inside the call that makes it; the run count stays 0
// until a frame is stepped. The 21 frames in total pass the killed call's 0.1 s, which proves that
// it is gone and not merely late.
TEST_F(TweenTest, KilledDelayedCallNeverRunsAndZeroDelayRunsNextFrame) {
    int runs = 0;
    auto killed = Tweens::DelayedCall(0.1f, [&] { runs += 10; });
    Tweens::DelayedCall(0, [&] { ++runs; });
    killed->Kill();
    EXPECT_EQ(runs, 0);
    Frames(1);
    EXPECT_EQ(runs, 1);
    Frames(20);
    EXPECT_EQ(runs, 1);
}

TEST_F(TweenTest, SequencePlacesAppendJoinIntervalAndCallbacks) {
    auto* a = SceneObject::Create("a");
    std::vector<std::string> log;
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::LocalMoveX(a, 1, 0.25f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("x"); }));
    seq->AppendInterval(0.125f);
    seq->AppendCallback([&] { log.push_back("cb"); });
    seq->Append(Tweens::LocalMoveY(a, 1, 0.25f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("y"); }));
    seq->Join(Tweens::LocalMoveZ(a, 1, 0.5f)->SetEase(Ease::Linear).OnComplete([&] { log.push_back("z"); }));
    seq->OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(seq->Duration(), 0.875f);
    EXPECT_EQ(TweenEngine::PlayingCount(), 1u);  // the placed tweens play through the sequence
    Frames(16);
    EXPECT_EQ(log, std::vector<std::string>{"x"});
    Frames(8);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb"}));
    EXPECT_EQ(a->localPosition.z, 0);
    Frames(16);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "y"}));
    // z has played 0.25 s of its 0.5 s here, while y, which started with it, is already done.
    EXPECT_FLOAT_EQ(a->localPosition.z, 0.5f);
    Frames(16);
    EXPECT_EQ(log, (std::vector<std::string>{"x", "cb", "y", "z", "done"}));
}

TEST_F(TweenTest, JoinedDelayedSequencesStartEachTheirDelayAfterThePreviousOne) {
    // An icon each: a short move, a pause, then a longer move with a scale joined to it.
    constexpr int kIcons = 5;
    constexpr float kStep = 1.0f / 64;
    auto outer = Tweens::Sequence();
    std::vector<int64_t> startFrames(kIcons, -1), endFrames(kIcons, -1);
    for (int i = 0; i < kIcons; ++i) {
        auto* icon = SceneObject::Create("icon" + std::to_string(i));
        auto inner = Tweens::Sequence();
        inner->Append(Tweens::LocalMove(icon, {1, 1, -100}, 0.125f));
        inner->AppendInterval(kStep);
        inner->Append(Tweens::LocalMoveX(icon, 5, 0.5f)->SetEase(Ease::InSine));
        inner->Join(Tweens::Scale(icon, 0.5f, 0.5f)->SetEase(Ease::InBack));
        // Shorter than the move it is joined to, so it does not lengthen the icon's sequence.
        inner->Join(Tweens::LocalRotate(icon, {0, 360, 0}, 0.25f, RotateMode::FastBeyond360)->SetEase(Ease::Linear));
        EXPECT_FLOAT_EQ(inner->Duration(false), 0.125f + kStep + 0.5f);
        // The delay has to be set before the sequence is joined to the outer one, since it decides
        // where the icon lands on that line.
        inner->SetDelay(static_cast<float>(i) * kStep);
        // The index is captured by value because the loop changes it. The vectors are captured by
        // reference, already at full size, so each callback only fills its own slot.
        inner->OnStart([&startFrames, i] { startFrames[i] = Time::FrameCount(); });
        inner->OnComplete([&endFrames, i] { endFrames[i] = Time::FrameCount(); });
        outer->Join(inner);
    }
    // Icon i starts at step × i (i + 1) / 2; the line lasts one icon plus the last icon's start.
    EXPECT_FLOAT_EQ(outer->Duration(false), 0.125f + kStep + 0.5f + kStep * 10);
    // The last icon starts at step 10 and ends 41 frames later, on frame 51, so 60 frames cover
    // the whole line.
    Frames(60);
    for (int i = 0; i < kIcons; ++i) {
        const int startStep = i * (i + 1) / 2;  // in frames of one step each
        // The starts are 0, 1, 3, 6 and 10. Icon 0 starts at time 0, but the earliest frame that
        // can report it is frame 1, hence the max.
        EXPECT_EQ(startFrames[i], std::max(1, startStep)) << i;
        // 41 frames are the 8 of the short move, 1 of the pause and 32 of the long move.
        EXPECT_EQ(endFrames[i], startStep + 41) << i;
    }
    EXPECT_TRUE(outer->IsComplete());
}

// Frames between a sequence's entries show nothing new, but each one counts: the callbacks of
// every loop, a nested sequence's among them, fire on their own frames, and every frame updates.
TEST_F(TweenTest, SequenceCallbacksFireOnTheirFramesInEveryLoopAndEveryFrameUpdates) {
    std::vector<int64_t> outerAt, innerAt;
    int updates = 0;
    auto inner = Tweens::Sequence();
    inner->AppendInterval(2 * kFrame).AppendCallback([&] { innerAt.push_back(Time::FrameCount()); });
    auto outer = Tweens::Sequence();
    outer->AppendInterval(3 * kFrame).AppendCallback([&] { outerAt.push_back(Time::FrameCount()); });
    // One loop lasts six frames: three of waiting, two of the inner sequence and one at the end.
    // The outer callback falls on frames 3 and 9, the inner one on 5 and 11.
    outer->Append(inner).AppendInterval(kFrame);
    outer->SetLoops(2).OnUpdate([&] { ++updates; });
    const int64_t made = Time::FrameCount();
    // Eight frames more than the two loops need, so the count of 12 updates also shows that
    // updates stop on completion.
    Frames(20);
    EXPECT_EQ(outerAt, (std::vector<int64_t>{made + 3, made + 9}));
    EXPECT_EQ(innerAt, (std::vector<int64_t>{made + 5, made + 11}));
    EXPECT_EQ(updates, 12);
    EXPECT_TRUE(outer->IsComplete());
}

// Within a frame tweens run in the order they were made, whether they played every frame or slept
// through a long wait; a tween made in a callback runs from the next frame, and one killed by an
// earlier tween's callback does not run.
TEST_F(TweenTest, TweensOfAFrameRunInTheOrderTheyWereMade) {
    std::vector<std::string> log;
    // Each note keeps its own copy of the text, while the log is shared by reference and must
    // outlive the frames.
    const auto note = [&log](std::string what) { return [&log, what] { log.push_back(what); }; };
    auto* object = SceneObject::Create("o");
    Tweens::DelayedCall(20 * kFrame, note("delayed call"));
    Tweens::LocalMoveX(object, 1, 20 * kFrame)->OnComplete(note("move"));
    Tweens::Sequence()->AppendInterval(20 * kFrame).AppendCallback(note("sequence"));
    // Declared ahead of the killer, whose callback refers to it, but filled only afterwards. That
    // makes the doomed call the later of the two, so on their shared frame the killer runs first
    // and can still stop it.
    std::shared_ptr<Tween> doomed;
    Tweens::DelayedCall(20 * kFrame, [&] {
        log.push_back("killer");
        doomed->Kill();
        Tweens::DelayedCall(0, note("made in a callback"));
    });
    doomed = Tweens::DelayedCall(20 * kFrame, note("killed"));
    // A wait of 19 frames and one frame of play end on frame 20 like the others, so this tween too
    // is ordered by when it was made.
    Tweens::Value(0, 1, kFrame, [](float) {})->SetDelay(19 * kFrame).OnComplete(note("after a delay"));
    Frames(19);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"delayed call", "move", "sequence", "killer", "after a delay"}));
    // The call made inside the killer's callback during frame 20 has no delay, yet its turn comes
    // on frame 21.
    Frames(1);
    EXPECT_EQ(log.back(), "made in a callback");
}

// A callback pauses or re-times tweens that sleep through a wait, one made before the tween whose
// callback it is (which has had its step of the frame) and one made after (which has not): each
// goes on from the time it had reached.
TEST_F(TweenTest, ATweenChangedWhileItSleepsGoesOnFromItsOwnTime) {
    std::vector<std::pair<std::string, int64_t>> fired;
    const auto note = [&fired](std::string what) {
        return [&fired, what] { fired.emplace_back(what, Time::FrameCount()); };
    };
    auto before = Tweens::Sequence();
    before->AppendInterval(40 * kFrame).AppendCallback(note("before"));
    auto delayed = Tweens::DelayedCall(0, note("delayed"));
    delayed->SetDelay(40 * kFrame);
    std::shared_ptr<Sequence> after;
    // Made between the two sequences on purpose: on frame 10 "before" has already been stepped and
    // "after" has not. Shortening the delay to 20 frames counts from the original start, so
    // "delayed" fires on frame 20 and not on frame 30.
    Tweens::DelayedCall(10 * kFrame, [&] {
        before->Pause();
        after->Pause();
        delayed->SetDelay(20 * kFrame);
    });
    after = Tweens::Sequence();
    after->AppendInterval(40 * kFrame).AppendCallback(note("after"));
    Frames(10);
    // "before" was paused after its tenth step, "after" ahead of its own, which leaves that one at
    // nine frames.
    EXPECT_EQ(before->Elapsed(), 10 * kFrame);
    EXPECT_EQ(after->Elapsed(), 9 * kFrame);
    Frames(5);
    before->Play();
    after->Play();
    // Play resumes after frame 15. "before" has 30 of its 40 frames left and fires on 45; "after"
    // has 31 left and fires on 46.
    Frames(40);
    const std::vector<std::pair<std::string, int64_t>> expected{{"delayed", 20}, {"before", 45}, {"after", 46}};
    EXPECT_EQ(fired, expected);
}

// A tween that sleeps through a long wait ends it on the frame a twin kept awake (an update
// callback makes it visited every frame) does: with frame times that do not add up exactly, past
// thousands of frames, on scaled time that stands still for a while and on real time.
TEST_F(TweenTest, ALongWaitEndsOnTheFrameItWouldEndVisitedEveryFrame) {
    struct Case {
        float delta;
        float wait;
    };
    for (const Case c : {Case{1.0f / 60, 100}, Case{0.1f, 0.3f}, Case{0.1f, 700}, Case{1.0f / 64, 80}}) {
        MainLoop::ResetWorld();
        // Slots 0 to 2 belong to the sleeping sequence, real-time call and scaled call, and slots
        // 3 to 5 to their twins in the same order. -1 marks a callback that never fired.
        std::vector<int64_t> fired(6, -1);
        const auto note = [&fired](size_t i) { return [&fired, i] { fired[i] = Time::FrameCount(); }; };
        for (const size_t first : {0, 3}) {
            auto sequence = Tweens::Sequence();
            sequence->AppendInterval(c.wait).AppendCallback(note(first));
            auto real = Tweens::DelayedCall(c.wait, note(first + 1), true);
            auto scaled = Tweens::DelayedCall(c.wait, note(first + 2));
            // Only the second group gets an update callback, the one difference between the twins.
            if (first > 0)
                for (Tween* tween : {static_cast<Tween*>(sequence.get()), real.get(), scaled.get()})
                    tween->OnUpdate([] {});
        }
        // The quotient is cut to a whole number and may fall short through rounding; the three
        // spare frames added to the last run make up for it.
        const int frames = static_cast<int>(c.wait / c.delta);
        Frames(frames / 2, c.delta);
        Time::SetTimeScale(0);
        Frames(7, c.delta);
        Time::SetTimeScale(1);
        Frames(frames - frames / 2 + 3, c.delta);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_NE(fired[i], -1) << i;
            EXPECT_EQ(fired[i], fired[i + 3]) << i << " after " << c.wait << " s of " << c.delta << " s frames";
        }
        // The pause begins before any wait has ended, and real time runs on through it. With 1/64
        // s frames and an 80 s wait, the real call fires on frame 5120 and the scaled one on 5127.
        EXPECT_EQ(fired[2] - fired[1], 7) << "scaled time stood still for 7 frames";
    }
}

// Entries play in time order however they were placed, also one placed while the line already
// plays (and sleeps until its next entry) at a time before the entries still to come.
TEST_F(TweenTest, SequenceEntriesPlayInTimeOrderHoweverPlaced) {
    std::vector<std::pair<std::string, int64_t>> fired;
    const auto note = [&fired](std::string what) {
        return [&fired, what] { fired.emplace_back(what, Time::FrameCount()); };
    };
    auto seq = Tweens::Sequence();
    // The later entry is placed first, so playing in order of insertion would fire "thirty" before
    // "twenty".
    seq->InsertCallback(30 * kFrame, note("thirty")).InsertCallback(20 * kFrame, note("twenty"));
    Frames(5);
    // Placed on frame 5, when the line is waiting for its entry at frame 20. It has to be woken
    // for the new one at frame 10.
    seq->InsertCallback(10 * kFrame, note("ten"));
    Frames(30);
    const std::vector<std::pair<std::string, int64_t>> expected{{"ten", 10}, {"twenty", 20}, {"thirty", 30}};
    EXPECT_EQ(fired, expected);
}

TEST_F(TweenTest, LaterTweenOfAValueStartsWhereTheEarlierOneEnded) {
    auto* object = SceneObject::Create("o");
    auto seq = Tweens::Sequence();
    seq->Append(Tweens::LocalMoveX(object, 10, 0.25f)->SetEase(Ease::Linear));
    // The second move reads its start when its turn comes, not when it is made. The frame ends
    // 0.125 s into its 0.25 s, so x is halfway from 10 to 20. A start of 0 read at creation would
    // give 10.
    seq->Append(Tweens::LocalMoveX(object, 20, 0.25f)->SetEase(Ease::Linear));
    Frames(1, 0.375f);  // one long frame runs past the first tween's end
    EXPECT_FLOAT_EQ(object->localPosition.x, 15);
}

TEST_F(TweenTest, LoopsRestartOrRunBackAndCountEveryLoop) {
    auto* object = SceneObject::Create("o");
    int steps = 0, completions = 0;
    // A loop takes 16 frames. With Yoyo x is 8 after the first, 4 halfway back and 0 after the
    // second. Each loop counts as a step, but completion comes once, at the end of the last.
    Tweens::LocalMoveX(object, 8, 0.25f)
        ->SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completions; });
    // Eight frames a loop with the default loop type, which jumps back to the start. After 36
    // frames four loops are done and the fifth is half played, so y is 0.5.
    auto endless = Tweens::LocalMoveY(object, 1, 0.125f);
    endless->SetEase(Ease::Linear).SetLoops(Tween::kInfiniteLoops);
    Frames(16);
    EXPECT_FLOAT_EQ(object->localPosition.x, 8);
    Frames(8);
    EXPECT_FLOAT_EQ(object->localPosition.x, 4);
    Frames(8);
    EXPECT_EQ(object->localPosition.x, 0);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(object->localPosition.y, 0);  // four whole loops, at the start of the fifth
    Frames(4);
    EXPECT_FLOAT_EQ(object->localPosition.y, 0.5f);
    EXPECT_EQ(endless->CompletedLoops(), 4);
    EXPECT_TRUE(endless->IsPlaying());
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletes) {
    auto* object = SceneObject::Create("o");
    auto* image = object->AddComponent<Image>();
    int completed = 0, ended = 0;
    auto stopped = Tweens::LocalMoveX(object, 10, 1);
    stopped->SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++ended; });
    auto finished = Tweens::LocalMoveY(object, 10, 1);
    finished->OnComplete([&] { ++completed; });
    auto fade = Tweens::Fade(image, 0, 1);
    Frames(32);
    // A plain kill at half time leaves x at 5 and runs only the kill callback. Passing true on the
    // next line takes y to its end and runs the completion callback, so each counter ends at 1.
    stopped->Kill();
    finished->Kill(true);
    EXPECT_FLOAT_EQ(object->localPosition.x, 5);
    EXPECT_FLOAT_EQ(object->localPosition.y, 10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(TweenEngine::IsTweening(object));  // the image's fade belongs to the object
    // The result is the number of tweens ended. Both moves are already gone, so the fade is the
    // one left.
    EXPECT_EQ(TweenEngine::Kill(object), 1);
    EXPECT_FALSE(fade->IsActive());
    // Long enough for the stopped move to have reached 10 if it were still playing.
    Frames(40);
    EXPECT_FLOAT_EQ(object->localPosition.x, 5);
}

TEST_F(TweenTest, TweenOfADestroyedObjectEndsSilently) {
    auto* object = SceneObject::Create("o");
    int completed = 0;
    auto tween = Tweens::LocalMoveX(object, 10, 0.25f);
    tween->OnComplete([&] { ++completed; });
    Frames(2);
    SceneObject::DestroyImmediate(object);
    // Two frames of sixteen were played before the object went, so twenty more pass the point
    // where completion would have been reported.
    Frames(20);
    EXPECT_FALSE(tween->IsActive());
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, PathsWalkTheirLengthEvenly) {
    auto* object = SceneObject::Create("o");
    // The path begins at the object's own position, the origin, and its legs are 3 and 1 units
    // long. Half the time covers 2 of the 4 units, still on the first leg; time shared equally
    // between the legs would put the object at x = 3.
    Tweens::LocalPath(object, {{3, 0, 0}, {3, 1, 0}}, 0.5f)->SetEase(Ease::Linear);
    Frames(16);
    EXPECT_FLOAT_EQ(object->localPosition.x, 2);  // half of the 4 units
    EXPECT_FLOAT_EQ(object->localPosition.y, 0);
    Frames(16);
    EXPECT_EQ(object->localPosition, (Vector3{3, 1, 0}));

    const TweenPath curve({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, PathType::CatmullRom, 10);
    EXPECT_NEAR(curve.Evaluate(0.5f).x, 1, 1e-4f);
    EXPECT_NEAR(curve.Evaluate(0.5f).y, 1, 1e-4f);  // the curve goes through its middle point
    // The two straight chords between the points measure √2 each, and a curve through the same
    // points must be longer.
    EXPECT_GT(curve.Length(), 2 * 1.41421f);
}

TEST_F(TweenTest, RotationsTurnTheShortWayUnlessAskedForFullTurns) {
    auto* a = SceneObject::Create("a");
    auto* b = SceneObject::Create("b");
    a->localEulerAngles = {0, 350, 0};
    // From 350 to 10 the short way is +20 degrees, so halfway is 360. The angle is not wrapped
    // back to 0. The other object is asked for a full turn, which the short way would reduce to no
    // movement at all.
    Tweens::LocalRotate(a, {0, 10, 0}, 0.25f)->SetEase(Ease::Linear);
    Tweens::LocalRotate(b, {0, 360, 0}, 0.25f, RotateMode::FastBeyond360)->SetEase(Ease::Linear);
    Frames(8);
    EXPECT_FLOAT_EQ(a->localEulerAngles.y, 360);
    EXPECT_FLOAT_EQ(b->localEulerAngles.y, 180);
}

TEST_F(TweenTest, UiValueTweens) {
    auto* root = SceneObject::Create("root");
    auto* slider = root->AddComponent<Slider>();
    auto* group = root->AddComponent<CanvasGroup>();
    auto* rect = root->AddComponent<RectTransform>();
    auto* text = SceneObject::Create("label", root)->AddComponent<Text>();
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float v) { values.push_back(v); });
    // On frame n the tween asks for n / 8, so the slider is full on frame 8. The eight later
    // frames ask for more but change nothing, which leaves exactly eight reported values, the last
    // of them 1.
    Tweens::Value(slider, 2, 0.25f)->SetEase(Ease::Linear);  // the bar shows at most full
    Tweens::Fade(group, 0, 0.25f)->SetEase(Ease::Linear);
    Tweens::AnchorPosX(rect, 100, 0.25f)->SetSnapping(true).SetEase(Ease::Linear);
    // Text grows by whole characters, not bytes. After 6 of 16 frames 1.5 of the 4 characters are
    // due and one is shown; after 8 frames there are two. Cutting by bytes would split the Chinese
    // characters.
    Tweens::Text(text, "你好ab", 0.25f)->SetEase(Ease::Linear);
    Frames(6);
    EXPECT_EQ(rect->anchoredPosition.x, 38);  // 37.5 snapped
    EXPECT_EQ(text->text, "你");
    Frames(2);
    EXPECT_EQ(text->text, "你好");
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
    Frames(8);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(text->text, "你好ab");
    EXPECT_EQ(group->alpha, 0);
    EXPECT_EQ(values.back(), 1);
    EXPECT_EQ(values.size(), 8u);  // no change once full
}

TEST_F(TweenTest, FailingCallbackIsLoggedAndOtherTweensGoOn) {
    LogCapture log;
    auto* object = SceneObject::Create("o");
    // Made before the move, so it throws earlier in the same frame. The exception must not leave
    // the step, or the move would never get its eight frames.
    Tweens::DelayedCall(0, [] { throw std::runtime_error("bad call"); });
    Tweens::LocalMoveX(object, 1, 0.125f);
    Frames(8);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "bad call"));
    EXPECT_FLOAT_EQ(object->localPosition.x, 1);
}

TEST_F(TweenTest, ATweenGoesIntoOneSequenceOnly) {
    auto tween = Tweens::Value(0, 1, 1, [](float) {});
    auto first = Tweens::Sequence();
    first->Append(tween);
    EXPECT_THROW(Tweens::Sequence()->Append(tween), std::logic_error);
}

// A sequence used once with every setting, then renewed: nothing of its first use is left, and it
// plays its new line from the frame after the renewal like a sequence just made.
TEST_F(TweenTest, RenewedSequenceCarriesNothingOverFromItsLastUse) {
    auto* object = SceneObject::Create("o");
    std::vector<std::string> log;
    auto seq = Tweens::Sequence();
    EXPECT_FALSE(seq->CanRenew()) << "still playing";
    seq->Append(Tweens::LocalMoveX(object, 1, 0.125f)->SetEase(Ease::Linear));
    seq->AppendCallback([&] { log.push_back("old"); });
    seq->SetDelay(0.0625f).SetLoops(2, LoopType::Yoyo).SetEase(Ease::InBack).SetUpdate(true).SetTarget(object);
    seq->OnStart([&] { log.push_back("old start"); }).OnUpdate([&] { log.push_back("old update"); });
    seq->OnStepComplete([&] { log.push_back("old step"); }).OnComplete([&] { log.push_back("old done"); });
    seq->OnKill([&] { log.push_back("old kill"); });
    // The delay and two loops take 0.0625 + 2 × 0.125 s, which is 20 frames, so the first use is
    // over by then.
    Frames(40);
    ASSERT_TRUE(seq->IsComplete());
    // A second shared pointer is enough to forbid renewal, since its holder would see the tween
    // change into another one. Renew throws in that state, so callers ask CanRenew first.
    auto other = seq;
    EXPECT_FALSE(seq->CanRenew()) << "someone else holds it";
    EXPECT_THROW(seq->Renew(), std::logic_error);
    other.reset();
    ASSERT_TRUE(seq->CanRenew());

    log.clear();
    seq->Renew();
    seq->Pause();
    seq->Play();
    EXPECT_TRUE(seq->IsActive());
    EXPECT_FALSE(seq->IsComplete());
    EXPECT_EQ(seq->Delay(), 0);
    EXPECT_EQ(seq->Loops(), 1);
    EXPECT_EQ(seq->CompletedLoops(), 0);
    EXPECT_EQ(seq->Elapsed(), 0);
    EXPECT_EQ(seq->Duration(), 0);
    EXPECT_EQ(seq->GetEase(), EaseCurve::kDefault);
    EXPECT_FALSE(seq->IsIndependentOfTimeScale());
    EXPECT_EQ(seq->Target(), nullptr);
    // The target set in the first use is forgotten, so ending the object's tweens finds none and
    // leaves the renewed sequence playing.
    EXPECT_EQ(TweenEngine::Kill(object), 0);
    EXPECT_EQ(seq->CreatedFrame(), Time::FrameCount());

    seq->AppendInterval(0.125f).AppendCallback([&] { log.push_back("new"); });
    Time::SetTimeScale(0);
    // Under the old real-time setting these 16 frames would fire the 0.125 s callback. Back on
    // scaled time it needs eight frames at scale 1, checked as seven and then one.
    Frames(16);
    EXPECT_TRUE(log.empty()) << "scaled time again";
    Time::SetTimeScale(1);
    Frames(7);
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_EQ(log, std::vector<std::string>{"new"});
    EXPECT_TRUE(seq->IsComplete());
    EXPECT_FLOAT_EQ(object->localPosition.x, 1) << "the old line's move stays where it ended";
    seq->Renew();
    seq->Kill();
    EXPECT_FALSE(seq->CanRenew()) << "the engine holds a killed tween until its next walk";
    Frames(1);
    EXPECT_TRUE(seq->CanRenew());
}
}  // namespace
