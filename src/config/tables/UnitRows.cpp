/*
 * Expands the header's field lists into the definitions of the four unit row classes.
 */
#include "config/tables/UnitRows.h"

namespace game {

GAME_ROW_DEFINE(Hero, GAME_HERO_FIELDS)
GAME_ROW_DEFINE(HeroLevel, GAME_HERO_LEVEL_FIELDS)
GAME_ROW_DEFINE(Monster, GAME_MONSTER_FIELDS)
GAME_ROW_DEFINE(MonsterLevel, GAME_MONSTER_LEVEL_FIELDS)

}  // namespace game
