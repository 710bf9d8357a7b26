/*
 * Plays whole fights from the shipped game data, one hero against a wave, and checks who wins.
 * SetUp loads the tables, hands them to ConfigManager and seeds the random generator. FightDriver
 * then fills both sides of the battle and runs it within a frame limit, counting attacks, skills
 * and reactions on the way.
 */
#include <gtest/gtest.h>

#include "combat/Health.h"
#include "combat/buff/BuffManager.h"
#include "config/ConfigManager.h"
#include "platform/core/Random.h"
#include "support/FightDriver.h"

namespace game::test {
namespace {

class FightTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        const auto& tables = data().tables;  // the first load resets the managers
        ConfigManager::Instance().SetTables(tables);
        // A fixed seed makes the random draws, and so the outcome of a fight, repeatable.
        platform::Random::InitState(7);
    }
    void TearDown() override {
        // The manager is a singleton, so tables left in it would carry over to later tests.
        ConfigManager::Instance().SetTables(nullptr);
        BattleFixture::TearDown();
    }
    static const ShippedFightData& data() { return ShippedFightData::Get(GAME_DATA_DIR); }

    static constexpr float FrameTime = 1.0f / 60;
    // 10800 frames of 1/60 s are 180 s of fight time.
    static constexpr int MaxFrames = 60 * 180;
};

TEST_F(FightTest, FirstWaveOfTheFirstStageComesFromTheLineUp) {
    const auto wave = data().FirstStageFirstWave();
    ASSERT_EQ(wave.size(), 2u);
    for (size_t i = 0; i < wave.size(); ++i) {
        EXPECT_EQ(wave[i].id, 1001);
        EXPECT_EQ(wave[i].lv, 1);
        EXPECT_EQ(wave[i].seat, static_cast<int>(i));
    }
    EXPECT_EQ(data().FirstStageRequireLv(), 1);
    EXPECT_THROW(data().Wave(99999, 0), std::runtime_error);
}

TEST_F(FightTest, HeroAgainstTheFirstWaveEndsWithAWinnerAfterReactionsAndSkills) {
    FightDriver fight(*battle);
    fight.AddHero(1, data().FirstStageRequireLv(), 0);
    fight.AddWave(data().FirstStageFirstWave());
    const FightDriver::Result result = fight.Run(MaxFrames, FrameTime);

    EXPECT_TRUE(result.finished) << "within " << MaxFrames << " frames";
    EXPECT_TRUE(result.heroesWon);
    EXPECT_GT(result.reactions, 0);
    EXPECT_GT(result.skillCasts, 0);
    EXPECT_GT(result.attacks, 0);
    // Exactly one death per monster also rules out a death that is counted twice.
    for (const auto& monster : battle->right) EXPECT_EQ(monster.deaths, 1);
    EXPECT_GT(battle->left.front().health->CurValue(), 0);
}

TEST_F(FightTest, FightAgainstAStrongerWaveCanBeLost) {
    FightDriver fight(*battle);
    fight.AddHero(1, 1, 0);
    fight.AddWave(data().Wave(1205, 1));
    const FightDriver::Result result = fight.Run(MaxFrames, FrameTime);
    EXPECT_TRUE(result.finished);
    EXPECT_FALSE(result.heroesWon);
    EXPECT_EQ(battle->left.front().deaths, 1);
}

}  // namespace
}  // namespace game::test
