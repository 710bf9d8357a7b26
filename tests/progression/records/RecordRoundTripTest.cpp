/*
 * Checks how player records turn into JSON and back, both in memory and through the store file.
 * One test compares key sets and values record by record, another saves a filled player and loads
 * it again, and the rest cover new records, saves with missing fields and the reference to the
 * selected rune. The filled player comes from a shared helper, and its values, unlike the
 * defaults, make a lost field visible.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/core/Log.h"
#include "progression/player/PlayerVo.h"
#include "progression/records/FilledRecords.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveFolder.h"

namespace game {
namespace {
using Keys = std::set<std::string>;

Keys KeysOf(const nlohmann::json& form) {
    Keys keys;
    for (const auto& [key, value] : form.items()) keys.insert(key);
    return keys;
}

// Each record writes exactly its stored fields, and in the filled record each of them differs
// from the default, so a field dropped on the way out or on the way in shows in the round trip.
TEST(RecordRoundTrip, EveryRecordWritesExactlyItsStoredFields) {
    // The JSON holds copies of its own, so the temporary player may end with this statement; the
    // references below point into this JSON and must not outlive it.
    const nlohmann::json player = *test::FilledPlayer();
    const nlohmann::json& role = player["RoleVo"];
    const nlohmann::json& abyss = player["AbyssVo"];
    const nlohmann::json& stage = player["_stageVos"][0];
    const struct {
        const char* record;
        const nlohmann::json& form;
        nlohmann::json defaults;
        Keys keys;
    } cases[] = {
        {"PlayerVo",
         player,
         PlayerVo(),
         {"Id",
          "_lv",
          "_stage",
          "_stageVos",
          "RoleVo",
          "Partners",
          "AbyssVo",
          "_gold",
          "_gem",
          "_power",
          "_powerMax",
          "DailyBonusWhichDay",
          "DailyBonusQueryLv",
          "DailyBonusPickDate",
          "RecordTaskVos",
          "OfflineDate",
          "OfflineTotalSeconds",
          "PickedCdkeyIds",
          "MineFieldVos",
          "CurrentFreeStatsLootCount",
          "CurrentADStatsLootCount",
          "ResetDate",
          "CurrentAbyssId",
          "CurrentSweepStageId",
          "CurrentSweepStageHardMode",
          "SweepDate",
          "wasBattleGuided"}},
        {"RoleVo",
         role,
         RoleVo(),
         {"Id", "Lv", "Exp", "DressEquips", "Skills", "CombatSkills", "SkillPoint"}},
        {"EquipVo",
         role["DressEquips"][0],
         EquipVo(),
         {"id", "order", "original", "seed", "intensifyLv", "locked", "IsAffixGenerated", "MainAttrType",
          "ViceAttrTypes", "PassiveSkillId", "PassiveSkillLv"}},
        {"SkillVo", role["Skills"][0], SkillVo(), {"Id", "Lv", "AutoCast"}},
        {"StageVo", stage, StageVo(), {"Id", "StageUnitVos", "HardStageUnitVos"}},
        {"StageUnitVo",
         stage["StageUnitVos"][0],
         StageUnitVo(),
         {"Id", "Star", "LootPicked", "HasBonus", "BonusLootPicked"}},
        {"TaskVo", player["RecordTaskVos"][0], TaskVo(), {"Id", "Progress", "WasPicked", "PickRewardDate"}},
        {"AbyssVo",
         abyss,
         AbyssVo(),
         {"CurrentCombatAbyssId", "CurrentCombatAbyssUnitCount", "CurrentPassAbyssId", "Stone",
          "CurrentSelectRuneVo", "SkillRuneVos", "PassiveRuneVos"}},
        {"RuneVo", abyss["PassiveRuneVos"][0], RuneVo(), {"RuneType", "skillVo", "passiveVo"}},
        {"PassiveVo", abyss["PassiveRuneVos"][0]["passiveVo"], PassiveVo(), {"Id", "Lv"}},
        {"MineFieldVo",
         player["MineFieldVos"][1],
         MineFieldVo(),
         {"id", "type", "lv", "completeCount", "isWorking", "isLock", "isVipStartup", "startYieldDate",
          "currentBlessCount", "gotBlessCount5Bonus", "gotBlessCount10Bonus", "currentUpgradeBlessCount",
          "blessBonusRate", "pickedYield"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        EXPECT_EQ(KeysOf(c.form), c.keys);
        // Default records write their keys as well, so an unset field is present in the form
        // rather than left out.
        EXPECT_EQ(KeysOf(c.defaults), c.keys);
        // A key whose filled value equals the default could get lost in loading unnoticed; this
        // guards the filled record itself.
        for (const std::string& key : c.keys) EXPECT_NE(c.form[key], c.defaults[key]) << key;
    }
}

TEST(RecordRoundTrip, PlayerRecordComesBackWholeFromTheStoreFile) {
    // Save and Load each ask the folder for a reopened manager, so that the load does not rest on
    // the one that saved.
    test::SaveFolder folder;
    const auto filled = test::FilledPlayer();
    ASSERT_TRUE(folder.Reopened().Save(SaveConsts::PlayerVo, *filled, SaveType::Store, true));
    const auto loaded =
        folder.Reopened().Load<std::shared_ptr<PlayerVo>>(SaveConsts::PlayerVo, SaveType::Store);
    // The result of Load can be empty, and the pointer inside it can be null; both are checked
    // before the double dereference.
    ASSERT_TRUE(loaded && *loaded);
    const PlayerVo& player = **loaded;
    // This compares stored fields, as unsaved ones are absent from both forms; a number of those
    // are checked one by one below.
    EXPECT_EQ(nlohmann::json(player), nlohmann::json(*filled));

    EXPECT_EQ(player.Gold(), 5'000'000'000LL);
    EXPECT_EQ(player.OfflineDate, filled->OfflineDate);
    EXPECT_EQ(player.RecordTaskVos[1]->PickRewardDate, std::nullopt);
    // 0.1f has no exact binary form, so equality shows that the float is written precisely enough
    // to come back unchanged.
    EXPECT_EQ(player.MineFieldVos[2]->blessBonusRate, 0.1f);
    EXPECT_EQ(player.RoleVo->DressEquips[0]->ViceAttrTypes,
              (std::vector<AttrType>{AttrType::CriticalRate, AttrType::Dodge}));
    // The selected rune is the very record held in the rune list.
    EXPECT_EQ(player.AbyssVo->CurrentSelectRuneVo, player.AbyssVo->PassiveRuneVos[1]);
    // Unsaved fields come back at their defaults.
    EXPECT_EQ(player.AbyssVo->CurrentPassAbyssUnitCount, 0);
    EXPECT_EQ(player.AbyssVo->SkillRuneVos[0]->currentPassiveSkill, nullptr);
    EXPECT_EQ(player.MineFieldVos[0]->configData, nullptr);
    EXPECT_EQ(player.MineFieldVos[0]->currentYieldSeconds, 0);
    EXPECT_EQ(player.RoleVo->Name, "");
    EXPECT_EQ(player.LoginDate, std::nullopt);
    // FilledPlayer set 2.5 and true here; loading must not bring them back.
    EXPECT_EQ(player.RoleVo->Skills[0]->cd, 0);
    EXPECT_FALSE(player.RoleVo->Skills[0]->coolingdown);
}

TEST(RecordRoundTrip, NewRecordsHoldTheirStartingValuesAndUnsetDatesAreStoredAsNull) {
    const PlayerVo player;
    EXPECT_EQ(player.DailyBonusWhichDay, -1);
    EXPECT_EQ(player.RoleVo, nullptr);
    EXPECT_EQ(player.AbyssVo, nullptr);
    const AbyssVo abyss;
    EXPECT_EQ(abyss.CurrentCombatAbyssId, 1);
    EXPECT_EQ(abyss.CurrentCombatAbyssUnitCount, 0);
    EXPECT_EQ(abyss.Stone, 0);
    EXPECT_TRUE(abyss.SkillRuneVos.empty() && abyss.PassiveRuneVos.empty());

    // Unset dates are written as null under their key; LoginDate is missing from the list because
    // it is not stored.
    const nlohmann::json form = player;
    for (const char* date : {"DailyBonusPickDate", "OfflineDate", "ResetDate", "SweepDate"})
        EXPECT_TRUE(form[date].is_null()) << date;
    EXPECT_TRUE(nlohmann::json(TaskVo())["PickRewardDate"].is_null());
    EXPECT_TRUE(nlohmann::json(MineFieldVo())["startYieldDate"].is_null());
}

TEST(RecordRoundTrip, FieldsMissingFromAnOlderSaveKeepTheirStartingValues) {
    // Just two values are given. The others must keep the starting value set by their record, -1
    // and 1 here, rather than becoming 0.
    const auto player =
        nlohmann::json::parse(R"({"_gold": 5, "AbyssVo": {"Stone": 2}})").get<std::shared_ptr<PlayerVo>>();
    EXPECT_EQ(player->Gold(), 5);
    EXPECT_EQ(player->DailyBonusWhichDay, -1);
    EXPECT_EQ(player->AbyssVo->CurrentCombatAbyssId, 1);
    EXPECT_EQ(player->AbyssVo->Stone, 2);
}

TEST(RecordRoundTrip, SelectedRuneOutsideTheListsIsKeptWholeAndABrokenReferenceDropped) {
    AbyssVo abyss;
    abyss.SkillRuneVos = {std::make_shared<RuneVo>()};
    // This rune is in neither list, so it has to be stored in full; after loading it is an object
    // apart from the list's rune, with its RuneType of 1.
    abyss.CurrentSelectRuneVo = std::make_shared<RuneVo>();
    abyss.CurrentSelectRuneVo->RuneType = 1;
    const auto loaded = nlohmann::json(abyss).get<AbyssVo>();
    ASSERT_NE(loaded.CurrentSelectRuneVo, nullptr);
    EXPECT_EQ(loaded.CurrentSelectRuneVo->RuneType, 1);
    EXPECT_NE(loaded.CurrentSelectRuneVo, loaded.SkillRuneVos[0]);

    platform::LogCapture log;
    // Silences the expected error; the capture still counts it.
    platform::Logger::SetEnabled(false);
    // The reference names index 3 of an empty list, so it resolves to nothing: the selection
    // becomes null and one error is logged.
    const auto broken =
        nlohmann::json::parse(
            R"({"SkillRuneVos": [], "CurrentSelectRuneVo": {"list": "SkillRuneVos", "index": 3}})")
            .get<AbyssVo>();
    platform::Logger::SetEnabled(true);
    EXPECT_EQ(broken.CurrentSelectRuneVo, nullptr);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1u);
}

}  // namespace
}  // namespace game
