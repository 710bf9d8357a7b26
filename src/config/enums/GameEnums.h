/*
 * Builds AttrType from the rows of GAME_ATTR_TABLE, so an attribute kind is added there and not
 * here, while the other enums are written out by hand. Scoped enums keep equal names apart, such
 * as Freeze in ElementalType (9) and in ReactionType (7).
 */
#pragma once
#include "config/enums/AttrTable.h"

// Enumerations shared by the design tables, the constants, the combat model and progression.
namespace game {

// Keeps two of the five columns: the FireBonus row becomes "FireBonus = 22,". ARG is unused, hence
// the empty argument below.
#define GAME_ATTR_ENUMERATOR_(arg, name, code, block, display) name = code,
enum class AttrType : int {
    // Not a table row, so code generated from the table never meets it.
    None = -1,
    GAME_ATTR_TABLE(GAME_ATTR_ENUMERATOR_, )
};
#undef GAME_ATTR_ENUMERATOR_

enum class ElementalType : int {
    Physical = 0,
    Water = 1,
    Fire = 2,
    Ice = 3,
    Thunder = 4,
    Grass = 5,
    Wind = 6,
    Surge = 7,
    Burn = 8,
    Freeze = 9,
};

enum class ReactionType : int {
    None = 0,
    Evaporate = 1,
    Thaw = 2,
    Electrification = 3,
    Superload = 4,
    SuperConductivity = 5,
    Burning = 6,
    Freeze = 7,
    Blossom = 8,
    PrimarySurge = 9,
    SuperSurge = 10,
    VineSurge = 11,
    SuperBlossom = 12,
    BurningBlossom = 13,
    Spread = 14,
};

enum class WalletType : int { Gold = 0, Gem = 1, Power = 2, PowerMax = 3, Lv = 4, Exp = 5 };

enum class EquipType : int {
    None = -1,
    Helmet = 0,
    Glove = 1,
    Necklace = 2,
    Shoe = 3,
    Clothes = 4,
    Ring = 5,
    Weapon = 6,
    Assistant = 7,
};

// Where an owned item is.
enum class Original : int { None = 0, Bag = 1, Dress = 2, Store = 3, System = 4, Forge = 5 };

enum class ChestType : int { Gold = 0, Gem = 1, Free = 2 };

enum class CombatMode : int { None = 0, StageMode = 1, Roguelike = 2 };

// The one explicit way here from an enumerator to an array index or a stored number.
template <typename E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace game
