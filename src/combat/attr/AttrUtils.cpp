/*
 * Turns one attribute of a combatant record into a number or display text. Two switches, one for
 * integers and one for floats, are generated from the attribute table: the display column of a row
 * picks the macro that writes its case in one switch and an empty macro in the other. Percent_None
 * rows get no case in either. The text method asks IsIntAttr which switch to use, so that test and
 * the macros have to agree on the display column.
 */
#include "combat/attr/AttrUtils.h"

#include "combat/EnumNames.h"
#include "combat/Rounding.h"
#include "combat/attr/AttrKinds.h"
#include "combat/attr/CombatUnitVo.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"

namespace game {

namespace {

constexpr int PowerMaxValue = 200;

// The element of a bonus or resistance kind: its distance from the physical one.
ElementalType ElementOf(AttrType kind, AttrType physical) {
    // Holds only while the codes of a group run in element order without gaps: a kind two codes
    // after the physical one gives element 2.
    return static_cast<ElementalType>(ToInt(kind) - ToInt(physical));
}

}  // namespace

// Rests on the order of AttrDisplay, where the Int_ values follow the Percent_ ones. A code
// outside the table counts as Percent_None and so is not an integer.
bool AttrUtils::IsIntAttr(AttrType attrType) { return AttrKinds::ShowsAsInt(attrType); }

// The display value of each kind comes from the display column of the attribute table.
#define GAME_ATTR_DISPLAY_ROW_(op, name, code, block, display) GAME_ATTR_##op##_##display(name)
#define GAME_ATTR_DISPLAY_SKIP_(name)

// The case macros use the names record and value from the function they expand in, so renaming
// those there breaks them.
#define GAME_ATTR_INT_Int_Health(name) \
    case AttrType::name:               \
        return record.Health;
#define GAME_ATTR_INT_Int_Sum(name) \
    case AttrType::name:            \
        return record.name();
// Half to even means 100.5 gives 100 and 101.5 gives 102.
#define GAME_ATTR_INT_Int_Rounded(name) \
    case AttrType::name:                \
        return RoundHalfEvenToInt(record.name());
#define GAME_ATTR_INT_Int_PowerMax(name) \
    case AttrType::name:                 \
        return PowerMaxValue;
// A display value needs a macro for both INT and FLOAT, even an empty one, or the table no longer
// expands to valid code.
#define GAME_ATTR_INT_Percent_None GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_INT_Percent_Sum GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_INT_Percent_Bonus GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_INT_Percent_Resistance GAME_ATTR_DISPLAY_SKIP_

#define GAME_ATTR_FLOAT_Percent_Sum(name) \
    case AttrType::name:                  \
        value = record.name();            \
        break;
#define GAME_ATTR_FLOAT_Percent_Bonus(name)                                    \
    case AttrType::name:                                                       \
        value = record.GetBonus(ElementOf(AttrType::name, AttrType::PhysicalBonus)); \
        break;
#define GAME_ATTR_FLOAT_Percent_Resistance(name)                                               \
    case AttrType::name:                                                                       \
        value = record.GetResistance(ElementOf(AttrType::name, AttrType::PhysicalResistance)); \
        break;
#define GAME_ATTR_FLOAT_Percent_None GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_FLOAT_Int_Health GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_FLOAT_Int_Sum GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_FLOAT_Int_Rounded GAME_ATTR_DISPLAY_SKIP_
#define GAME_ATTR_FLOAT_Int_PowerMax GAME_ATTR_DISPLAY_SKIP_

int AttrUtils::GetAttrValue_Int(AttrType attrType, const CombatUnitVo& record) {
    switch (attrType) {
        GAME_ATTR_TABLE(GAME_ATTR_DISPLAY_ROW_, INT)
        default:
            return 0;
    }
}

float AttrUtils::GetAttrValue_Float(AttrType attrType, const CombatUnitVo& record) {
    float value = 0;
    switch (attrType) {
        GAME_ATTR_TABLE(GAME_ATTR_DISPLAY_ROW_, FLOAT)
        default:
            // Does not return: value keeps its 0, and the log line after the switch runs as well.
            GAME_LOG("GetAttrValue attrType: " + AttrTypeName(attrType));
    }
    GAME_LOG("return GetAttrValue attrType: " + AttrTypeName(attrType));
    return value;
}

std::string AttrUtils::GetAttrValueStr(AttrType attrType, const CombatUnitVo& record, std::string_view format,
                                       bool percentSymbol) {
    // The format and the percent symbol have no effect on integer kinds.
    if (IsIntAttr(attrType)) return std::to_string(GetAttrValue_Int(attrType, record));
    return UIUtils::PercentStr(GetAttrValue_Float(attrType, record), format, percentSymbol);
}

}  // namespace game
