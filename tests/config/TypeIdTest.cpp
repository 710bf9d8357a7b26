/*
 * Pins the type ids of the row classes to fixed integers, so that a changed name or hash shows up
 * as a failure.
 */
#include <gtest/gtest.h>

#include "config/tables/TableTypes.h"

namespace game {
namespace {

TEST(TypeIdTest, RowClassesCarryTheHashOfTheirName) {
    struct Case {
        int actual;
        int expected;
    };
    // Each id runs h = h * 31 + character over the name in signed 32-bit arithmetic, so long names
    // wrap and may turn negative. "Pair" gives ((80 * 31 + 97) * 31 + 105) * 31 + 114 = 2479866.
    // The namespace counts: Item is hashed as "item.Item".
    const Case cases[] = {
        {Pair::__ID__, 2479866},           {Buff::__ID__, 2081907},
        {Equip::__ID__, 67205136},         {Refine::__ID__, -1850958195},
        {BuffAffect::__ID__, -1436441240}, {item::Item::__ID__, 2107285806},
        {item::ItemExchange::__ID__, 1814660465},
        {Prop::__ID__, 2496387},           {Forge::__ID__, 68066119},
        {Hero::__ID__, 2245658},           {HeroLevel::__ID__, -10164342},
        {Monster::__ID__, -1393696838},    {MonsterLevel::__ID__, 698978282},
        {Skill::__ID__, 79944241},         {SkillLevel::__ID__, -711948333},
        {PassiveSkill::__ID__, -662757494}, {PassiveSkillLevel::__ID__, 1962390042},
        {Stage::__ID__, 80204510},         {StageUnit::__ID__, -454065790},
        {Abyss::__ID__, 63068344},         {AbyssUnit::__ID__, 891259484},
        {Loot::__ID__, 2374344},           {Bonus::__ID__, 64368639},
        {Task::__ID__, 2599333},           {MineField::__ID__, -1622972345},
        {LegendShop::__ID__, 1889099971},  {Cdkey::__ID__, 64961086},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
    Pair pair(3, 10);
    EXPECT_EQ(pair.GetTypeId(), 2479866);
}

}  // namespace
}  // namespace game
