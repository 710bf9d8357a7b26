#pragma once
#include "combat/attr/AvatarBaseVo.h"

namespace game {

// Copies what a base block takes as it stands from a hero-level or monster-level row: level and
// level factor, the rates, attack timing, stars, start-of-fight delay, the six resistances and the
// shield. A monster row's star-clash stun length is copied too (hero rows have none). Attack,
// defense and hit points (scaled for monsters) and the row's life steal, after-battle healing, hits
// per attack and experience are left to the caller or unused.
template <typename Row>
void CopyLevelStats(AvatarBaseVo& block, const Row& row) {
    block.Lv = row.Lv;
    block.LvFactor = row.LvFactor;
    block.SetDodge(row.Dodge);
    block.SetCounter(row.Counter);
    block.SetAttackFrequency(row.AttackFrequency);
    block.AttackInterval = row.AttackInterval;
    block.SetCriticalRate(row.CriticalRate);
    block.SetCriticalDamageRate(row.CriticalDamageRate);
    block.MaxStar = row.MaxStar;
    if constexpr (requires { row.StarDebuffDizzyDuration; })
        block.SetStarDebuffDizzyDuration(row.StarDebuffDizzyDuration);
    block.CombatDelay = row.CombatDelay;
    block.SetPhysicalResistance(row.PhysicalResistance);
    block.SetWaterResistance(row.WaterResistance);
    block.SetFireResistance(row.FireResistance);
    block.SetIceResistance(row.IceResistance);
    block.SetThunderResistance(row.ThunderResistance);
    block.SetGrassResistance(row.GrassResistance);
    block.Shield = static_cast<float>(row.Shield);
    block.ShieldFactor = row.ShieldFactor;
}

}  // namespace game
