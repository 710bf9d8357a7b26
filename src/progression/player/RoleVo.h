#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "combat/records/SkillVo.h"
#include "progression/equip/EquipVo.h"
#include "progression/save/CombatRecordJson.h"
#include "progression/save/JsonFields.h"

namespace game {

// The hero's role inside the player record: level and experience, worn equipment, owned skills,
// the skills taken into the current battle and the unspent skill points.
struct RoleVo {
    int Id = 0;
    std::string Name;  // not saved: the hero row's name, filled at load
    int Lv = 0;
    int Exp = 0;
    EquipList DressEquips;
    std::vector<std::shared_ptr<SkillVo>> Skills;
    std::vector<std::shared_ptr<SkillVo>> CombatSkills;
    int SkillPoint = 0;

    int SkillCount() const { return static_cast<int>(Skills.size()); }
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RoleVo, Id, Lv, Exp, DressEquips, Skills, CombatSkills,
                                                SkillPoint)

}  // namespace game
