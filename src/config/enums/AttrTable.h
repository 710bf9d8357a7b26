#pragma once

// Every attribute kind, as ROW(ARG, Name, Code, Block, Display). The name is the enumerator of
// AttrType and its text; the code is its number in the design data. The other two columns tell
// the combat model where the kind lives and how it shows:
//   Block    how an attribute block holds it: Announced (a float with a getter Name() and a setter
//            SetName that announces the change, which buffs and passives change by code),
//            AnnouncedUnbuffed (the same, but buffs and passives do not reach it), Int (an int
//            with the same getter and setter, reached by buffs), Field (a plain float member
//            Name, reached by buffs), FieldUnlisted (the same, readable and writable by code but
//            not listed among the kinds buffs change), None (no block member of that name).
//   Display  the record's value as a display number: Int_Health (current health), Int_Sum (the
//            record's sum Name()), Int_Rounded (that sum rounded half to even) and Int_PowerMax
//            (the fixed maximum power) show as integers; Percent_Sum (the sum Name()),
//            Percent_Bonus and Percent_Resistance (the element's bonus or resistance) and
//            Percent_None (no display value: 0) show as percentages.
// ARG is passed through to ROW unchanged.
// clang-format off
#define GAME_ATTR_TABLE(ROW, ARG)                                                        \
    ROW(ARG, HP,                      0,   None,              Int_Health)                \
    ROW(ARG, Attack,                  1,   Int,               Int_Sum)                   \
    ROW(ARG, Defense,                 2,   Int,               Int_Sum)                   \
    ROW(ARG, AttackFrequency,         3,   Announced,         Percent_None)              \
    ROW(ARG, Dodge,                   4,   Announced,         Percent_Sum)               \
    ROW(ARG, Counter,                 5,   Announced,         Percent_Sum)               \
    ROW(ARG, CriticalRate,            6,   Announced,         Percent_Sum)               \
    ROW(ARG, CriticalDamageRate,      7,   Announced,         Percent_Sum)               \
    ROW(ARG, Suck,                    8,   Announced,         Percent_Sum)               \
    ROW(ARG, PostwarHealing,          9,   Int,               Percent_None)              \
    ROW(ARG, StarDebuffDizzyDuration, 10,  Announced,         Percent_None)              \
    ROW(ARG, Anger,                   11,  None,              Percent_None)              \
    ROW(ARG, CoolingDown,             12,  AnnouncedUnbuffed, Percent_Sum)               \
    ROW(ARG, DecreaseDefense,         13,  Announced,         Percent_None)              \
    ROW(ARG, IgnoreDefense,           14,  Announced,         Percent_None)              \
    ROW(ARG, ElementalMastery,        15,  Field,             Int_Rounded)               \
    ROW(ARG, ReactionFactor,          16,  Field,             Percent_None)              \
    ROW(ARG, HpPercent,               17,  AnnouncedUnbuffed, Percent_None)              \
    ROW(ARG, AttackPercent,           18,  Announced,         Percent_None)              \
    ROW(ARG, DefensePercent,          19,  Announced,         Percent_None)              \
    ROW(ARG, PhysicalBonus,           20,  Announced,         Percent_Bonus)             \
    ROW(ARG, WaterBonus,              21,  Announced,         Percent_Bonus)             \
    ROW(ARG, FireBonus,               22,  Announced,         Percent_Bonus)             \
    ROW(ARG, IceBonus,                23,  Announced,         Percent_Bonus)             \
    ROW(ARG, ThunderBonus,            24,  Announced,         Percent_Bonus)             \
    ROW(ARG, GrassBonus,              25,  Announced,         Percent_Bonus)             \
    ROW(ARG, WindBonus,               26,  AnnouncedUnbuffed, Percent_Bonus)             \
    ROW(ARG, PowerMax,                27,  None,              Int_PowerMax)              \
    ROW(ARG, ShieldFactor,            28,  FieldUnlisted,     Percent_None)              \
    ROW(ARG, PhysicalResistance,      30,  Announced,         Percent_Resistance)        \
    ROW(ARG, WaterResistance,         31,  Announced,         Percent_Resistance)        \
    ROW(ARG, FireResistance,          32,  Announced,         Percent_Resistance)        \
    ROW(ARG, IceResistance,           33,  Announced,         Percent_Resistance)        \
    ROW(ARG, ThunderResistance,       34,  Announced,         Percent_Resistance)        \
    ROW(ARG, GrassResistance,         35,  Announced,         Percent_Resistance)        \
    ROW(ARG, WindResistance,          36,  AnnouncedUnbuffed, Percent_Resistance)        \
    ROW(ARG, AttackDamage,            100, None,              Percent_None)              \
    ROW(ARG, Damage,                  101, None,              Percent_None)
// clang-format on
