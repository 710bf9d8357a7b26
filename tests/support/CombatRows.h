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
