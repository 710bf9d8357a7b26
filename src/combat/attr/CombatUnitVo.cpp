/*
 * Computes a combatant's statistics on demand from its three attribute blocks, so a change to a
 * block shows in the next read and nothing needs recalculating. Health, attack and defense split
 * into a base part and an extra part, and the percentages scale the base part alone. Current
 * health, anger and stars are stored in the record itself and are checked against the computed
 * limits only where a method does so.
 */
#include "combat/attr/CombatUnitVo.h"

#include <algorithm>

#include "combat/Rounding.h"
#include "combat/records/ShieldVo.h"

namespace game {

// The base block stays null here and has to be assigned before a statistic is read, since the sums
// dereference all three blocks. The type is written game::AvatarBaseVo because a member of the
// same name hides it inside the class.
CombatUnitVo::CombatUnitVo()
    : EquipAttrVo(std::make_shared<game::AvatarBaseVo>()),
      ExtraAttrVo(std::make_shared<game::AvatarBaseVo>()) {}

void CombatUnitVo::SetCurrentStar(int value) {
    currentStar_ = value;
    // Invoked after the store, and also when the value has not changed.
    OnStarUpdated.Invoke(value);
}

void CombatUnitVo::FireOnStarUpdated() {
    OnStarUpdated.Invoke(currentStar_);
}

int CombatUnitVo::MaxHealthBase() const {
    return AvatarBaseVo->MaxHealth;
}

int CombatUnitVo::MaxHealthExtra() const {
    // With a base of 1001, 200 from equipment and 50 percent, the product 500.5 rounds to 500, so
    // the extra part is 700 and the maximum 1701.
    return EquipAttrVo->MaxHealth + ExtraAttrVo->MaxHealth +
           RoundHalfEvenToInt(HpPercent() * static_cast<float>(MaxHealthBase()));
}

int CombatUnitVo::MaxHealth() const {
    return MaxHealthBase() + MaxHealthExtra();
}

int CombatUnitVo::AttackBase() const {
    return AvatarBaseVo->Attack() + AttackWeaponBase;
}

int CombatUnitVo::AttackExtra() const {
    // The weapon base is taken off again here because AttackBase includes it; in Attack it
    // therefore counts only through the percentage. A block attack of 100, a weapon base of 50 and
    // 50 percent give 150 + (75 - 50) = 175.
    return EquipAttrVo->Attack() + ExtraAttrVo->Attack() +
           RoundHalfEvenToInt(AttackPercent() * static_cast<float>(AttackBase())) - AttackWeaponBase;
}

int CombatUnitVo::Attack() const {
    return AttackBase() + AttackExtra();
}

int CombatUnitVo::DefenseBase() const {
    return AvatarBaseVo->Defense();
}

int CombatUnitVo::DefenseExtra() const {
    return EquipAttrVo->Defense() + ExtraAttrVo->Defense() +
           RoundHalfEvenToInt(DefensePercent() * static_cast<float>(DefenseBase()));
}

int CombatUnitVo::Defense() const {
    return DefenseBase() + DefenseExtra();
}

#define GAME_UNIT_FLOAT_SUM_(name)                                        \
    float CombatUnitVo::name() const {                                    \
        return Sum([](const game::AvatarBaseVo& b) { return b.name(); }); \
    }
// Defines one summing getter per announcing float, matching the declarations that the header
// generates from the same list.
GAME_AVATAR_ANNOUNCED_FLOATS(GAME_UNIT_FLOAT_SUM_)
#undef GAME_UNIT_FLOAT_SUM_

#define GAME_UNIT_FIELD_SUM_(type, name)                                \
    type CombatUnitVo::name() const {                                   \
        return Sum([](const game::AvatarBaseVo& b) { return b.name; }); \
    }
GAME_UNIT_FIELD_SUM_(float, AttackInterval)
GAME_UNIT_FIELD_SUM_(float, GrowFactor)
GAME_UNIT_FIELD_SUM_(float, ElementalMastery)
GAME_UNIT_FIELD_SUM_(float, ReactionFactor)
GAME_UNIT_FIELD_SUM_(float, ShieldFactor)
GAME_UNIT_FIELD_SUM_(int, MaxStar)
#undef GAME_UNIT_FIELD_SUM_

int CombatUnitVo::PostwarHealing() const {
    return Sum([](const game::AvatarBaseVo& b) { return b.PostwarHealing(); });
}

float CombatUnitVo::GetBonus(game::ElementalType element) const {
    auto index = static_cast<size_t>(element);
    // Takes the block as non-const because BonusList may rebuild its cached list, even though this
    // method is const.
    return Sum([index](game::AvatarBaseVo& b) { return b.BonusList().at(index); });
}

float CombatUnitVo::GetResistance(game::ElementalType element) const {
    return Sum([element](game::AvatarBaseVo& b) { return b.Resistance(element); });
}

int CombatUnitVo::MaxAnger() const {
    return AvatarBaseVo->MaxAnger + ExtraAttrVo->MaxAnger;
}

int CombatUnitVo::AngerDelta() const {
    return AvatarBaseVo->AngerDelta + ExtraAttrVo->AngerDelta;
}

float CombatUnitVo::Shield() const {
    float points = Sum([](const game::AvatarBaseVo& b) { return b.Shield; });
    // The factors of the blocks are added up first and then applied once: 100 points with 0.25 in
    // total give 125.
    return points * (1 + ShieldFactor());
}

float CombatUnitVo::HealthNormalized() const {
    int max = MaxHealth();
    // Avoids dividing by zero on a record whose blocks hold no health yet.
    if (max <= 0) return 0;
    return std::clamp(static_cast<float>(Health) / static_cast<float>(max), 0.0f, 1.0f);
}

void CombatUnitVo::CapAnger() {
    // The limit is summed afresh, so a buff on the extra block that changes it counts from the
    // next gain.
    if (CurrentAnger > MaxAnger()) CurrentAnger = MaxAnger();
}

void CombatUnitVo::Angry() {
    CurrentAnger += AngerDelta();
    CapAnger();
}

void CombatUnitVo::Angry(int anger) {
    CurrentAnger += anger;
    CapAnger();
}

bool CombatUnitVo::CheckShieldEnabled() const {
    // The order matters: the pointer is tested before it is used, and the shield's size is known
    // to be above 0 before it divides.
    return ShieldVo && ShieldVo->Id > 0 && ShieldVo->Shield > 0 &&
           ShieldVo->CurrentShield / ShieldVo->Shield > 0;
}

void CombatUnitVo::Rebirth() {
    Health = MaxHealth();
    if (ShieldVo) ShieldVo->Reset();
}

}  // namespace game
