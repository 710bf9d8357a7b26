#include "support/CombatRows.h"

#include <memory>

namespace game::test {

RowPtr<Skill> SkillRow(int id, int attachType, int elementalType, int attachIntensity) {
    return std::make_shared<const Skill>(id, "skill" + std::to_string(id), 5, 1, 1, 0, attachType,
                                         elementalType, attachIntensity, -1, 0, 0.5f, 0, 0.5f, 0, 0,
                                         platform::Vector3{}, 0, "", "");
}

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
