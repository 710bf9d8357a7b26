/*
 * Expands the skill and buff field lists into constructors, factories and ToString bodies.
 */
#include "config/tables/SkillRows.h"

namespace game {

GAME_ROW_DEFINE(Skill, GAME_SKILL_FIELDS)
GAME_ROW_DEFINE(SkillLevel, GAME_SKILL_LEVEL_FIELDS)
GAME_ROW_DEFINE(BuffAffect, GAME_BUFF_AFFECT_FIELDS)
GAME_ROW_DEFINE(Buff, GAME_BUFF_FIELDS)

}  // namespace game
