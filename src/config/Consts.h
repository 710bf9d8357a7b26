/*
 * Keeps the game's fixed numbers, names and colours as static members, so callers read them
 * without creating an object. Names and colours sit in arrays whose position is the enum value or
 * quality number, so inserting or reordering an entry shifts the meaning of those after it without
 * a compile error. Indexing such an array with [] is unchecked, while GetAttrName and
 * GetElementalName throw for a value outside their range. Affix multipliers go through
 * AttrMultiplyTable instead, which searches by attribute because only some attributes have one.
 */
#pragma once
#include <array>
#include <string>

#include "config/Color.h"
#include "config/enums/GameEnums.h"

namespace game {

// One entry of AttrMultiplyTable. A flat list of these pairs keeps the fill order, which a map
// keyed by attribute would not promise.
struct AttrMultiplier {
    AttrType attr;
    float multiplier;
};

// The attribute multipliers of equipment affixes: a lookup by attribute, iterated in fill order.
class AttrMultiplyTable {
public:
    // The constructor accepts an array of exactly this length, so adding or removing an affix
    // attribute means changing this number too. A shorter initializer list still compiles: the
    // entries left over become attribute 0 (HP) with multiplier 0, and a loop over the table would
    // meet them.
    static constexpr size_t Count = 19;
    constexpr explicit AttrMultiplyTable(const std::array<AttrMultiplier, Count>& entries) : entries_(entries) {}

    // The multiplier of an attribute; throws std::out_of_range for an attribute that has none.
    float at(AttrType attr) const;
    // Forwards to at(), so unlike operator[] of a standard map it never inserts a default entry: a
    // missing attribute throws. Ask contains() first when the attribute may have no multiplier.
    float operator[](AttrType attr) const { return at(attr); }
    bool contains(AttrType attr) const;

    // Both ends are const iterators into this object's own array: a loop can read the entries but
    // not change them, and the iterators must not outlive the table.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    constexpr size_t size() const { return Count; }

private:
    std::array<AttrMultiplier, Count> entries_;
};

// Game-wide constants: display names, colour tables, affix factors and the fixed limits and timings.
class Consts {
public:
    // Names by AttrType value 0..36 (29 has none).
    static constexpr std::array<const char*, 37> AttrNames{
        "生命", "攻击", "防御", "攻击速度", "闪避", "反击", "暴击率", "暴击伤害", "吸血", "战后恢复",
        "晕眩", "愤怒", "冷却缩减", "减防", "无视防御", "元素精通", "反应提升", "生命", "攻击", "防御",
        "物理伤害加成", "水元素伤害加成", "火元素伤害加成", "冰元素伤害加成", "雷元素伤害加成",
        "草元素伤害加成", "风元素伤害加成", "体力上限", "护盾强效", "", "物理抗性", "水元素抗性",
        "火元素抗性", "冰元素抗性", "雷元素抗性", "草元素抗性", "风元素抗性",
    };
    // Names by ElementalType Physical..Wind.
    static constexpr std::array<const char*, 7> ElementalNames{"", "水", "火", "冰", "雷", "草", "风"};

    // Declared const and not constexpr, because the value comes from a definition outside the
    // class. Unlike the arrays beside it, it cannot be used in a constant expression.
    static const AttrMultiplyTable AttrMultiplyDict;

    static constexpr std::array<float, 4> IndexRandomFactors{1.0f, 0.7f, 0.3f, 0.1f};
    static constexpr std::array<float, 4> AffixAttrRandomFactors{0.675f, 0.775f, 0.875f, 0.975f};

    // Number of quality colours.
    static constexpr int ColorCount = 5;

    // Indexed by quality 0..4, in step with EquipColorStrs below and ResConsts::ColorFrameUrls.
    // Quality 3, for example, gives the yellow (255, 235, 4), the name at position 3 and the
    // yellow item frame. A new quality needs an entry in all three and a higher ColorCount.
    static constexpr std::array<Color, 5> EquipColors{
        Color::From255(0, 255, 0, 255),   Color::From255(10, 155, 255, 255), Color::From255(255, 0, 255, 255),
        Color::From255(255, 235, 4, 255), Color::From255(255, 0, 0, 255),
    };
    static constexpr std::array<const char*, 5> EquipColorStrs{"普通", "精良", "优秀", "史诗", "传说"};
    // Indexed by EquipType, Helmet (0) to Assistant (7). EquipType::None is -1 and has no entry,
    // so it must be ruled out before indexing.
    static constexpr std::array<const char*, 8> EquipTypeStrs{"头盔", "手套", "项链", "鞋子",
                                                              "衣服", "戒指", "武器", "副手"};
    static constexpr std::array<const char*, 3> PropTypeStrs{"锻造材料", "材质", ""};

    // Floating damage text colours by ElementalType.
    static constexpr std::array<Color, 10> ElementalColors{
        Color::From255(255, 255, 255, 255), Color::From255(112, 237, 250, 255), Color::From255(227, 160, 102, 255),
        Color::From255(37, 223, 250, 255),  Color::From255(189, 135, 232, 255), Color::From255(236, 225, 23, 255),
        Color::From255(112, 237, 250, 255), Color::From255(236, 225, 23, 255),  Color::From255(236, 225, 23, 255),
        Color::From255(236, 225, 23, 255),
    };
    // Reaction text colours by ReactionType; Burning's red is 256/255, just above 1.0.
    static constexpr std::array<Color, 15> ReactionColors{
        Color::From255(255, 255, 255, 255), Color::From255(227, 160, 102, 255), Color::From255(245, 138, 43, 255),
        Color::From255(189, 135, 232, 255), Color::From255(224, 87, 65, 255),   Color::From255(242, 114, 248, 255),
        Color::From255(256, 89, 69, 255),   Color::From255(142, 225, 248, 255), Color::From255(236, 225, 23, 255),
        Color::From255(94, 234, 205, 255),  Color::From255(36, 234, 246, 255),  Color::From255(36, 246, 145, 255),
        Color::From255(243, 243, 18, 255),  Color::From255(243, 120, 18, 255),  Color::From255(245, 138, 43, 255),
    };
    // Shop cell frames by quality.
    static constexpr std::array<const char*, 5> ShopCellFrames{
        "Sprites/Common/shop_frame_blue.png",  "Sprites/Common/shop_frame_blue.png",
        "Sprites/Common/character_list_frame_green.png", "Sprites/Common/shop_frame_purple.png",
        "Sprites/Common/shop_frame_yellow.png",
    };

    // Equipment and shop.
    static constexpr float ViceAffixAttrMaxFactor = 0.75f;
    static constexpr float EquipRangeMinRate = 0.7f;
    static constexpr float EquipRangeMaxRate = 1.0f;
    static constexpr int EquipPhaseMax = 5;
    static constexpr int StarPhaseStartColor = 2;
    // 7200 seconds are two hours.
    static constexpr int SpeedUpSeconds = 7200;
    static constexpr int DefaultUnlockStoreRow = 2;
    static constexpr int StoreTotalPage = 5;

    // Battle, reactions and skills.
    static constexpr int MaxWaypointCountPerLevel = 50;
    static constexpr int MaxMonsterTeamCount = 10;
    static constexpr float SuperConductivityMultiplier = 1.0f;
    static constexpr float SuperloadMultiplier = 4.0f;
    static constexpr float SuperConductivityInterval = 1.0f;
    static constexpr float BurningInterval = 0.25f;
    static constexpr float SuperloadTookDamageInterval = 0.5f;
    static constexpr float BurningTookDamageInterval = 0.1f;
    static constexpr float BlossomTookDamageInterval = 0.5f;
    static constexpr int BlossomTookDamageMaxCount = 2;
    static constexpr float TimerInterval = 0.1f;
    static constexpr int AngerDelta = 25;
    static constexpr float SkillCdInterval = 0.1f;
    static constexpr int SkillPointMax = 40;
    static constexpr int SkillCountMax = 4;

    // Screens and scenes.
    static constexpr float UI_ZAxis4Model = -400.0f;
    static constexpr float UI_ZAxis4BlockModel = -1500.0f;
    static constexpr const char* OnShowModelNotify = "OnShowModelNotify";
    static constexpr const char* MainScene = "MainScene";
    static constexpr float SwipeScreenDuration = 0.5f;
    // The screen numbers run from 0 to 4 without gaps, so they can also serve as positions in a
    // list of five screens.
    static constexpr int ScreenBless = 0;
    static constexpr int ScreenEquip = 1;
    static constexpr int ScreenBattle = 2;
    static constexpr int ScreenShop = 3;
    static constexpr int ScreenForge = 4;

    // Progression.
    static constexpr int DaysOfWeek = 7;
    // Task numbers start at 1, so a zero-based array needs the number minus one: Task_9 sits at
    // position 8.
    static constexpr int Task_1 = 1;
    static constexpr int Task_2 = 2;
    static constexpr int Task_3 = 3;
    static constexpr int Task_4 = 4;
    static constexpr int Task_5 = 5;
    static constexpr int Task_6 = 6;
    static constexpr int Task_7 = 7;
    static constexpr int Task_8 = 8;
    static constexpr int Task_9 = 9;
    // 43200 seconds are twelve hours, half a day.
    static constexpr int OfflineOneDayMaxSeconds = 43200;
    static constexpr int StageBattleTicketPowerCost = 5;
    static constexpr int StageUnitSweepSecondCost = 30;
    static constexpr int AbyssTicketPropId = 99;
    // ResConsts::BlessSlotFrames holds one frame for each of these four fields. Raising the count
    // without adding a frame there would make the new field index past the end of that array.
    static constexpr int MineFieldCount = 4;
    static constexpr int MineFieldLvMax = 5;
    static constexpr int YieldFullTime = 12;
    static constexpr int BlessCountMax = 10;
    static constexpr float BlessBonusRate = 0.1f;
    static constexpr int BlessSpeedUpMinutes = 10;
    // Two thresholds with their rates: a count of 5 belongs to Bless5BonusRate (0.1) and a count
    // of 10 to Bless10BonusRate (0.2). The upper threshold equals BlessCountMax, so lowering that
    // maximum alone would put the second bonus out of reach of a count capped by it.
    static constexpr int BlessCount5GetBonus = 5;
    static constexpr int BlessCount10GetBonus = 10;
    static constexpr float Bless5BonusRate = 0.1f;
    static constexpr float Bless10BonusRate = 0.2f;
    static constexpr float YieldBonusRatePerStage = 0.2f;
    static constexpr int FreeStatsLootCount = 3;
    static constexpr int ADStatsLootCountPerDay = 10;
    static constexpr int StatsAddLootId = 888;
    static constexpr int AutoSyncPlayerVoMinutes = 5;
    static constexpr int AutoRecoverPowerPerMinute = 3;
    static constexpr int PowerMax = 200;
    static constexpr int ResetOclock = 21;
    static constexpr int AbyssMax = 100;
    static constexpr int SelectRuneCount = 3;
    static constexpr int OwnSkillRuneMax = 4;
    static constexpr int OwnPassiveRuneMax = 6;
    static constexpr int AbyssStoneBasePerFloor = 5;

    // Display name of an attribute (0..36); throws std::out_of_range outside.
    static std::string GetAttrName(AttrType attr);
    // Display name of an element (0..6); throws std::out_of_range outside.
    static std::string GetElementalName(ElementalType type);
    // For callers that hold the element as a plain number, since a scoped enum does not convert
    // from int by itself. The range ends at Wind (6), so Surge, Burn and Freeze (7..9) have a
    // colour in ElementalColors but no name here.
    static std::string GetElementalName(int type);
};

}  // namespace game
