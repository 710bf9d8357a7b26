#include "combat/buff/BlockAttr.h"

#include <stdexcept>
#include <string>

#include "combat/attr/AvatarBaseVo.h"

namespace game {

namespace {

// The announcing float members that buffs and passives reach (wind and cooldown are left out).
#define GAME_BLOCK_FLOATS_(X) \
    X(AttackFrequency)        \
    X(Dodge)                  \
    X(Counter)                \
    X(CriticalRate)           \
    X(CriticalDamageRate)     \
    X(Suck)                   \
    X(StarDebuffDizzyDuration) \
    X(DecreaseDefense)        \
    X(IgnoreDefense)          \
    X(AttackPercent)          \
    X(DefensePercent)         \
    X(PhysicalBonus)          \
    X(WaterBonus)             \
    X(FireBonus)              \
    X(IceBonus)               \
    X(ThunderBonus)           \
    X(GrassBonus)             \
    X(PhysicalResistance)     \
    X(WaterResistance)        \
    X(FireResistance)         \
    X(IceResistance)          \
    X(ThunderResistance)      \
    X(GrassResistance)

[[noreturn]] void NotAnAttribute(AttrType code) {
    throw std::invalid_argument("BlockAttr: no block attribute for code " + std::to_string(ToInt(code)));
}

}  // namespace

bool BlockAttr::IsInt(AttrType code) {
    return code == AttrType::Attack || code == AttrType::Defense || code == AttrType::PostwarHealing;
}

bool BlockAttr::IsFloat(AttrType code) {
    switch (code) {
#define GAME_BLOCK_CASE_(name) case AttrType::name:
        GAME_BLOCK_FLOATS_(GAME_BLOCK_CASE_)
#undef GAME_BLOCK_CASE_
        case AttrType::ElementalMastery:
        case AttrType::ReactionFactor:
            return true;
        default:
            return false;
    }
}

int BlockAttr::GetInt(const AvatarBaseVo& block, AttrType code) {
    switch (code) {
        case AttrType::Attack:
            return block.Attack();
        case AttrType::Defense:
            return block.Defense();
        case AttrType::PostwarHealing:
            return block.PostwarHealing();
        default:
            NotAnAttribute(code);
    }
}

void BlockAttr::SetInt(AvatarBaseVo& block, AttrType code, int value) {
    switch (code) {
        case AttrType::Attack:
            return block.SetAttack(value);
        case AttrType::Defense:
            return block.SetDefense(value);
        case AttrType::PostwarHealing:
            return block.SetPostwarHealing(value);
        default:
            NotAnAttribute(code);
    }
}

float BlockAttr::GetFloat(const AvatarBaseVo& block, AttrType code) {
    switch (code) {
#define GAME_BLOCK_GET_(name) \
    case AttrType::name:      \
        return block.name();
        GAME_BLOCK_FLOATS_(GAME_BLOCK_GET_)
#undef GAME_BLOCK_GET_
        case AttrType::ElementalMastery:
            return block.ElementalMastery;
        case AttrType::ReactionFactor:
            return block.ReactionFactor;
        case AttrType::ShieldFactor:
            return block.ShieldFactor;
        default:
            NotAnAttribute(code);
    }
}

void BlockAttr::SetFloat(AvatarBaseVo& block, AttrType code, float value) {
    switch (code) {
#define GAME_BLOCK_SET_(name) \
    case AttrType::name:      \
        return block.Set##name(value);
        GAME_BLOCK_FLOATS_(GAME_BLOCK_SET_)
#undef GAME_BLOCK_SET_
        case AttrType::ElementalMastery:
            block.ElementalMastery = value;
            return;
        case AttrType::ReactionFactor:
            block.ReactionFactor = value;
            return;
        case AttrType::ShieldFactor:
            block.ShieldFactor = value;
            return;
        default:
            NotAnAttribute(code);
    }
}

}  // namespace game
