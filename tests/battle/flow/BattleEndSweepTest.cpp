#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "support/BattleFlowWorld.h"
#include "framework/core/TimerManager.h"
#include "platform/async/Scheduler.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

// A battle can be ended at every frame of its life, from the request to the settlement: by the
// orchestrator's end, by the retreat, or by the game quitting. Each ending is tried at each frame
// of a fresh battle; afterwards nothing of the battle may be left: no timer, no scheduled call, no
// start banner after the ending, no combat screen showing, no build in progress.
namespace game::test {
namespace {

constexpr int OneWaveCombat = 101;  // team 1011: two monsters 1001
// Coarse frames keep the fight short in frames; loading and spawning a wave take a number of frames
// whatever their length, so the spawn window is still swept frame by frame.
constexpr float SweepDt = 0.25f;

enum class Ending { End, Retreat, Quit };

class BattleEndSweepTest : public BattleFlowTest {
protected:
    // What the main scene holds before a battle.
    struct Leftovers {
        size_t timers;
        size_t scheduled;
        friend bool operator==(const Leftovers&, const Leftovers&) = default;
    };
    static Leftovers Now() { return {TimerManager::Instance().Count(), platform::Scheduler::Pending()}; }

    // Into the battle scene, up to the frame of the battle's request.
    void Request() {
        host->calls.clear();
        host->events.clear();
        host->confirm = nullptr;
        StartStageBattle(OneWaveCombat);
        ASSERT_TRUE(RunUntil([&] { return host->EventCount("RequestCombat") > 0; }, 10, SweepDt));
    }

    // Frames from the request to the settlement of a battle left alone; the spawn window before the
    // fight starts spans several of them.
    int FramesToSettle() {
        Request();
        int frames = 0, fightStart = -1;
        while (!(Stage() && Stage()->Phase() == BattlePhase::Settled) && frames < 400) {
            Step(SweepDt);
            ++frames;
            if (fightStart < 0 && Running()) fightStart = frames;
        }
        EXPECT_LT(frames, 400) << "the battle settled";
        EXPECT_GT(fightStart, 3) << "the fight starts after the wave was spawned";
        combat->EndBattle();
        EXPECT_TRUE(RunUntil([&] { return host->scene == "MainScene" && !Stage(); }, 10, SweepDt));
        return frames;
    }

    void EndAt(Ending ending) {
        switch (ending) {
        case Ending::End:
            combat->EndBattle();
            break;
        case Ending::Retreat:
            combat->RequestBreakCombat();
            // Refused while the battle is being built or not fought yet: the orchestrator ends it.
            if (auto confirm = std::exchange(host->confirm, nullptr)) confirm();
            else combat->EndBattle();
            break;
        case Ending::Quit:
            // The runner's quit: every object destroyed with its end step, then the world reset.
            platform::MainLoop::Quit();
            for (platform::SceneObject* root : platform::SceneObject::Roots())
                platform::SceneObject::DestroyImmediate(root);
            break;
        }
    }

    void ExpectNothingLeft(const Leftovers& before, int bannersBefore) {
        ASSERT_TRUE(RunUntil([&] { return host->scene == "MainScene" && !Stage(); }, 10, SweepDt));
        Run(2, SweepDt);
        EXPECT_EQ(Now(), before) << "timers " << Now().timers << " (" << before.timers << " before), scheduled calls "
                                 << Now().scheduled << " (" << before.scheduled << " before)";
        EXPECT_EQ(host->Count("StartCombatBanner"), bannersBefore) << "no banner after the end";
        EXPECT_FALSE(combat->IsBuilding());
        EXPECT_FALSE(host->loadingShown);
        auto lastScreen = std::find_if(host->calls.rbegin(), host->calls.rend(), [](const std::string& call) {
            return call == "Show CombatUI" || call == "Hide CombatUI";
        });
        EXPECT_TRUE(lastScreen == host->calls.rend() || *lastScreen == "Hide CombatUI") << "the combat screen is closed";
    }

    // The world again, as a new run of the game finds it.
    void Restart() {
        End();
        CombatFixture::TearDown();
        CombatFixture::SetUp();
        Begin();
    }

    // Each battle starts on a world of its own, as the measured one did, so that its loads take
    // the same frames.
    void Sweep(Ending ending) {
        const int settle = FramesToSettle();
        for (int frame = 0; frame <= settle + 1; ++frame) {
            SCOPED_TRACE("ended at frame " + std::to_string(frame) + " of " + std::to_string(settle));
            Restart();
            const Leftovers before = Now();
            Request();
            for (int i = 0; i < frame; ++i) Step(SweepDt);
            const int banners = host->Count("StartCombatBanner");
            EndAt(ending);
            if (ending != Ending::Quit) {
                ExpectNothingLeft(before, banners);
            } else {
                // What was scheduled comes due on a world without objects, the timer service pumped
                // by hand since its pump went with the world: one-shot calls fire into nothing and
                // the removals queued by the objects' end steps apply; no repeating timer stays.
                for (float t = 0; t < 1; t += SweepDt) {
                    Step(SweepDt);
                    TimerManager::Instance().Update();
                }
                EXPECT_EQ(Now(), (Leftovers{0, 0})) << "timers " << Now().timers << ", scheduled calls " << Now().scheduled;
            }
            if (HasFailure()) return;
        }
    }
};

TEST_F(BattleEndSweepTest, TheOrchestratorEndsTheBattleAtAnyFrame) { Sweep(Ending::End); }

TEST_F(BattleEndSweepTest, TheRetreatEndsTheBattleAtAnyFrame) { Sweep(Ending::Retreat); }

TEST_F(BattleEndSweepTest, TheGameQuitsAtAnyFrameOfTheBattle) { Sweep(Ending::Quit); }

}  // namespace
}  // namespace game::test
