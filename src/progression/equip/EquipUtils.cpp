/*
 * Turns equipment data into numbers and texts for display, scoring and pricing, without state of
 * its own. IsWholeNumberAttr splits the attributes into two groups, and the value getters, the
 * formatting and the percent sign all follow that split. Values come from EquipVo's accessors,
 * which read the row fields that GenerateEquipAttrs fills in, so that rewrite has to happen before
 * an item's values or score are used. The remaining functions build sprite paths, look up constant
 * tables or find items by slot.
 */
#include "progression/equip/EquipUtils.h"

#include <algorithm>
#include <array>
#include <utility>

#include "combat/Rounding.h"
#include "config/Consts.h"
#include "config/GameConfig.h"
#include "config/ResConsts.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"

namespace game {

namespace {

// The derived row fields in the order they are rewritten, with their multiplier's attribute.
constexpr std::array<std::pair<std::string_view, AttrType>, 16> DerivedFields{{
    {"CriticalRate", AttrType::CriticalRate},
    {"CriticalDamageRate", AttrType::CriticalDamageRate},
    {"HpPercent", AttrType::HpPercent},
    {"AttackPercent", AttrType::AttackPercent},
    {"DefensePercent", AttrType::DefensePercent},
    {"PhysicalBonus", AttrType::PhysicalBonus},
    {"WaterBonus", AttrType::WaterBonus},
    {"FireBonus", AttrType::FireBonus},
    {"IceBonus", AttrType::IceBonus},
    {"ThunderBonus", AttrType::ThunderBonus},
    {"GrassBonus", AttrType::GrassBonus},
    {"WindBonus", AttrType::WindBonus},
    {"ElementalMastery", AttrType::ElementalMastery},
    {"Counter", AttrType::Counter},
    {"Dodge", AttrType::Dodge},
    {"Suck", AttrType::Suck},
}};

// Returns a copy of the shared pointer, so the caller shares ownership of the item. If two items
// hold the same slot, the earlier one in the list wins.
template <typename List>
typename List::value_type FirstAtOrder(const List& items, int order) {
    auto it =
        std::find_if(items.begin(), items.end(), [order](const auto& item) { return item->order == order; });
    return it == items.end() ? nullptr : *it;
}

template <size_t N>
std::string TextAt(const std::array<const char*, N>& texts, int index) {
    // The checked access throws std::out_of_range for a bad index; a negative one becomes a huge
    // size_t and is caught the same way.
    return texts.at(static_cast<size_t>(index));
}

}  // namespace

// Adding an attribute here also needs a case in GetAttrValue_Int, or its value will read as 0.
bool EquipUtils::IsWholeNumberAttr(AttrType type) {
    return type == AttrType::HP || type == AttrType::Attack || type == AttrType::Defense ||
           type == AttrType::ElementalMastery;
}

// Takes the item by non-const reference because GetAttrTypes refills a list inside it. The loop
// walks that same list, so nothing in the body may call GetAttrTypes on this item again.
int EquipUtils::CalacEquipScore(EquipVo& item) {
    int score = 0;
    for (AttrType type : item.GetAttrTypes()) {
        const float value = GetAttrValue(type, item);
        const float multiple = Consts::AttrMultiplyDict[type];
        // Derived fields already contain the multiplier, so dividing by it puts different
        // attributes on one scale. At colour 2 the row value is 0.04 times the multiplier; with a
        // total item factor of 1 the base value is 4 and the affix scores 40.
        const float baseValue = value * 100 / multiple;
        // Each affix is rounded before it is added, so rounding the total instead could give a
        // different score.
        const int attrScore = RoundHalfEvenToInt(baseValue * 10);
        GAME_LOG("CalacEquipScore attrType: " + std::to_string(ToInt(type)) +
                 " attrValue: " + platform::ToText(value) + " multiple: " + platform::ToText(multiple) +
                 " baseValue: " + platform::ToText(baseValue) + " attrScore: " + std::to_string(attrScore));
        score += attrScore;
    }
    return score;
}

float EquipUtils::GetAttrValue(AttrType type, const EquipVo& item) {
    return IsWholeNumberAttr(type) ? static_cast<float>(GetAttrValue_Int(type, item))
                                   : GetAttrValue_Float(type, item);
}

int EquipUtils::GetAttrValue_Int(AttrType type, const EquipVo& item) {
    switch (type) {
        case AttrType::HP:
            return item.Health();
        case AttrType::Attack:
            return item.Attack();
        case AttrType::Defense:
            return item.Defense();
        case AttrType::ElementalMastery:
            // The mastery accessor returns an unrounded float, while the three flat attributes
            // above arrive as integers already.
            return RoundHalfEvenToInt(item.ElementalMastery());
        default:
            return 0;
    }
}

// Whole-number attributes fall into the default and give 0, so a caller that does not know the
// group should go through GetAttrValue.
float EquipUtils::GetAttrValue_Float(AttrType type, const EquipVo& item) {
    switch (type) {
        case AttrType::Dodge:
            return item.Dodge();
        case AttrType::Counter:
            return item.Counter();
        case AttrType::CriticalRate:
            return item.CriticalRate();
        case AttrType::CriticalDamageRate:
            return item.CriticalDamageRate();
        case AttrType::Suck:
            return item.Suck();
        case AttrType::CoolingDown:
            return item.CoolingDown();
        case AttrType::HpPercent:
            return item.HealthPercent();
        case AttrType::AttackPercent:
            return item.AttackPercent();
        case AttrType::DefensePercent:
            return item.DefensePercent();
        case AttrType::PhysicalBonus:
            return item.PhysicalBonus();
        case AttrType::WaterBonus:
            return item.WaterBonus();
        case AttrType::FireBonus:
            return item.FireBonus();
        case AttrType::IceBonus:
            return item.IceBonus();
        case AttrType::ThunderBonus:
            return item.ThunderBonus();
        case AttrType::GrassBonus:
            return item.GrassBonus();
        case AttrType::WindBonus:
            return item.WindBonus();
        default:
            return 0;
    }
}

std::string EquipUtils::GetAttrValueStr(AttrType type, const EquipVo& item, std::string_view format,
                                        bool percentSymbol) {
    // The format and percentSymbol arguments have no effect on whole-number attributes.
    if (IsWholeNumberAttr(type)) return std::to_string(GetAttrValue_Int(type, item));
    return UIUtils::PercentStr(GetAttrValue_Float(type, item), format, percentSymbol);
}

std::string EquipUtils::GetAttrName(AttrType type) {
    return Consts::GetAttrName(type);
}

std::string EquipUtils::AttrStrFormat(AttrType type, std::string_view defaultFormat) {
    return IsWholeNumberAttr(type) ? "0" : std::string(defaultFormat);
}

bool EquipUtils::AttrPercentSymbol(AttrType type) {
    return !IsWholeNumberAttr(type);
}

// Writes into the design row although it is const, so the change is seen by every item sharing
// that row. The values depend only on colour and multiplier, not on earlier results, so a repeated
// call passes the same numbers. HP, Attack and Defense are not derived and keep their table
// values.
const Equip& EquipUtils::GenerateEquipAttrs(const Equip& row) {
    // Colour 0 gives 0.02, and each further colour adds 0.01, so colour 4 gives 0.06.
    const float a = 0.01f + static_cast<float>(row.Color + 1) * 0.01f;
    for (const auto& [property, attr] : DerivedFields)
        row.SetDerivedAttr(property, a * Consts::AttrMultiplyDict[attr]);
    return row;
}

std::string EquipUtils::BuildEquipIconUrl(const Equip& row) {
    return "Sprites/Equip/Type" + std::to_string(row.Type) + "/" + std::to_string(row.Color) + "/" + row.Icon;
}

std::string EquipUtils::BuildEquipColorUrl(int color) {
    return TextAt(ResConsts::ColorFrameUrls, color);
}

std::string EquipUtils::BuildEquipColorGlowUrl(int color) {
    return "Sprites/Common/" + std::to_string(color);
}

std::string EquipUtils::BuildChestUrl(const Equip& row, int chestStatus) {
    // The two numbers are joined without a separator: colour 2 with status 1 ends in Chest21.
    return "Sprites/Chest/Chest" + std::to_string(row.Color) + std::to_string(chestStatus);
}

game::Color EquipUtils::Color(int color) {
    return Consts::EquipColors.at(static_cast<size_t>(color));
}

std::string EquipUtils::Color2Str(int color) {
    return TextAt(Consts::EquipColorStrs, color);
}

std::string EquipUtils::Type2Str(int type) {
    return TextAt(Consts::EquipTypeStrs, type);
}

EquipVoPtr EquipUtils::GetEquipVo(const EquipList& items, int order) {
    return FirstAtOrder(items, order);
}

PropVoPtr EquipUtils::GetPropVo(const PropList& stacks, int order) {
    return FirstAtOrder(stacks, order);
}

int EquipUtils::DocomposeEquipGemWorth(const Equip& row) {
    // The integer division makes the price rise every ten levels. Colour 2 at level 25 gives 400 +
    // 60 + 200 = 660, the same sum as GemChestCost for phase 2, which is then scaled by
    // DecomposeWorthOff and cut to a whole number.
    return static_cast<int>(GameConfig::DecomposeWorthOff *
                            static_cast<float>(row.Color * 200 + (row.Lv / 10) * 30 + 200));
}

bool EquipUtils::IsWeapon(const EquipVo& item) {
    return item.Type() == EquipType::Weapon;
}

}  // namespace game
