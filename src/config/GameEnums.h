/*
 * Gives the numbers of the design data and of the lookup arrays a type, so that an attribute
 * cannot be passed where an element is expected. The enums are scoped, so turning one into an
 * index takes an explicit ToInt. This header defines the same names as config/enums/GameEnums.h,
 * so one translation unit can include only one of the two.
 */
#pragma once

// Enumerations shared by the design tables, the constants, the combat model and progression.
namespace game {

// The numbers index Consts::AttrNames, so they must not be renumbered. 29 is unused, and
// AttackDamage and Damage (100, 101) lie beyond that array's 37 entries.
enum class AttrType : int {
    None = -1,
    HP = 0,
    Attack = 1,
    Defense = 2,
    AttackFrequency = 3,
    Dodge = 4,
    Counter = 5,
    CriticalRate = 6,
    CriticalDamageRate = 7,
    Suck = 8,
    PostwarHealing = 9,
    StarDebuffDizzyDuration = 10,
    Anger = 11,
    CoolingDown = 12,
    DecreaseDefense = 13,
    IgnoreDefense = 14,
    ElementalMastery = 15,
    ReactionFactor = 16,
    HpPercent = 17,
    AttackPercent = 18,
    DefensePercent = 19,
    PhysicalBonus = 20,
    WaterBonus = 21,
    FireBonus = 22,
    IceBonus = 23,
    ThunderBonus = 24,
    GrassBonus = 25,
    WindBonus = 26,
    PowerMax = 27,
    ShieldFactor = 28,
    PhysicalResistance = 30,
    WaterResistance = 31,
    FireResistance = 32,
    IceResistance = 33,
    ThunderResistance = 34,
    GrassResistance = 35,
    WindResistance = 36,
    AttackDamage = 100,
    Damage = 101,
};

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

// The value is the index into Consts::ReactionColors, so a new reaction needs a fifteenth-index
// colour there as well.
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

// Yields the enumerator's number: ToInt(AttrType::FireBonus) is 22, and ToInt(EquipType::None) is
// -1, which is no valid index.
template <typename E>
constexpr int ToInt(E value) {
    return static_cast<int>(value);
}

}  // namespace game
