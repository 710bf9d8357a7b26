#include "combat/EnumNames.h"

namespace game {

std::string AttrTypeName(AttrType value) {
    switch (value) {
        // clang-format off
        case AttrType::None: return "None";
        case AttrType::HP: return "HP";
        case AttrType::Attack: return "Attack";
        case AttrType::Defense: return "Defense";
        case AttrType::AttackFrequency: return "AttackFrequency";
        case AttrType::Dodge: return "Dodge";
        case AttrType::Counter: return "Counter";
        case AttrType::CriticalRate: return "CriticalRate";
        case AttrType::CriticalDamageRate: return "CriticalDamageRate";
        case AttrType::Suck: return "Suck";
        case AttrType::PostwarHealing: return "PostwarHealing";
        case AttrType::StarDebuffDizzyDuration: return "StarDebuffDizzyDuration";
        case AttrType::Anger: return "Anger";
        case AttrType::CoolingDown: return "CoolingDown";
        case AttrType::DecreaseDefense: return "DecreaseDefense";
        case AttrType::IgnoreDefense: return "IgnoreDefense";
        case AttrType::ElementalMastery: return "ElementalMastery";
        case AttrType::ReactionFactor: return "ReactionFactor";
        case AttrType::HpPercent: return "HpPercent";
        case AttrType::AttackPercent: return "AttackPercent";
        case AttrType::DefensePercent: return "DefensePercent";
        case AttrType::PhysicalBonus: return "PhysicalBonus";
        case AttrType::WaterBonus: return "WaterBonus";
        case AttrType::FireBonus: return "FireBonus";
        case AttrType::IceBonus: return "IceBonus";
        case AttrType::ThunderBonus: return "ThunderBonus";
        case AttrType::GrassBonus: return "GrassBonus";
        case AttrType::WindBonus: return "WindBonus";
        case AttrType::PowerMax: return "PowerMax";
        case AttrType::ShieldFactor: return "ShieldFactor";
        case AttrType::PhysicalResistance: return "PhysicalResistance";
        case AttrType::WaterResistance: return "WaterResistance";
        case AttrType::FireResistance: return "FireResistance";
        case AttrType::IceResistance: return "IceResistance";
        case AttrType::ThunderResistance: return "ThunderResistance";
        case AttrType::GrassResistance: return "GrassResistance";
        case AttrType::WindResistance: return "WindResistance";
        case AttrType::AttackDamage: return "AttackDamage";
        case AttrType::Damage: return "Damage";
            // clang-format on
    }
    return std::to_string(ToInt(value));
}

std::string ReactionTypeName(ReactionType value) {
    switch (value) {
        // clang-format off
        case ReactionType::None: return "None";
        case ReactionType::Evaporate: return "Evaporate";
        case ReactionType::Thaw: return "Thaw";
        case ReactionType::Electrification: return "Electrification";
        case ReactionType::Superload: return "Superload";
        case ReactionType::SuperConductivity: return "SuperConductivity";
        case ReactionType::Burning: return "Burning";
        case ReactionType::Freeze: return "Freeze";
        case ReactionType::Blossom: return "Blossom";
        case ReactionType::PrimarySurge: return "PrimarySurge";
        case ReactionType::SuperSurge: return "SuperSurge";
        case ReactionType::VineSurge: return "VineSurge";
        case ReactionType::SuperBlossom: return "SuperBlossom";
        case ReactionType::BurningBlossom: return "BurningBlossom";
        case ReactionType::Spread: return "Spread";
            // clang-format on
    }
    return std::to_string(ToInt(value));
}

}  // namespace game
