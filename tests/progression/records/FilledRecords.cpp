/*
 * Builds one player record with nested roles, equipment, skills, runes, tasks and mine fields for
 * the save tests. Small helpers each build one kind of record, mostly from an id or type, and
 * FilledPlayer puts them together. Stored values are chosen to differ from the defaults so that a
 * field lost in saving shows; fields that are not stored are set too, so that a test can see them
 * return to their defaults.
 */
#include "progression/records/FilledRecords.h"

namespace game::test {
namespace {
// The 250 milliseconds make a date cut to whole seconds come back different.
DateTime At(int day) {
    return DateTime::FromCivil(2026, 12, day, 9, 30, 15, 250);
}

std::shared_ptr<SkillVo> Skill(int id, int lv, bool autoCast) {
    auto skill = std::make_shared<SkillVo>(id, lv);
    skill->AutoCast = autoCast;
    // cd and coolingdown are not stored; being set here, they show that loading starts them from
    // their defaults.
    skill->cd = 2.5f;
    skill->coolingdown = true;
    return skill;
}

std::shared_ptr<EquipVo> Equip(int id) {
    auto equip = std::make_shared<EquipVo>();
    equip->id = id;
    equip->order = 3;
    equip->original = Original::Dress;
    // A negative seed checks that the sign survives.
    equip->seed = -123456789;
    equip->intensifyLv = 7;
    equip->locked = true;
    equip->IsAffixGenerated = true;
    equip->MainAttrType = AttrType::Attack;
    equip->ViceAttrTypes = {AttrType::CriticalRate, AttrType::Dodge};
    equip->PassiveSkillId = 21;
    equip->PassiveSkillLv = 2;
    return equip;
}

std::shared_ptr<RoleVo> Role(int id) {
    auto role = std::make_shared<RoleVo>();
    role->Id = id;
    role->Name = "hero";
    role->Lv = 12;
    role->Exp = 345;
    role->DressEquips = {Equip(1001), Equip(1002)};
    role->Skills = {Skill(1, 3, true), Skill(2, 1, false)};
    role->CombatSkills = {Skill(5, 2, true)};
    role->SkillPoint = 4;
    return role;
}

std::shared_ptr<StageUnitVo> Unit(int id, bool bonus) {
    // Fields in order: id, stars, loot picked, has bonus, bonus loot picked; `bonus` fills the
    // last two.
    return std::make_shared<StageUnitVo>(StageUnitVo{id, 3, true, bonus, bonus});
}

std::shared_ptr<RuneVo> Rune(int type, int id) {
    auto rune = std::make_shared<RuneVo>();
    rune->RuneType = type;
    rune->skillVo = Skill(id, 2, true);
    rune->passiveVo = std::make_shared<PassiveVo>(id, 3);
    return rune;
}

std::shared_ptr<AbyssVo> Abyss() {
    auto abyss = std::make_shared<AbyssVo>();
    abyss->CurrentCombatAbyssId = 4;
    abyss->CurrentCombatAbyssUnitCount = 2;
    abyss->CurrentPassAbyssId = 3;
    abyss->CurrentPassAbyssUnitCount = 9;
    abyss->Stone = 77;
    abyss->SkillRuneVos = {Rune(0, 11), Rune(0, 12)};
    abyss->PassiveRuneVos = {Rune(1, 31), Rune(1, 32), Rune(1, 33)};
    // Selects the same object that the list holds, not a copy, since the round trip test checks
    // for that identity after loading.
    abyss->CurrentSelectRuneVo = abyss->PassiveRuneVos[1];
    return abyss;
}

std::shared_ptr<MineFieldVo> MineField(int type) {
    auto field = std::make_shared<MineFieldVo>();
    field->id = 100 + type;
    field->type = type;
    field->lv = 3;
    field->completeCount = 5;
    field->isWorking = true;
    field->isLock = true;
    field->isVipStartup = true;
    field->startYieldDate = At(20);
    field->currentYieldSeconds = 600;
    field->currentBlessCount = 6;
    field->gotBlessCount5Bonus = true;
    field->gotBlessCount10Bonus = true;
    field->currentUpgradeBlessCount = 8;
    field->blessBonusRate = 0.1f;
    field->pickedYield = 40;
    return field;
}
}  // namespace

std::unique_ptr<PlayerVo> FilledPlayer() {
    auto player = std::make_unique<PlayerVo>();
    player->Id = 1;
    player->SetLv(12);
    player->SetStage(6);
    auto stage = std::make_shared<StageVo>();
    stage->Id = 6;
    // The field test reads the first unit, so that one carries both bonus flags.
    stage->StageUnitVos = {Unit(61, true), Unit(62, false)};
    stage->HardStageUnitVos = {Unit(61, false)};
    player->StageVos() = {stage};
    player->RoleVo = Role(1);
    player->Partners = {Role(2)};
    player->AbyssVo = Abyss();
    // Five billion needs more than 32 bits, so a gold value narrowed to int on the way would show.
    player->SetGold(5'000'000'000LL);
    player->SetGem(321);
    player->SetPower(95);
    player->SetPowerMax(120);
    player->DailyBonusWhichDay = 4;
    player->DailyBonusQueryLv = 10;
    player->DailyBonusPickDate = At(21);
    // One task has a pick date and the other none, which covers both forms of an optional date.
    player->RecordTaskVos = {std::make_shared<TaskVo>(TaskVo{1, 14, true, At(22).Date()}),
                             std::make_shared<TaskVo>(TaskVo{2, 3, false, std::nullopt})};
    player->LoginDate = At(27);
    player->OfflineDate = At(23);
    player->OfflineTotalSeconds = 43000;
    player->PickedCdkeyIds = {3, 8};
    player->MineFieldVos = {MineField(0), MineField(1), MineField(2), MineField(3)};
    player->CurrentFreeStatsLootCount = 2;
    player->CurrentADStatsLootCount = 7;
    player->ResetDate = At(24);
    player->CurrentAbyssId = 5;
    player->CurrentSweepStageId = 6;
    player->CurrentSweepStageHardMode = true;
    player->SweepDate = At(25);
    player->wasBattleGuided = true;
    return player;
}

}  // namespace game::test
