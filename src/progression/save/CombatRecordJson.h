#pragma once
#include <nlohmann/json_fwd.hpp>

#include "combat/records/PassiveVo.h"
#include "combat/records/SkillVo.h"

namespace game {

// Stored forms of the combat model's records kept in saves: a skill is its id, level and
// auto-cast flag (the cooldown is not kept), a passive its id and level.
void to_json(nlohmann::json& j, const SkillVo& skill);
void from_json(const nlohmann::json& j, SkillVo& skill);
void to_json(nlohmann::json& j, const PassiveVo& passive);
void from_json(const nlohmann::json& j, PassiveVo& passive);

}  // namespace game
