// Counts and ranges of a level's line-up as hostile data gives them: the largest int, an end
// before its start. They are bounded before any arithmetic (the sanitizers watch the draws).
#include <gtest/gtest.h>

#include <climits>
#include <nlohmann/json.hpp>

#include "battle/level/GenerateCombatMonsters.h"
#include "platform/core/Log.h"

namespace game {
namespace {

TEST(LineUpBounds, CountsAtTheLargestIntAreCutAndDrawsNeverOverflow) {
    platform::LogCapture log;
    GenerateCombatMonsters generator;
    generator.Configure({{"monsterCountFrom", INT_MAX},
                         {"monsterCountTo", INT_MAX},
                         {"teamCountTo", INT_MAX},
                         {"spawnCount", INT_MAX},
                         {"genertateTeamCount", INT_MAX},
                         {"monsterLvFrom", INT_MAX - 1},
                         {"monsterLvTo", INT_MAX}});
    for (int count : {generator.monsterCountFrom, generator.monsterCountTo, generator.teamCountTo,
                      generator.spawnCount, generator.genertateTeamCount})
        EXPECT_EQ(count, 1000);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "monsterCountTo 2147483647 is cut to 1000"));
    EXPECT_EQ(generator.GenerateSeatCount(), 1000);

    generator.monsterIds = {{7}};
    generator.genertateTeamCount = 1;
    generator.monsterCountFrom = generator.monsterCountTo = 2;
    generator.GenerateMonsterSpawnTeams();
    ASSERT_EQ(generator.monsterTeamsGenertated.size(), 1u);
    for (const auto& m : generator.monsterTeamsGenertated[0].monsters) EXPECT_GE(m.lv, INT_MAX - 1);
}

TEST(LineUpBounds, RangeWhoseEndLiesBeforeItsStartDrawsItsStart) {
    GenerateCombatMonsters generator;
    generator.Configure({{"monsterCountFrom", 5}, {"monsterCountTo", 3}});
    EXPECT_EQ(generator.GenerateSeatCount(), 5);
}

}  // namespace
}  // namespace game
