#pragma once
#include <string>

#include "config/tables/TableTypes.h"

namespace game::test {

// Design rows for combat tests, with every field not named here at a neutral value.
RowPtr<Skill> SkillRow(int id, int attachType = 2, int elementalType = 0, int attachIntensity = 1);
RowPtr<SkillLevel> SkillLevelRow(int id, int lv, float cd, float powerRate = 1, int impactCount = 1,
                                 int cost = 0);
RowPtr<PassiveSkill> PassiveSkillRow(int id, const std::string& className);
RowPtr<PassiveSkillLevel> PassiveSkillLevelRow(int id, int lv, float affectAttrValue, float paramValue = 0);

}  // namespace game::test

namespace game::test {

// The level-row numbers a combat test varies; the rest stay neutral.
struct CombatStats {
    int hp = 1000;
    int attack = 100;
    int defense = 50;
    int lvFactor = 10;
    float dodge = 0;
    float counter = 0;
    float criticalRate = 0;
    float criticalDamageRate = 0.5f;
    float suck = 0;
    int shieldValid = 0;
    float shieldAttachUnit = 1;
    int shield = 0;
    int maxStar = 3;
};

RowPtr<HeroLevel> HeroLevelRow(int id, int lv, const CombatStats& stats = {});
RowPtr<MonsterLevel> MonsterLevelRow(int id, int lv, const CombatStats& stats = {});
RowPtr<Monster> MonsterRow(int id, int levelId, int elementalType = 0, int shieldId = 0,
                           float growFactor = 1);

}  // namespace game::test
