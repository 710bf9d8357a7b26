#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/Health.h"
#include "combat/unit/Unit.h"
#include "framework/core/TimerManager.h"
#include "platform/scene/SceneObject.h"
#include "support/BattleHarness.h"

using namespace game;
using test::BattleHarness;

namespace {

// A hero whose electrification hits (elemental, so merged, and never throttled) land on three
// monsters in one pass. Every merged number and every marker timer is logged with the frame it
// fires on, so the merged numbers can be checked against timers started beside their hits.
class MergedHitTimersTest : public test::BattleFixture {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    void SetUp() override {
        BattleFixture::SetUp();
        hero = &battle->AddHero(test::HeroLevelRow(1, 1), 0, ElementalType::Thunder);
        for (int seat = 0; seat < 3; ++seat) {
            auto& monster = battle->AddMonster(test::MonsterRow(10 + seat, 10), test::MonsterLevelRow(10, 1), seat);
            monsters.push_back(&monster);
            const std::string name = "m" + std::to_string(seat + 1);
            monster.unit->OnTookDamage().Add([this, name](const DamageInfoPtr&, ICombatUnit*) { Log(name); });
        }
    }

    void Log(const std::string& what) { log.push_back(what + "@" + std::to_string(frame)); }
    // A timer of the merge delay that logs `name`, started now.
    void Marker(const std::string& name) {
        TimerManager::Instance().Once(Unit::MergeDelay, [this, name] { Log(name); });
    }
    void HitEveryMonster() {
        hero->unit->CastDamage(ReactionType::Electrification, DamageColor::Red, ElementalType::Thunder, 1,
                               TargettedActionTargetType::EnemyAll);
    }
    // Frames of 1/60 s until `count` more entries are logged (at most a second's worth).
    void RunUntilLogged(size_t count) {
        const size_t until = log.size() + count;
        for (int i = 0; i < 60 && log.size() < until; ++i) Step();
    }
    void Step() {
        ++frame;
        Frame(FrameTime);
    }

    BattleHarness::Combatant* hero = nullptr;
    std::vector<BattleHarness::Combatant*> monsters;
    std::vector<std::string> log;
    int frame = 0;
};

TEST_F(MergedHitTimersTest, HitsOfOnePassFireOnTheFrameAndInThePlaceOfTheirOwnTimers) {
    Marker("before");
    HitEveryMonster();
    Marker("after");
    RunUntilLogged(5);
    ASSERT_EQ(log.size(), 5u);
    const std::string at = log[0].substr(log[0].find('@'));
    EXPECT_EQ(log, (std::vector<std::string>{"before" + at, "m1" + at, "m2" + at, "m3" + at, "after" + at}));
    for (auto* monster : monsters) EXPECT_LT(monster->health->CurValue(), monster->health->MaxValue);
}

TEST_F(MergedHitTimersTest, ATimerStartedBetweenTwoHitsOfAPassKeepsItsPlaceBetweenTheirNumbers) {
    monsters[1]->health->OnHealthUpdated.Add([this](float) { Marker("between"); });
    HitEveryMonster();
    RunUntilLogged(4);
    const std::string at = log[0].substr(log[0].find('@'));
    EXPECT_EQ(log, (std::vector<std::string>{"m1" + at, "between" + at, "m2" + at, "m3" + at}));
}

TEST_F(MergedHitTimersTest, APassInsideTheTimerWalkAndOneAfterItEachFireWithTheTimersStartedBesideThem) {
    // The first pass runs in a timer callback, so its timers count the frame they were started in;
    // the second runs after that frame's walk, with no timer started between the two passes.
    BattleHarness::Target(*hero, *monsters[0]);
    TimerManager::Instance().Once(0, [this] {
        Marker("inside");
        hero->unit->CastDamage(ReactionType::Electrification, DamageColor::Red, ElementalType::Thunder, 1,
                               TargettedActionTargetType::Target);
    });
    Step();
    BattleHarness::Target(*hero, *monsters[1]);
    hero->unit->CastDamage(ReactionType::Electrification, DamageColor::Red, ElementalType::Thunder, 1,
                           TargettedActionTargetType::Target);
    Marker("outside");
    RunUntilLogged(4);
    ASSERT_EQ(log.size(), 4u);
    const std::string first = log[0].substr(log[0].find('@'));
    const std::string second = log[2].substr(log[2].find('@'));
    EXPECT_NE(first, second);
    EXPECT_EQ(log, (std::vector<std::string>{"inside" + first, "m1" + first, "m2" + second, "outside" + second}));
}

TEST_F(MergedHitTimersTest, AFailingNumberEndsTheFrameAndTheRestOfItsPassShowsOnTheNextOne) {
    bool fail = true;
    monsters[0]->unit->OnTookDamage().Add([&fail](const DamageInfoPtr&, ICombatUnit*) {
        if (std::exchange(fail, false)) throw std::runtime_error("handler failed");
    });
    HitEveryMonster();
    int frames = 0;
    for (; frames < 60 && log.empty(); ++frames) {
        ++frame;
        try {
            Frame(FrameTime);
        } catch (const std::runtime_error&) {
            break;
        }
    }
    ASSERT_EQ(log.size(), 1u);
    const int failedAt = frame;
    Step();
    const std::string next = "@" + std::to_string(failedAt + 1);
    EXPECT_EQ(log, (std::vector<std::string>{"m1@" + std::to_string(failedAt), "m2" + next, "m3" + next}));
    Frames(12, FrameTime);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MergedHitTimersTest, AUnitGoneBeforeItsNumberShowsFiresNothingAndTheOthersStillShow) {
    HitEveryMonster();
    platform::SceneObject::DestroyImmediate(monsters[1]->object);
    RunUntilLogged(2);
    Frames(12, FrameTime);
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0].substr(0, 3), "m1@");
    EXPECT_EQ(log[1].substr(0, 3), "m3@");
}

}  // namespace
