#pragma once
#include <string>
#include <string_view>

#include "config/Color.h"
#include "config/enums/GameEnums.h"
#include "config/tables/EquipRows.h"
#include "progression/equip/EquipVo.h"
#include "progression/equip/PropVo.h"

namespace game {

// Texts, sprite paths, prices, scores and decomposition worth of equipment.
class EquipUtils {
public:
    // Sum over the item's affixes of round-half-even(value * 100 / multiplier * 10).
    static int CalacEquipScore(EquipVo& item);

    // HP, Attack, Defense and ElementalMastery as whole numbers; the rest as floats.
    static float GetAttrValue(AttrType type, const EquipVo& item);
    static int GetAttrValue_Int(AttrType type, const EquipVo& item);
    static float GetAttrValue_Float(AttrType type, const EquipVo& item);
    static std::string GetAttrValueStr(AttrType type, const EquipVo& item, std::string_view format,
                                       bool percentSymbol);
    static std::string GetAttrName(AttrType type);
    static std::string AttrStrFormat(AttrType type, std::string_view defaultFormat);
    static bool AttrPercentSymbol(AttrType type);

    // Rewrites the sixteen derived fields of a row from its colour and returns it.
    static const Equip& GenerateEquipAttrs(const Equip& row);

    static std::string BuildEquipIconUrl(const Equip& row);
    static std::string BuildEquipColorUrl(int color);
    static std::string BuildEquipColorGlowUrl(int color);
    static std::string BuildChestUrl(const Equip& row, int chestStatus);
    static game::Color Color(int color);
    static std::string Color2Str(int color);
    static std::string Type2Str(int type);

    // The first element with that slot, or nullptr.
    static EquipVoPtr GetEquipVo(const EquipList& items, int order);
    static PropVoPtr GetPropVo(const PropList& stacks, int order);

    static int GetPhase(int lv) { return lv / 10; }
    static int GemChestCost(int color, int phase) { return color * 200 + phase * 30 + 200; }
    static int GoldChestCost(int color, int phase) { return phase * 50 + color * 500 + 500; }
    // Gems for decomposing an item of the row.
    static int DocomposeEquipGemWorth(const Equip& row);
    static bool CheckDress(const Equip&) { return true; }
    static bool IsWeapon(const EquipVo& item);

private:
    static bool IsWholeNumberAttr(AttrType type);
};

}  // namespace game
