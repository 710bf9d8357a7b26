/*
 * Holds one block of attributes and tells listeners when an announcing one changes. A setter
 * stores its value and then calls Announced, which marks the bonus or resistance list stale if the
 * code belongs to it and raises the event. The lists are rebuilt lazily, on the next read after
 * such a write. Clear writes the fields directly, so it raises nothing and has to mark both lists
 * stale itself.
 */
#include "combat/attr/AvatarBaseVo.h"

#include <algorithm>

namespace game {

void AvatarBaseVo::SetAttack(int value) {
    attack_ = value;
    Announced(AttrType::Attack);
}

void AvatarBaseVo::SetDefense(int value) {
    defense_ = value;
    Announced(AttrType::Defense);
}

void AvatarBaseVo::SetPostwarHealing(int value) {
    postwarHealing_ = value;
    Announced(AttrType::PostwarHealing);
}

void AvatarBaseVo::SetCurrentAnger(int value) {
    currentAnger_ = std::max(value, MaxAnger);
    Announced(AttrType::Anger);
}

void AvatarBaseVo::Announced(AttrType code) {
    int value = ToInt(code);
    // The range tests need the seven bonus codes, and likewise the seven resistance codes, to lie
    // together with Physical first and Wind last.
    if (value >= ToInt(AttrType::PhysicalBonus) && value <= ToInt(AttrType::WindBonus)) bonusStale_ = true;
    if (value >= ToInt(AttrType::PhysicalResistance) && value <= ToInt(AttrType::WindResistance))
        resistanceStale_ = true;
    // Fired after the stale marks, so a listener that reads a list from inside the event already
    // gets the new values.
    FireOnAttrUpdated(code);
}

void AvatarBaseVo::FireOnAttrUpdated(AttrType code) {
    // Switching the flag off silences the event only; the value is stored and the lists are marked
    // stale all the same.
    if (enableAttrUpdatedInvoke && OnAttrUpdated.HasSubscribers()) OnAttrUpdated.Invoke(code);
}

void AvatarBaseVo::Refresh(std::optional<std::vector<float>>& list, bool& stale,
                           std::initializer_list<float> values) {
    if (!list) {
        list.emplace(values);
    } else if (stale) {
        // Overwrites in place, so references handed out earlier stay valid and see the new values.
        // The list was built from the same seven fields, so the sizes match.
        std::copy(values.begin(), values.end(), list->begin());
    }
    stale = false;
}

const std::vector<float>& AvatarBaseVo::BonusList() {
    Refresh(bonusList_, bonusStale_,
            {PhysicalBonus_, WaterBonus_, FireBonus_, IceBonus_, ThunderBonus_, GrassBonus_, WindBonus_});
    return *bonusList_;
}

const std::vector<float>& AvatarBaseVo::ResistanceList() {
    Refresh(resistanceList_, resistanceStale_,
            {PhysicalResistance_, WaterResistance_, FireResistance_, IceResistance_, ThunderResistance_,
             GrassResistance_, WindResistance_});
    return *resistanceList_;
}

float AvatarBaseVo::Resistance(ElementalType element) {
    switch (element) {
        case ElementalType::Physical: return PhysicalResistance_;
        case ElementalType::Water: return WaterResistance_;
        case ElementalType::Fire: return FireResistance_;
        case ElementalType::Ice: return IceResistance_;
        case ElementalType::Thunder: return ThunderResistance_;
        case ElementalType::Grass: return GrassResistance_;
        case ElementalType::Wind: return WindResistance_;
        // The list has seven entries, so at() throws for an element beyond them.
        default: return ResistanceList().at(static_cast<size_t>(element));
    }
}

// Zeroes the summed attributes; keeps Id, Lv, LvFactor, the three percentages, CombatDelay, Shield,
// ShieldFactor, IsMonster and the listeners. Anger takes the cap as it stood before the reset.
void AvatarBaseVo::Clear() {
    // Has to be read before MaxAnger is zeroed below; a negative cap counts as 0.
    int angerBefore = std::max(MaxAnger, 0);
    MaxHealth = 0;
    attack_ = 0;
    defense_ = 0;
    Dodge_ = Counter_ = CriticalRate_ = CriticalDamageRate_ = 0;
    AttackFrequency_ = StarDebuffDizzyDuration_ = Suck_ = 0;
    postwarHealing_ = 0;
    PhysicalBonus_ = WaterBonus_ = FireBonus_ = IceBonus_ = ThunderBonus_ = GrassBonus_ = WindBonus_ = 0;
    PhysicalResistance_ = WaterResistance_ = FireResistance_ = IceResistance_ = 0;
    ThunderResistance_ = GrassResistance_ = WindResistance_ = 0;
    CoolingDown_ = 0;
    ElementalMastery = ReactionFactor = 0;
    DecreaseDefense_ = IgnoreDefense_ = 0;
    Health = MaxAnger = AngerDelta = 0;
    AttackInterval = GrowFactor = 0;
    CurrentStar = MaxStar = 0;
    currentAnger_ = angerBefore;
    // This is a multiplier, so its neutral value is 1, not 0.
    ReactionBaseMultipler = 1;
    enableAttrUpdatedInvoke = true;
    bonusStale_ = resistanceStale_ = true;
}

void AvatarBaseVo::AddHealth(int value) {
    // The inner max keeps the upper bound from falling below 0, which std::clamp requires. With 90
    // of 100 health, adding 20 gives 100 and adding -120 gives 0.
    Health = std::clamp(Health + value, 0, std::max(MaxHealth, 0));
}

}  // namespace game
