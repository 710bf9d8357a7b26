/*
 * Gives the four row classes declared in the header their definitions from the field lists.
 */
#include "config/tables/StageRows.h"

namespace game {

GAME_ROW_DEFINE(Stage, GAME_STAGE_FIELDS)
GAME_ROW_DEFINE(StageUnit, GAME_STAGE_UNIT_FIELDS)
GAME_ROW_DEFINE(Abyss, GAME_ABYSS_FIELDS)
GAME_ROW_DEFINE(AbyssUnit, GAME_ABYSS_UNIT_FIELDS)

}  // namespace game
