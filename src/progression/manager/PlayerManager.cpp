/*
 * Turns the stored record into a battle-ready hero and writes progress back into it. Config loads
 * or creates the record, adds the hero to Members and resolves the worn items; UpdateCombatUnitVo
 * then builds a base block from the hero tables, and RefreshMemberEquipAttr sums the worn items
 * into a second block. Members and avatarEquipAttrList are matched by id. Stage results go into
 * the record's own lists and reach the file with a save. Config has to run before the record is
 * used, since many methods dereference PlayerVo directly.
 */
#include "progression/manager/PlayerManager.h"

#include <algorithm>

#include "combat/attr/CombatUnitVo.h"
#include "combat/attr/LevelStats.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/Log.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/StoreCommit.h"
#include "progression/manager/TaskController.h"
#include "progression/player/LevelUpServices.h"
#include "progression/player/PlayerVo.h"
#include "progression/ports/Analytics.h"
#include "progression/records/PlayerStage.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"

namespace game {

namespace {

const Tables& DesignTables() {
    return *ConfigManager::Instance().tables;
}

DateTime Now() {
    return NetworkTime::Instance().GetCurrentTime();
}

void Event(const std::string& id, const std::string& label) {
    if (auto* analytics = Port<Analytics>::Installed()) analytics->Event(id, label);
}

// What a level gained sets off: the hero's combat record rebuilt and task 1 counted.
class PlayerLevelUp : public LevelUpServices {
public:
    void UpdateCombatUnitVo() override {
        auto& players = PlayerManager::Instance();
        // A level can change before the hero has joined Members, for example while a record is
        // being made; UpdateCombatUnitVo dereferences the member it looks up, so the rebuild waits
        // for Config.
        if (players.PlayerVo && players.PlayerVo->RoleVo && players.GetPlayer())
            players.UpdateCombatUnitVo(*players.PlayerVo->RoleVo);
    }
    void PerformTask(int taskId) override { GetController<TaskController>()->PerformTask(taskId); }
};

// The stage of the loaded record, for the mine fields' yield bonus.
class RecordStage : public PlayerStage {
public:
    int Stage() const override {
        const auto& player = PlayerManager::Instance().PlayerVo;
        return player ? player->Stage() : 0;
    }
};

// Builds the hero's stats without any equipment. AddItem takes its percentages from this block, so
// worn items must not be added into it, or each percentage would grow with the items before it.
std::shared_ptr<AvatarBaseVo> BaseBlock(const RoleVo& role, const Hero& hero, const HeroLevel& level) {
    auto block = std::make_shared<AvatarBaseVo>();
    block->Id = role.Id;
    block->SetAttack(level.Attack);
    block->SetDefense(level.Defense);
    block->MaxHealth = level.Hp;
    CopyLevelStats(*block, level);
    block->GrowFactor = hero.GrowFactor;
    block->SetCurrentAnger(50);
    block->CurrentStar = 0;
    block->IsMonster = false;
    block->MaxAnger = 200;
    block->AngerDelta = 50;
    return block;
}

// Adds one worn item to the equipment block; percent parts are taken of the base block (and, for
// attack, the weapon's attack) and dropped to whole numbers. Physical and wind bonuses are not
// part of the sum.
void AddItem(AvatarBaseVo& block, const AvatarBaseVo& base, int weaponBase, const EquipVo& item) {
    // The fraction is dropped for each item, not for the total: with a base of 250, an item of 30
    // health and 0.25 percent part gives 30 + 62 = 92, and two of them give 184, not 185.
    const int health =
        item.Health() + static_cast<int>(item.HealthPercent() * static_cast<float>(base.MaxHealth));
    block.MaxHealth += health;
    block.Health += health;
    // The weapon's flat attack counts towards the percentage of every item, its own included:
    // weapon 40, base 60 and a percent part of 0.25 add 25 on top of the item's flat attack.
    block.SetAttack(block.Attack() + item.Attack() +
                    static_cast<int>(item.AttackPercent() * static_cast<float>(weaponBase + base.Attack())));
    block.SetAttackFrequency(block.AttackFrequency() + static_cast<float>(item.AttackFrequency()));
    block.SetDefense(block.Defense() + item.Defense() +
                     static_cast<int>(item.DefensePercent() * static_cast<float>(base.Defense())));
    block.SetDodge(block.Dodge() + item.Dodge());
    block.SetCounter(block.Counter() + item.Counter());
    block.SetCriticalRate(block.CriticalRate() + item.CriticalRate());
    block.SetCriticalDamageRate(block.CriticalDamageRate() + item.CriticalDamageRate());
    block.SetSuck(block.Suck() + item.Suck());
    block.SetPostwarHealing(block.PostwarHealing() + item.PostwarHealing());
    // The star values come from the table row, so configData must be set on every item that
    // reaches this sum.
    block.CurrentStar += item.configData->Star;
    block.SetStarDebuffDizzyDuration(block.StarDebuffDizzyDuration() +
                                     item.configData->StarDebuffDizzyDuration);
    block.SetCoolingDown(block.CoolingDown() + item.CoolingDown());
    block.ElementalMastery += item.ElementalMastery();
    block.SetWaterBonus(block.WaterBonus() + item.WaterBonus());
    block.SetFireBonus(block.FireBonus() + item.FireBonus());
    block.SetIceBonus(block.IceBonus() + item.IceBonus());
    block.SetThunderBonus(block.ThunderBonus() + item.ThunderBonus());
    block.SetGrassBonus(block.GrassBonus() + item.GrassBonus());
}

// Normal and hard results live in separate lists, so one unit id can have a record in each. The
// reference lets callers append to the stage itself.
std::vector<std::shared_ptr<StageUnitVo>>& UnitsOf(StageVo& stage, bool hardMode) {
    return hardMode ? stage.HardStageUnitVos : stage.StageUnitVos;
}

}  // namespace

// Both adapters look the record up when they are called, so they can be provided before Config has
// loaded one.
void PlayerManager::Init() {
    Port<LevelUpServices>::Provide(std::make_shared<PlayerLevelUp>());
    Port<PlayerStage>::Provide(std::make_shared<RecordStage>());
}

// Record and persistence ----------------------------------------------------------------------

void PlayerManager::Config() {
    SaveManager& saves = SaveManager::Instance();
    auto stored = saves.Load<game::PlayerVo>(SaveConsts::PlayerVo, SaveType::Store);
    // An empty result while the key exists means a record is there but could not be read. Going on
    // would make a new player, and the next save would replace the old record.
    if (!stored && saves.HasKey(SaveConsts::PlayerVo, SaveType::Store) && !saves.StartedAnew())
        throw UnreadableSave("the player record in " + saves.storeFile->FilePath().string() + " cannot be read");
    if (stored) {
        PlayerVo = std::make_shared<game::PlayerVo>(std::move(*stored));
        PlayerVo->ClampStoredCounts();
    } else {
        MakeNewPlayer();
    }
    // The role is dereferenced from here on, and a stored record may come without one.
    if (!PlayerVo->RoleVo) PlayerVo->RoleVo = std::make_shared<RoleVo>();
    RoleVo& role = *PlayerVo->RoleVo;
    // The name is taken from the hero table on every load, so a stored name does not survive a
    // change in the table.
    role.Name = DesignTables().TbHero().Get(PlayerVo->Id)->Name;
    GAME_LOG("Gold: " + std::to_string(PlayerVo->Gold()) + " Gem: " + std::to_string(PlayerVo->Gem()));
    // The member has to exist before ConfigCombatUnitVo, which finds it by id and fills in its
    // stats.
    AddMember(PlayerVo->Id, PlayerVo->Lv(), 0, true);
    ConfigCombatUnitVo(role);
}

// Builds the starting record in memory only; nothing is written until a save follows.
void PlayerManager::MakeNewPlayer() {
    PlayerVo = std::make_shared<game::PlayerVo>();
    PlayerVo->Id = ID;
    PlayerVo->SetLv(1);
    PlayerVo->SetGold(10000);
    PlayerVo->SetGem(1000);
    PlayerVo->SetPower(200);
    PlayerVo->SetPowerMax(200);
    auto role = std::make_shared<RoleVo>();
    role->Id = PlayerVo->Id;
    role->Lv = PlayerVo->Lv();
    role->Skills.push_back(std::make_shared<SkillVo>(1, 1));
    role->Skills.push_back(std::make_shared<SkillVo>(2, 1));
    PlayerVo->RoleVo = std::move(role);
}

void PlayerManager::WritePlayerVo() {
    nlohmann::json record = *PlayerVo;
    // Worn records that could not be rebuilt are added to the written copy only. The live list
    // keeps just the usable items, yet saving does not erase the others from the file.
    if (auto* injector = Port<Injector>::Installed()) {
        for (const auto& held : injector->GetInstance<EquipController>()->HeldBackDressEquips())
            record["RoleVo"]["DressEquips"].push_back(held);
    }
    SaveManager::Instance().Save(SaveConsts::PlayerVo, record, SaveType::Store, false);
}

// Either way the item lists are written along with the record; the flag decides only about the
// flush. Both calls come back to WritePlayerVo, so that method must not call this one.
void PlayerManager::SavePlayerVo(bool sync) {
    if (sync)
        CommitStore();
    else
        WriteStore();
}

void PlayerManager::Login() {
    PlayerVo->LoginDate = Now();
}

void PlayerManager::Logout() {
    const DateTime now = Now();
    GAME_LOG("logoutDate: " + now.ToString(NetworkTime::kTimeFormat) +
             " PlayerVo: " + (PlayerVo ? nlohmann::json(*PlayerVo).dump() : std::string("null")));
    // The log line above copes with a missing record, but the stamps below need one. They change
    // memory only, so a save has to follow for them to last.
    if (!PlayerVo) return;
    PlayerVo->OfflineDate = now;
    // From 43200 seconds, which is twelve hours, or below zero, the total starts again at 0; 43199
    // is kept.
    if (PlayerVo->OfflineTotalSeconds >= 43200 || PlayerVo->OfflineTotalSeconds < 0)
        PlayerVo->OfflineTotalSeconds = 0;
}

void PlayerManager::PickDailyBonusToday() {
    // The day runs from 0 to 6 and wraps, so a pick on day 6 leads back to 0.
    PlayerVo->DailyBonusWhichDay = (PlayerVo->DailyBonusWhichDay + 1) % 7;
    PlayerVo->DailyBonusPickDate = Now();
    // The level is taken only when the week wraps, so the value holds through the next six picks
    // even if the player levels up between them.
    if (PlayerVo->DailyBonusWhichDay == 0) PlayerVo->DailyBonusQueryLv = PlayerVo->Lv();
}

void PlayerManager::CleanupCombatSkills() {
    PlayerVo->RoleVo->CombatSkills.clear();
}

// Team and attributes -------------------------------------------------------------------------

void PlayerManager::AddMember(int id, int lv, int seat, bool isPlayer) {
    // The new unit gets only these four values here; its stats come from UpdateCombatUnitVo. Ids
    // are expected to be unique, since GetMember returns the first match.
    auto unit = std::make_shared<CombatUnitVo>();
    unit->Id = id;
    unit->Level = lv;
    unit->Seat = seat;
    unit->IsPlayer = isPlayer;
    Members.push_back(std::move(unit));
}

std::shared_ptr<CombatUnitVo> PlayerManager::GetMember(int id) const {
    auto it = std::find_if(Members.begin(), Members.end(), [id](const auto& unit) { return unit->Id == id; });
    return it == Members.end() ? nullptr : *it;
}

void PlayerManager::ConfigCombatUnitVo(RoleVo& roleVo) {
    // The worn items go first, because the rebuild sums their stats and reads their table rows.
    GetController<EquipController>()->ConfigEquips(roleVo.DressEquips);
    UpdateCombatUnitVo(roleVo);
}

// Rebuilds the unit in place, so holders of its pointer see the new stats. A member with the
// role's id must already be in Members.
void PlayerManager::UpdateCombatUnitVo(RoleVo& roleVo) {
    auto unit = GetMember(roleVo.Id);
    unit->Level = roleVo.Lv;
    const auto& hero = DesignTables().TbHero().Get(unit->Id);
    unit->Uri = hero->Model;
    const auto level = DesignTables().TbHeroLevel().Get(unit->Id, unit->Level);
    // Without a level row there are no stats to build from, so the rebuild stops before the old
    // base block is replaced.
    if (!level)
        throw std::out_of_range("TbHeroLevel: no row (" + std::to_string(unit->Id) + ", " +
                                std::to_string(unit->Level) + ")");
    // The base block must be new before RefreshMemberEquipAttr runs, because the items'
    // percentages are taken from it.
    unit->AvatarBaseVo = BaseBlock(roleVo, *hero, *level);
    unit->SkillVos = roleVo.Skills;
    unit->ElementalType = static_cast<ElementalType>(hero->ElementalType);
    // Each rebuild starts with a new shield object, so shield state held by the unit before is
    // dropped.
    unit->ShieldVo = std::make_shared<ShieldVo>();
    unit->SetCurrentStar(unit->AvatarBaseVo->CurrentStar + unit->EquipAttrVo->CurrentStar);
    unit->CurrentAnger = unit->AvatarBaseVo->CurrentAnger() + unit->EquipAttrVo->CurrentAnger();
    RefreshMemberEquipAttr(*unit, roleVo.DressEquips);
    // Filled last, once both blocks are in place. Every rebuild therefore leaves the hero at full
    // health, a gained level included.
    unit->Health = unit->MaxHealth();
}

// Hands back the block already listed under the id, so later refreshes refill the same object and
// pointers to it stay current.
std::shared_ptr<AvatarBaseVo> PlayerManager::FindOrAddEquipBlock(int id) {
    if (auto block = GetMemberEquipAttr(id)) return block;
    auto block = std::make_shared<AvatarBaseVo>();
    block->Id = id;
    avatarEquipAttrList.push_back(block);
    return block;
}

void PlayerManager::RefreshMemberEquipAttr(CombatUnitVo& unit, const EquipList& dressEquips) {
    auto block = FindOrAddEquipBlock(unit.Id);
    // The block is reused, so the old sums must go first; otherwise each refresh would add the
    // same items again.
    block->Clear();
    // The weapon is looked up before the sum because items listed ahead of it also take their
    // attack percentage from it. Without a weapon that part is 0.
    auto weapon = std::find_if(dressEquips.begin(), dressEquips.end(),
                               [](const auto& item) { return item->Type() == EquipType::Weapon; });
    const int weaponBase = weapon == dressEquips.end() ? 0 : (*weapon)->Attack();
    unit.AttackWeaponBase = weaponBase;
    // Needs unit.AvatarBaseVo to be set. The unit's current Health is left alone here; only
    // UpdateCombatUnitVo refills it.
    for (const auto& item : dressEquips) AddItem(*block, *unit.AvatarBaseVo, weaponBase, *item);
    unit.EquipAttrVo = block;
}

void PlayerManager::RefreshPlayerEquipAttr(const EquipList& dressEquips) {
    // Before the hero has joined Members there is nothing to refresh, and the later build reads
    // the worn list itself.
    if (auto player = GetPlayer()) RefreshMemberEquipAttr(*player, dressEquips);
}

std::shared_ptr<AvatarBaseVo> PlayerManager::GetMemberEquipAttr(int id) const {
    auto it = std::find_if(avatarEquipAttrList.begin(), avatarEquipAttrList.end(),
                           [id](const auto& block) { return block->Id == id; });
    return it == avatarEquipAttrList.end() ? nullptr : *it;
}

// Stage results -------------------------------------------------------------------------------

std::shared_ptr<StageVo> PlayerManager::GetStageVo(int stageId) const {
    const auto& stages = PlayerVo->StageVos();
    auto it = std::find_if(stages.begin(), stages.end(),
                           [stageId](const auto& stage) { return stage->Id == stageId; });
    return it == stages.end() ? nullptr : *it;
}

std::shared_ptr<StageUnitVo> PlayerManager::GetStageUnitVo(bool hardMode, int stageId,
                                                           int stageUnitId) const {
    // Null stands for a unit with no result in this mode, whether the whole stage or only the unit
    // is unrecorded.
    auto stage = GetStageVo(stageId);
    if (!stage) return nullptr;
    const auto& units = UnitsOf(*stage, hardMode);
    auto it = std::find_if(units.begin(), units.end(),
                           [stageUnitId](const auto& unit) { return unit->Id == stageUnitId; });
    return it == units.end() ? nullptr : *it;
}

void PlayerManager::RecordCurrentStageUnit(bool hardMode, int star) {
    if (!CurrentStageUnit || !CurrentStage) return;
    // The stage counts as passed on its last unit and only the first time. With UnitCount 10 and
    // the player at stage 2, unit 10 of stage 3 moves the player to 3; unit 9 does not, nor does a
    // repeat at stage 3.
    if (CurrentStageUnit->Id >= CurrentStage->UnitCount && PlayerVo->Stage() < CurrentStage->Id) {
        PlayerVo->SetStage(CurrentStageUnit->StageId);
        Event("PassStage", std::to_string(CurrentStage->Id));
        SavePlayerVo(true);
    }
    RecordStageUnit(hardMode, CurrentStageUnit->StageId, CurrentStageUnit->Id, star);
}

// The win screen's claim: after an abyss battle the current stage unit is whichever was requested
// last from the stage screens, so only a stage battle's claim records on it.
void PlayerManager::RecordCurrentStageUnit(bool hardMode, bool lootPicked) {
    if (CurrentStageUnit && CombatMode == game::CombatMode::StageMode)
        RecordStageUnit(hardMode, CurrentStageUnit->StageId, CurrentStageUnit->Id, lootPicked);
}

std::shared_ptr<StageVo> PlayerManager::FindOrAddStageVo(int stageId) {
    if (auto stage = GetStageVo(stageId)) return stage;
    auto stage = std::make_shared<StageVo>();
    stage->Id = stageId;
    // StageVos is the record's own list, so the new entry is part of the next save.
    PlayerVo->StageVos().push_back(stage);
    return stage;
}

// Callers check first that the unit has no record in this mode. Calling it for a recorded unit
// would add a duplicate and send the pass event again.
std::shared_ptr<StageUnitVo> PlayerManager::NewStageUnitVo(bool hardMode, int stageId, int stageUnitId,
                                                           int star) {
    auto unit = std::make_shared<StageUnitVo>();
    unit->Id = stageUnitId;
    unit->Star = star;
    // The table key is unit first, then stage, the reverse of this method's parameters. A missing
    // row simply means no bonus.
    auto row = DesignTables().TbStageUnit().Get(stageUnitId, stageId);
    unit->HasBonus = row && row->BonusLootId > 0;
    UnitsOf(*FindOrAddStageVo(stageId), hardMode).push_back(unit);
    // The label joins stage, unit and mode, for example 3_7_hard.
    Event("PassStageUnit",
          std::to_string(stageId) + "_" + std::to_string(stageUnitId) + "_" + (hardMode ? "hard" : "normal"));
    return unit;
}

std::shared_ptr<StageUnitVo> PlayerManager::RecordStageUnit(bool hardMode, int stageId, int stageUnitId,
                                                            int star) {
    FindOrAddStageVo(stageId);
    if (auto unit = GetStageUnitVo(hardMode, stageId, stageUnitId)) {
        // The given star replaces the stored one whether it is higher or lower, and LootPicked
        // stays as it was.
        unit->Star = star;
        return unit;
    }
    return NewStageUnitVo(hardMode, stageId, stageUnitId, star);
}

// Told apart from the star version only by argument type: a bool comes here, an int goes there, so
// a star count must never be passed as a bool.
std::shared_ptr<StageUnitVo> PlayerManager::RecordStageUnit(bool hardMode, int stageId, int stageUnitId,
                                                            bool lootPicked) {
    FindOrAddStageVo(stageId);
    auto unit = GetStageUnitVo(hardMode, stageId, stageUnitId);
    // A claim for a unit without a result creates one with 3 stars; an existing star count is
    // kept.
    if (!unit) unit = NewStageUnitVo(hardMode, stageId, stageUnitId, 3);
    unit->LootPicked = lootPicked;
    return unit;
}

std::shared_ptr<StageUnitVo> PlayerManager::RecordStageUnit(bool hardMode, int stageId, int stageUnitId,
                                                            int star, bool lootPicked) {
    auto unit = RecordStageUnit(hardMode, stageId, stageUnitId, star);
    unit->LootPicked = lootPicked;
    return unit;
}

void PlayerManager::RecordStageUnitBonusLoot(bool hardMode, int stageId, int stageUnitId,
                                             bool bonusLootPicked) {
    // Bonus loot never creates a result: a unit without one has not been cleared, so the call is
    // only logged.
    if (auto unit = GetStageUnitVo(hardMode, stageId, stageUnitId)) {
        unit->BonusLootPicked = bonusLootPicked;
        return;
    }
    GAME_LOG_WARNING("未通关, stageId: " + std::to_string(stageId) +
                     " stageUnitId: " + std::to_string(stageUnitId));
}

// Context answers -----------------------------------------------------------------------------

int PlayerManager::Phase() const {
    // Integer division makes tens of levels: level 7 gives 0, 15 gives 1, 25 gives 20 and 30 gives
    // 30. Only the second ten is not multiplied. The hero must be in Members.
    const int p = GetPlayer()->Level / 10;
    return p == 1 ? p : p * 10;
}

float PlayerManager::GetMonsterAttrsBonusFactor() const {
    // Roguelike battles use the hard factor whatever CurrentHardMode says; the flag counts only in
    // stage battles, and other modes get 1.
    const bool hard = CombatMode == game::CombatMode::Roguelike ||
                      (CombatMode == game::CombatMode::StageMode && CurrentHardMode);
    return hard ? GameConfig::HardFactor : 1.0f;
}

}  // namespace game
