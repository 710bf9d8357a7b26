#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "config/tables/RowMacros.h"

// Equipment, prop, forge and refine rows, and the integer pair nested in many rows.
namespace game {

#define GAME_PAIR_FIELDS(F) \
    F(int, Type, "type")    \
    F(int, Value, "value")

class Pair final : public RowBase {
    GAME_ROW_DECLARE(Pair, "Pair", GAME_PAIR_FIELDS)
};

// A derived float field of Equip: read like a float by everyone, written only through the
// named setters of Equip (the one run-time change to a design row).
class DerivedAttr {
public:
    DerivedAttr() = default;
    DerivedAttr(float value) : value_(value) {}  // NOLINT: a row is built from plain floats
    DerivedAttr(const DerivedAttr&) = default;
    DerivedAttr& operator=(const DerivedAttr&) = delete;
    operator float() const { return value_; }
    float Value() const { return value_; }

private:
    friend class Equip;
    friend void Decode(const TableNode& value, DerivedAttr& out);
    mutable float value_ = 0;
};

void Decode(const TableNode& value, DerivedAttr& out);
void AppendText(std::string& out, const DerivedAttr& value);

// The sixteen derived fields by property name.
#define GAME_EQUIP_DERIVED(F)                          \
    F(CriticalRate)                   \
    F(CriticalDamageRate)      \
    F(HpPercent)                         \
    F(AttackPercent)                 \
    F(DefensePercent)               \
    F(PhysicalBonus)                 \
    F(WaterBonus)                       \
    F(FireBonus)                         \
    F(IceBonus)                           \
    F(ThunderBonus)                   \
    F(GrassBonus)                       \
    F(WindBonus)                         \
    F(ElementalMastery)           \
    F(Counter)                              \
    F(Dodge)                                  \
    F(Suck)

#define GAME_EQUIP_FIELDS(F)                                         \
    F(int, Id, "id")                                                 \
    F(std::string, Name, "name")                                     \
    F(int, Category, "category")                                     \
    F(int, Lv, "lv")                                                 \
    F(int, Color, "color")                                           \
    F(int, Type, "type")                                             \
    F(int, Hp, "hp")                                                 \
    F(int, Attack, "attack")                                         \
    F(float, AttackFrequency, "attack_frequency")                    \
    F(int, Defense, "defense")                                       \
    F(DerivedAttr, Dodge, "dodge")                                   \
    F(DerivedAttr, Counter, "counter")                               \
    F(DerivedAttr, CriticalRate, "critical_rate")                    \
    F(DerivedAttr, CriticalDamageRate, "critical_damage_rate")       \
    F(DerivedAttr, Suck, "suck")                                     \
    F(DerivedAttr, ElementalMastery, "elemental_mastery")            \
    F(int, PostwarHealing, "postwar_healing")                        \
    F(int, Star, "star")                                             \
    F(float, StarDebuffDizzyDuration, "star_debuff_dizzy_duration")  \
    F(DerivedAttr, HpPercent, "hp_percent")                          \
    F(DerivedAttr, AttackPercent, "attack_percent")                  \
    F(DerivedAttr, DefensePercent, "defense_percent")                \
    F(DerivedAttr, PhysicalBonus, "physical_bonus")                  \
    F(DerivedAttr, WaterBonus, "water_bonus")                        \
    F(DerivedAttr, FireBonus, "fire_bonus")                          \
    F(DerivedAttr, IceBonus, "ice_bonus")                            \
    F(DerivedAttr, ThunderBonus, "thunder_bonus")                    \
    F(DerivedAttr, GrassBonus, "grass_bonus")                        \
    F(DerivedAttr, WindBonus, "wind_bonus")                          \
    F(float, CoolingDown, "cooling_down")                            \
    F(std::string, Icon, "icon")

#define GAME_EQUIP_SETTER_(name) \
    void Set##name(float value) const { name.value_ = value; }

class Equip final : public RowBase {
    GAME_ROW_DECLARE(Equip, "Equip", GAME_EQUIP_FIELDS)

    // Every field zero or empty: the row of a saved record before it is linked to the table.
    Equip() = default;

    // Named setters of the sixteen derived fields; the row stays shared, every holder sees the change.
    GAME_EQUIP_DERIVED(GAME_EQUIP_SETTER_)

    // Sets the derived field with that property name ("CriticalRate"); false for any other name.
    bool SetDerivedAttr(std::string_view property, float value) const;
    // The property names of the sixteen derived fields, in the order the equipment logic writes them.
    static const std::vector<std::string_view>& DerivedAttrNames();
};

#undef GAME_EQUIP_SETTER_

#define GAME_PROP_FIELDS(F)              \
    F(int, Id, "id")                     \
    F(std::string, Name, "name")         \
    F(int, Color, "color")               \
    F(int, Type, "type")                 \
    F(int, Lv, "lv")                     \
    F(int, AttrType, "attr_type")        \
    F(int, AttrValue, "attr_value")      \
    F(std::string, Icon, "icon")         \
    F(std::string, Desc, "desc")         \
    F(std::string, Source, "source")

class Prop final : public RowBase {
    GAME_ROW_DECLARE(Prop, "Prop", GAME_PROP_FIELDS)

    // Every field zero or empty: the row of a saved record before it is linked to the table.
    Prop() = default;
};

#define GAME_FORGE_FIELDS(F)                 \
    F(int, Id, "id")                         \
    F(std::string, Name, "name")             \
    F(int, Color, "color")                   \
    F(int, Lv, "lv")                         \
    F(float, Factor, "factor")               \
    F(float, SuccessRate, "success_rate")    \
    F(int, NeedPhase, "need_phase")          \
    F(RowList<Pair>, PropPairs, "prop_pairs") \
    F(int, GemCost, "gem_cost")              \
    F(std::string, Desc, "desc")

class Forge final : public RowBase {
    GAME_ROW_DECLARE(Forge, "Forge", GAME_FORGE_FIELDS)
};

#define GAME_REFINE_FIELDS(F)                \
    F(int, Id, "id")                         \
    F(std::string, Name, "name")             \
    F(int, Color, "color")                   \
    F(int, Phase, "phase")                   \
    F(float, SuccessRate, "success_rate")    \
    F(RowList<Pair>, PropPairs, "prop_pairs") \
    F(int, GemCost, "gem_cost")              \
    F(std::string, Desc, "desc")

class Refine final : public RowBase {
    GAME_ROW_DECLARE(Refine, "Refine", GAME_REFINE_FIELDS)
};

}  // namespace game
