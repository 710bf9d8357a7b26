#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "config/GameEnums.h"
#include "progression/save/JsonFields.h"

namespace game {

// An owned piece of equipment: its design row id, its slot and place, the seed of its affix
// factor rolls and what was rolled or done to it. These are the fields kept in saves.
struct EquipVo {
    int id = 0;
    int order = 0;
    Original original = Original::None;
    int seed = 0;
    int intensifyLv = 0;
    bool locked = false;
    bool IsAffixGenerated = false;
    AttrType MainAttrType = AttrType::None;
    std::vector<AttrType> ViceAttrTypes;
    int PassiveSkillId = 0;
    int PassiveSkillLv = 0;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EquipVo, id, order, original, seed, intensifyLv, locked,
                                                IsAffixGenerated, MainAttrType, ViceAttrTypes, PassiveSkillId,
                                                PassiveSkillLv)

}  // namespace game
