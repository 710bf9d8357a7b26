#include "combat/attr/AttrUtils.h"

#include "combat/Rounding.h"
#include "combat/attr/CombatUnitVo.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

namespace {

constexpr int PowerMaxValue = 200;

}  // namespace

std::string AttrUtils::Name(AttrType attrType) {
    switch (attrType) {
#define GAME_ATTR_NAME_(name) \
    case AttrType::name:      \
        return #name;
        GAME_ATTR_NAME_(None)
        GAME_ATTR_NAME_(HP) GAME_ATTR_NAME_(Attack) GAME_ATTR_NAME_(Defense) GAME_ATTR_NAME_(AttackFrequency)
            GAME_ATTR_NAME_(Dodge) GAME_ATTR_NAME_(Counter) GAME_ATTR_NAME_(CriticalRate) GAME_ATTR_NAME_(
                CriticalDamageRate) GAME_ATTR_NAME_(Suck) GAME_ATTR_NAME_(PostwarHealing)
                GAME_ATTR_NAME_(StarDebuffDizzyDuration) GAME_ATTR_NAME_(Anger) GAME_ATTR_NAME_(CoolingDown)
                    GAME_ATTR_NAME_(DecreaseDefense) GAME_ATTR_NAME_(IgnoreDefense)
                        GAME_ATTR_NAME_(ElementalMastery) GAME_ATTR_NAME_(ReactionFactor)
                            GAME_ATTR_NAME_(HpPercent) GAME_ATTR_NAME_(AttackPercent)
                                GAME_ATTR_NAME_(DefensePercent) GAME_ATTR_NAME_(PhysicalBonus)
                                    GAME_ATTR_NAME_(WaterBonus) GAME_ATTR_NAME_(FireBonus)
                                        GAME_ATTR_NAME_(IceBonus) GAME_ATTR_NAME_(ThunderBonus)
                                            GAME_ATTR_NAME_(GrassBonus) GAME_ATTR_NAME_(WindBonus)
                                                GAME_ATTR_NAME_(PowerMax) GAME_ATTR_NAME_(ShieldFactor)
                                                    GAME_ATTR_NAME_(PhysicalResistance)
                                                        GAME_ATTR_NAME_(WaterResistance)
                                                            GAME_ATTR_NAME_(FireResistance)
                                                                GAME_ATTR_NAME_(IceResistance)
                                                                    GAME_ATTR_NAME_(ThunderResistance)
                                                                        GAME_ATTR_NAME_(GrassResistance)
                                                                            GAME_ATTR_NAME_(WindResistance)
                                                                                GAME_ATTR_NAME_(AttackDamage)
                                                                                    GAME_ATTR_NAME_(Damage)
#undef GAME_ATTR_NAME_
    }
    return std::to_string(ToInt(attrType));
}

bool AttrUtils::IsIntAttr(AttrType attrType) {
    return attrType == AttrType::HP || attrType == AttrType::Attack || attrType == AttrType::Defense ||
           attrType == AttrType::ElementalMastery || attrType == AttrType::PowerMax;
}

int AttrUtils::GetAttrValue_Int(AttrType attrType, const CombatUnitVo& record) {
    switch (attrType) {
        case AttrType::HP:
            return record.Health;
        case AttrType::Attack:
            return record.Attack();
        case AttrType::Defense:
            return record.Defense();
        case AttrType::ElementalMastery:
            return RoundHalfEvenToInt(record.ElementalMastery());
        case AttrType::PowerMax:
            return PowerMaxValue;
        default:
            return 0;
    }
}

float AttrUtils::GetAttrValue_Float(AttrType attrType, const CombatUnitVo& record) {
    float value = 0;
    switch (attrType) {
        case AttrType::Dodge:
            value = record.Dodge();
            break;
        case AttrType::Counter:
            value = record.Counter();
            break;
        case AttrType::CriticalRate:
            value = record.CriticalRate();
            break;
        case AttrType::CriticalDamageRate:
            value = record.CriticalDamageRate();
            break;
        case AttrType::Suck:
            value = record.Suck();
            break;
        case AttrType::CoolingDown:
            value = record.CoolingDown();
            break;
        default: {
            int code = ToInt(attrType);
            if (code >= ToInt(AttrType::PhysicalBonus) && code <= ToInt(AttrType::WindBonus)) {
                value = record.GetBonus(static_cast<ElementalType>(code - ToInt(AttrType::PhysicalBonus)));
            } else if (code >= ToInt(AttrType::PhysicalResistance) &&
                       code <= ToInt(AttrType::WindResistance)) {
                value = record.GetResistance(
                    static_cast<ElementalType>(code - ToInt(AttrType::PhysicalResistance)));
            } else {
                platform::Log("GetAttrValue attrType: " + Name(attrType));
            }
        }
    }
    platform::Log("return GetAttrValue attrType: " + Name(attrType));
    return value;
}

std::string AttrUtils::GetAttrValueStr(AttrType attrType, const CombatUnitVo& record, std::string_view format,
                                       bool percentSymbol) {
    if (IsIntAttr(attrType)) return std::to_string(GetAttrValue_Int(attrType, record));
    // The percentage text of the UI helpers: value x 100 in the number format, then "%".
    std::string text = platform::FormatNumber(GetAttrValue_Float(attrType, record) * 100, format);
    return percentSymbol ? text + "%" : text;
}

}  // namespace game
