/*
 * Builds immutable table rows in memory, so that combat tests can choose a few numbers without
 * loading the design data. The row constructors take long positional lists in which neighbours
 * often share a type, so a swapped pair would still compile; check the order against the table
 * type when changing one.
 */
#include "support/CombatRows.h"

#include <memory>

namespace game::test {

RowPtr<Skill> SkillRow(int id, int attachType, int elementalType, int attachIntensity) {
    return std::make_shared<const Skill>(id, "skill" + std::to_string(id), 5, 1, 1, 0, attachType,
                                         elementalType, attachIntensity, -1, 0, 0.5f, 0, 0.5f, 0, 0,
                                         platform::Vector3{}, 0, "", "");
}

// The parameters are ordered for the tests, not as in the row: SkillLevelRow(7, 1, 3, 2) gives
// cooldown 3 and power rate 2.
RowPtr<SkillLevel> SkillLevelRow(int id, int lv, float cd, float powerRate, int impactCount, int cost) {
    return std::make_shared<const SkillLevel>(id, lv, powerRate, impactCount, cd, cost, std::vector<int>{},
                                              std::vector<int>{}, "");
}

RowPtr<PassiveSkill> PassiveSkillRow(int id, const std::string& className) {
    return std::make_shared<const PassiveSkill>(id, "passive" + std::to_string(id), 0, 0, 0, 5, 1.0f,
                                                className, 0, 0, -1, 0.0f, 1, 0, 0, 0, std::vector<int>{},
                                                std::vector<int>{}, 0, 0, 0.0f, "", "");
}

RowPtr<PassiveSkillLevel> PassiveSkillLevelRow(int id, int lv, float affectAttrValue, float paramValue) {
    return std::make_shared<const PassiveSkillLevel>(id, lv, affectAttrValue, paramValue);
}

}  // namespace game::test

namespace game::test {

// Shield is passed on directly; shieldValid and shieldAttachUnit have no effect on a hero row.
RowPtr<HeroLevel> HeroLevelRow(int id, int lv, const CombatStats& s) {
    return std::make_shared<const HeroLevel>(id, lv, s.lvFactor, s.hp, s.shield, 0.0f, s.attack, 1, 1.0f,
                                             1.0f, s.defense, s.dodge, s.counter, s.criticalRate,
                                             s.criticalDamageRate, s.suck, 0, s.maxStar, 0, 0.0f, 0.0f, 0.0f,
                                             0.0f, 0.0f, 0.0f, 0.0f);
}

// Unlike the hero row, this one also takes shieldValid and shieldAttachUnit from the stats.
RowPtr<MonsterLevel> MonsterLevelRow(int id, int lv, const CombatStats& s) {
    return std::make_shared<const MonsterLevel>(
        id, lv, s.lvFactor, s.hp, s.shieldValid, s.shieldAttachUnit, s.shield, 0.0f, 0.0f, s.attack, 1, 1.0f,
        1.0f, s.defense, s.dodge, s.counter, s.criticalRate, s.criticalDamageRate, s.suck, 0, s.maxStar, 0,
        1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
}

// For a lookup through the monster to succeed, levelId must equal the id given to MonsterLevelRow.
RowPtr<Monster> MonsterRow(int id, int levelId, int elementalType, int shieldId, float growFactor) {
    return std::make_shared<const Monster>(id, levelId, "monster" + std::to_string(id), 0, elementalType,
                                           shieldId, RowList<Pair>{}, "", "", growFactor, "");
}

}  // namespace game::test
