#include "combat/attr/AttrUtils.h"

#include "combat/EnumNames.h"
#include "combat/Rounding.h"
#include "combat/attr/CombatUnitVo.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"

namespace game {

namespace {

constexpr int PowerMaxValue = 200;

}  // namespace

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
                platform::Log("GetAttrValue attrType: " + AttrTypeName(attrType));
            }
        }
    }
    platform::Log("return GetAttrValue attrType: " + AttrTypeName(attrType));
    return value;
}

std::string AttrUtils::GetAttrValueStr(AttrType attrType, const CombatUnitVo& record, std::string_view format,
                                       bool percentSymbol) {
    if (IsIntAttr(attrType)) return std::to_string(GetAttrValue_Int(attrType, record));
    return UIUtils::PercentStr(GetAttrValue_Float(attrType, record), format, percentSymbol);
}

}  // namespace game
