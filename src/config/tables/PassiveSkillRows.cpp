/*
 * Expands the field lists into the row constructors, factories and ToString bodies.
 */
#include "config/tables/PassiveSkillRows.h"

namespace game {

GAME_ROW_DEFINE(PassiveSkill, GAME_PASSIVE_SKILL_FIELDS)
GAME_ROW_DEFINE(PassiveSkillLevel, GAME_PASSIVE_SKILL_LEVEL_FIELDS)

}  // namespace game
