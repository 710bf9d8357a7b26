#pragma once

namespace game {

// The screens a battle warms up, shows and hides, by kind; BattleScreenName is the one table from a
// kind to the screen class it names.
enum class BattleScreen { CombatUI, CombatWinUI, CombatLoseUI, AbyssShopUI, MainUI };

const char* BattleScreenName(BattleScreen screen);

}  // namespace game
