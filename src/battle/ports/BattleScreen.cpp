/*
 * Maps each battle screen kind to its screen class name, giving an empty string for a value
 * outside the enumeration.
 */
#include "battle/ports/BattleScreen.h"

namespace game {

const char* BattleScreenName(BattleScreen screen) {
    switch (screen) {
        case BattleScreen::CombatUI: return "CombatUI";
        case BattleScreen::CombatWinUI: return "CombatWinUI";
        case BattleScreen::CombatLoseUI: return "CombatLoseUI";
        case BattleScreen::AbyssShopUI: return "AbyssShopUI";
        case BattleScreen::MainUI: return "MainUI";
    }
    return "";
}

}  // namespace game
