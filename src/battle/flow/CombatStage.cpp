/*
 * Runs one battle in the scene, from spawning both sides to the win or lose screen. Records become
 * pooled models on numbered seats, each actor's scheduler then picks targets and queues attacks,
 * and repeating timers cast automatic skills and look for a beaten side. The order is InitCombat,
 * ConfigCombat, StartCombat, and CleanupCombatStage at the end; in between, the phase says whether
 * the fight runs, changes wave or settles. Fight timers live in timers_, while delayed phase
 * changes live in transition_, so that stopping the fight does not drop them. A copied battle
 * token tells awaited work that its battle has gone.
 */
#include "battle/flow/CombatStage.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <stdexcept>

#include "battle/actor/ActorController.h"
#include "battle/command/AttackAction.h"
#include "battle/command/CommandManager.h"
#include "battle/flow/CombatController.h"
#include "battle/ports/AbyssBattle.h"
#include "battle/ports/AudioPort.h"
#include "battle/ports/BattleHost.h"
#include "combat/FxManager.h"
#include "combat/Health.h"
#include "combat/Rounding.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/attr/LevelStats.h"
#include "combat/buff/BuffManager.h"
#include "combat/passive/PassiveSkillManager.h"
#include "combat/ports/PlayerServices.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "platform/assets/Template.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/ValueText.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/SceneObject.h"

namespace game {
namespace {

// These three go into every monster record as they are; neither the level nor the bonus factor
// changes them.
constexpr int MonsterMaxAnger = 200;
constexpr int MonsterAngerDelta = 25;
constexpr int MonsterStartAnger = 50;
// Reported to the host on every win, whatever the combat mode.
constexpr int WinTaskIds[] = {3, 5};

BattleHost* Host() { return Port<BattleHost>::Installed(); }

// The abyss tower while an abyss battle is fought.
AbyssBattle* RunningAbyss() {
    BattleHost* host = Host();
    return host ? AbyssBattle::Of(host->CombatMode()) : nullptr;
}

// A seat number is the child's index under the named list, so the order of the children in the
// scene matters. A missing list gives no seats, and ConfigCombatUnits then refuses every record of
// that side.
std::vector<platform::SceneObject*> SeatsUnder(platform::SceneObject* owner, const char* name) {
    std::vector<platform::SceneObject*> seats;
    if (platform::SceneObject* list = owner->Find(name))
        for (const auto& child : list->Children()) seats.push_back(child.get());
    return seats;
}

// Hero 7 gives "Prefabs/Character/Hero/7/7". A monster uses its record's path as it stands and
// falls back to the same id pattern only when that path is empty; a hero's own Uri is not looked
// at.
std::string ModelPath(const CombatUnitVo& record, bool leftSide) {
    const std::string id = std::to_string(record.Id);
    if (leftSide) return "Prefabs/Character/Hero/" + id + "/" + id;
    if (record.Uri.empty()) return "Prefabs/Character/Monsters/" + id + "/" + id;
    return record.Uri;
}

// An actor without a unit or without health counts as dead, so callers need no further test before
// acting on a living one.
bool Alive(const ActorController* actor) {
    return actor->AvatarUnit && actor->AvatarUnit->Health && !actor->AvatarUnit->Health->IsDead();
}

// Turns the actor about the vertical axis to face `target`.
void Face(ActorController* actor, ICombatUnit* target) {
    platform::Component* component = target ? target->Host() : nullptr;
    if (!component || !component->gameObject()) return;
    const platform::Vector3 from = actor->gameObject()->Position();
    const platform::Vector3 to = component->gameObject()->Position();
    // With no horizontal distance there is no direction to turn to, so the present heading stays.
    if (from.x == to.x && from.z == to.z) return;
    // x comes before z so that 0 degrees points along +z: a target one step along +x gives 90, one
    // straight along -z gives 180. Only the vertical axis is written.
    actor->gameObject()->localEulerAngles.y =
        std::atan2(to.x - from.x, to.z - from.z) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and the per-frame step

void CombatStage::Awake() {
    leftCombatUnitSeats = SeatsUnder(gameObject(), "LeftSeats");
    rightCombatUnitSeats = SeatsUnder(gameObject(), "RightSeats");
    _starScheduler.ScheduleInterval = 2;
    seeds_.SetStage(gameObject());
    battleToken_ = platform::LifeToken::Of(*this);
}

void CombatStage::Start() {
    if (auto& store = FxManager::Instance().FxConfig.buffFxStore) BuffManager::Instance().SetFxStore(store);
}

void CombatStage::Update() {
    // The boost advances only while the fight runs, so a pause holds it too.
    if (IsCombating) _combatBoost.Update();
}

void CombatStage::OnDestroy() {
    // The token goes first, so a build still waiting for a model returns when it resumes instead
    // of using the stage. The timers go as well, because their callbacks hold a bare pointer to
    // it.
    battleToken_.Cancel();
    timers_.RemoveAll();
    transition_.RemoveAll();
    _starScheduler.Stop();
}

CombatStage* CombatStage::Find() {
    platform::SceneObject* object = platform::SceneObject::FindByName("CombatStage");
    return object ? object->GetComponent<CombatStage>() : nullptr;
}

// Keeps the two flags opposite. Everything that pauses, resumes or stops the fight goes through
// here, and the timers read these flags to decide whether a tick counts.
void CombatStage::SetCombating(bool value) {
    IsCombating = value;
    IsCombatReadying = !value;
    GAME_LOG("SetCombating IsCombating: " + platform::ToText(value));
}

// Null for a number outside the list: with five seats, 0 to 4 are valid and -1 and 5 are not.
platform::SceneObject* CombatStage::Seat(bool leftSide, int seat) const {
    const auto& seats = leftSide ? leftCombatUnitSeats : rightCombatUnitSeats;
    if (seat < 0 || static_cast<size_t>(seat) >= seats.size()) return nullptr;
    return seats[static_cast<size_t>(seat)];
}

// ---------------------------------------------------------------------------------------------
// Building the sides

void CombatStage::InitCombat(int combatId0) {
    // A new battle starts unready and idle, with started_ down so that StartCombat will accept it.
    // The combat screen opens before any unit is built.
    combatId = combatId0;
    SetCombating(false);
    phase_ = BattlePhase::Idle;
    started_ = false;
    battleToken_ = platform::LifeToken::Of(*this);
    if (_combatController) _combatController->ShowCombatUI();
}

platform::Task<void> CombatStage::ConfigCombat(CombatUnitVoList heroList, CombatUnitVoList monsterList) {
    // The token is copied because cleanup puts a fresh one in the member; testing the member after
    // a wait would approve work that belongs to a cancelled battle.
    const platform::LifeToken token = battleToken_;
    co_await ConfigCombat_Hero(std::move(heroList));
    if (!token) co_return;
    co_await ConfigCombat_Monster(std::move(monsterList));
    if (!token) co_return;
    // Targets are given out last, since each side picks from the living units of the other and
    // both must be standing by then.
    for (ActorController* actor : leftCombatUnits) SwitchCombatTarget(actor);
    for (ActorController* actor : rightCombatUnits) SwitchCombatTarget(actor);
}

platform::Task<void> CombatStage::ConfigCombat_Hero(CombatUnitVoList heroList) {
    for (const auto& record : heroList) {
        record->Rebirth();
        leftCombatUnitVos.push_back(record);
        GAME_LOG("ConfigCombatData_Hero id: " + std::to_string(record->Id) +
                 " health: " + std::to_string(record->Health));
    }
    // The abyss gets the records after the whole loop, so what it writes is not touched by Rebirth
    // and is in place before the models are initialised.
    if (AbyssBattle* abyss = RunningAbyss()) abyss->RestoreHealths(leftCombatUnitVos);
    co_await ConfigCombatUnits(true);
}

platform::Task<void> CombatStage::ConfigCombat_Monster(CombatUnitVoList monsterList) {
    GAME_LOG("ConfigCombat_Monster monsterList: " + std::to_string(monsterList.size()));
    PlayerServices* player = Port<PlayerServices>::Installed();
    // Without player services the monsters keep their table values, as the factor is then 1.
    const float factor = player ? player->GetMonsterAttrsBonusFactor() : 1.0f;
    GAME_LOG("ConfigCombatData_Monster bonusFactor: " + platform::ToText(factor));
    for (const auto& member : monsterList) rightCombatUnitVos.push_back(MonsterRecord(*member, factor));
    co_await ConfigCombatUnits(false);
}

// Builds a fresh record: the member supplies only id, level and seat, and the monster and level
// tables supply the rest. A level missing from the table throws, which ends the build.
std::shared_ptr<CombatUnitVo> CombatStage::MonsterRecord(const CombatUnitVo& member, float factor) const {
    const auto& tables = *ConfigManager::Instance().tables;
    const auto& monster = tables.TbMonster().Get(member.Id);
    auto level = tables.TbMonsterLevel().Get(monster->LevelId, member.Level);
    if (!level)
        throw std::runtime_error("monster " + std::to_string(member.Id) + " has no level " +
                                 std::to_string(member.Level));
    auto record = std::make_shared<CombatUnitVo>();
    record->Id = member.Id;
    record->Level = member.Level;
    record->Seat = member.Seat;
    record->IsMonster = true;
    record->IsPlayer = false;
    record->Uri = monster->Model;
    record->AvatarBaseVo = std::make_shared<AvatarBaseVo>();
    AvatarBaseVo& block = *record->AvatarBaseVo;
    block.Id = member.Id;
    // A product ending in one half goes to the even neighbour: with a factor of 1.5, an attack of
    // 15 gives 22.5 and becomes 22, while 25 gives 37.5 and becomes 38. Defense and maximum health
    // follow the same rule.
    block.SetAttack(RoundHalfEvenToInt(static_cast<float>(level->Attack) * factor));
    block.SetDefense(RoundHalfEvenToInt(static_cast<float>(level->Defense) * factor));
    block.MaxHealth = RoundHalfEvenToInt(static_cast<float>(level->Hp) * factor);
    CopyLevelStats(block, *level);
    block.GrowFactor = monster->GrowFactor;
    block.MaxAnger = MonsterMaxAnger;
    block.AngerDelta = MonsterAngerDelta;
    block.IsMonster = true;
    // Taken once the block holds the scaled maximum, so the monster starts at full health.
    record->Health = record->MaxHealth();
    record->ElementalType = static_cast<ElementalType>(monster->ElementalType);
    record->CurrentAnger = MonsterStartAnger;
    for (const auto& pair : monster->SkillIds)
        record->SkillVos.push_back(std::make_shared<SkillVo>(pair->Type, pair->Value));
    record->SkillUseInterval = level->SkillUseInterval;
    // Without a positive ShieldValid the record has no shield at all. The shield takes the element
    // set above, and its amount comes from the level without the bonus factor.
    if (level->ShieldValid > 0)
        record->ShieldVo = std::make_shared<ShieldVo>(monster->ShieldId, record->ElementalType,
                                                      level->ShieldAttachUnit, static_cast<float>(level->Shield));
    return record;
}

// Spawns a model for every record in the side's list, not just for new ones, so the list must have
// been emptied before a new wave is added or earlier units would appear twice.
platform::Task<void> CombatStage::ConfigCombatUnits(bool leftSide) {
    // A copy, because cleanup may clear the member list while a template is loading.
    const CombatUnitVoList records = leftSide ? leftCombatUnitVos : rightCombatUnitVos;
    auto& actors = leftSide ? leftCombatUnits : rightCombatUnits;
    auto& units = leftSide ? leftAvatarUnits : rightAvatarUnits;
    const platform::LifeToken token = battleToken_;
    // Every seat is checked before any model is spawned.
    for (const auto& record : records)
        if (!Seat(leftSide, record->Seat))
            throw std::runtime_error("seat " + std::to_string(record->Seat) + " is outside the " +
                                     std::to_string((leftSide ? leftCombatUnitSeats : rightCombatUnitSeats).size()) +
                                     (leftSide ? " hero" : " monster") + " seats, combat " + std::to_string(combatId));
    for (const auto& record : records) {
        platform::SceneObject* seat = Seat(leftSide, record->Seat);
        const std::string path = ModelPath(*record, leftSide);
        GAME_LOG("ConfigCombatUnits leftSide: " + platform::ToText(leftSide) +
                 " id: " + std::to_string(record->Id) + " path: " + path);
        auto model = co_await AssetManager::Instance().GetTemplate(path);
        // The battle may have been cleaned up during the load. Nothing has been spawned for this
        // record yet, so returning leaves nothing behind.
        if (!token) co_return;
        if (!model) throw std::runtime_error("no model template at " + path);
        platform::SceneObject* instance = platform::ObjectPool::Spawn(model, seat, false);
        auto* actor = instance ? instance->GetComponent<ActorController>() : nullptr;
        auto* unit = instance ? instance->GetComponent<Unit>() : nullptr;
        if (!actor || !unit) {
            // This instance is in no list yet, so CleanupCombat could not find it; it goes back to
            // the pool here. Models spawned earlier in the loop are listed and are left to that
            // cleanup.
            if (instance) platform::ObjectPool::Despawn(instance);
            throw std::runtime_error("the model at " + path + " has no actor or no unit");
        }
        actor->Init(record);
        // Actor and unit are added together, so the same index means the same fighter in both
        // lists.
        actors.push_back(actor);
        units.push_back(unit);
        // Monsters start turned to face the other way; picking a target later replaces this
        // heading.
        if (!leftSide) instance->localEulerAngles = {0, 180, 0};
    }
}

// Refills one shared list and returns a reference to it, so the next call changes what an earlier
// caller still holds; copy it before a walk that may ask again. The units keep their spawn order.
const std::vector<AvatarUnitBase*>& CombatStage::GetLeftAliveUnits() {
    _leftAliveUnits.clear();
    for (Unit* unit : leftAvatarUnits)
        if (unit->Health && !unit->Health->IsDead()) _leftAliveUnits.push_back(unit);
    return _leftAliveUnits;
}

const std::vector<AvatarUnitBase*>& CombatStage::GetRightAliveUnits() {
    _rightAliveUnits.clear();
    for (Unit* unit : rightAvatarUnits)
        if (unit->Health && !unit->Health->IsDead()) _rightAliveUnits.push_back(unit);
    return _rightAliveUnits;
}

// One living target is enough. Targets that are not avatar units do not count.
bool CombatStage::CheckCombatTargetValide(ActorController* actor) const {
    if (!actor->AvatarUnit || !actor->AvatarUnit->CombatTargetAssigner) return false;
    for (ICombatUnit* target : actor->AvatarUnit->CombatTargetAssigner->Targets) {
        AvatarUnitBase* unit = target->AsAvatarUnit();
        if (unit && unit->Health && !unit->Health->IsDead()) return true;
    }
    return false;
}

// Keeps the present target while it lives, otherwise takes the first living enemy in spawn order.
// If none is left the target list stays empty, and the actor's next tick then queues no attack.
void CombatStage::SwitchCombatTarget(ActorController* actor) {
    if (!actor->AvatarUnit || !actor->AvatarUnit->CombatTargetAssigner) return;
    if (CheckCombatTargetValide(actor)) return;
    auto& targets = actor->AvatarUnit->CombatTargetAssigner->Targets;
    targets.clear();
    const bool monster = actor->IsMonster();
    const auto& enemies = monster ? GetLeftAliveUnits() : GetRightAliveUnits();
    if (enemies.empty()) return;
    targets.push_back(enemies.front());
    Face(actor, enemies.front());
}

void CombatStage::AssignHeroCombatTarget() {
    for (ActorController* actor : leftCombatUnits) SwitchCombatTarget(actor);
}

// ---------------------------------------------------------------------------------------------
// Running the fight

void CombatStage::StartCombat() {
    // A second start would add the chosen buffs and passives again. InitCombat and
    // CleanupCombatStage lower the flag.
    if (started_) {
        platform::LogWarning("StartCombat: the fight has started already");
        return;
    }
    started_ = true;
    BattleHost* host = Host();
    if (host) host->Event("StartCombat", std::to_string(combatId));
    // The chosen buffs are all put on the first hero.
    if (!leftAvatarUnits.empty() && host)
        for (const auto& [buffId, buffLv] : host->SelectedBuffs())
            BuffManager::Instance().AddBuff(buffId, buffLv, leftAvatarUnits.front());
    AbyssBattle* abyss = RunningAbyss();
    for (Unit* unit : leftAvatarUnits) {
        if (!unit->PassiveSkillManager) continue;
        unit->PassiveSkillManager->ConfigEquipPassiveSkills();
        unit->PassiveSkillManager->ProcessHealthSatisfyAmplify();
        unit->PassiveSkillManager->ProcessPassiveBase();
        // The shield bonus armed for a floor's first fight goes to the first hero only.
        if (abyss && abyss->CheckWillStartupShieldAmplify()) {
            abyss->UpdateStartupShieldAmplify(false);
            unit->PassiveSkillManager->ProcessShieldAmplify();
        }
    }
    // Must come before the schedulers start, because an action tick does nothing while the fight
    // is not running.
    SetCombating(true);
    phase_ = BattlePhase::Running;
    _combatBoost.Startup();
    StartCombatActionSchedule(leftCombatUnits);
    StartCombatActionSchedule(rightCombatUnits);
    _starScheduler.Start();
    // An id of 0 means that no such timer exists, which keeps a second one from being stacked on
    // it.
    if (autoCastTimer == 0) autoCastTimer = timers_.Repeat(AutoCastInterval, [this] { AutoCastTick(); });
    if (checkCombatResultTimer == 0)
        checkCombatResultTimer = timers_.Repeat(CheckResultInterval, [this] {
            if (!IsCombatReadying && IsCombating) CheckCombatResult();
        });
}

void CombatStage::StartCombatActionSchedule(const std::vector<ActorController*>& actors) {
    for (ActorController* actor : actors) {
        // The scheduler's callback may outlive the actor; the weak handle turns such a late tick
        // into nothing.
        platform::Weak<ActorController> handle(actor);
        actor->ConfigActionScheduler([this, handle] {
            if (ActorController* live = handle.Get()) OnCombatActionSchedule(live);
        });
        actor->StartActionScheduler();
        actor->StartupAutoUseSkill();
        actor->StartupAngerIncrease();
    }
}

void CombatStage::OnCombatActionSchedule(ActorController* actor) {
    if (!IsCombating) return;
    // Done on every tick, so an actor whose target has died turns to the next living enemy before
    // it attacks.
    SwitchCombatTarget(actor);
    Unit* unit = actor->GetUnit();
    if (!unit) return;
    // A unit's first tick only starts its delay and attacks nothing. Raising the working flag at
    // once keeps the next tick from starting a second timer.
    if (!unit->IsCombatDelayWorking && !unit->IsCombatDelayCompleted) {
        unit->IsCombatDelayWorking = true;
        platform::Weak<Unit> handle(unit);
        const float delay = unit->CombatUnitVo() ? unit->CombatUnitVo()->AvatarBaseVo->CombatDelay : 0;
        timers_.Once(delay, [handle] {
            if (Unit* live = handle.Get()) live->CompleteCombatDelay();
        });
        return;
    }
    if (unit->IsDizzying || unit->IsFreezing || unit->CombatTargetAssigner->Targets.empty()) return;
    // The attack is queued rather than carried out here, so it holds its caster weakly in case the
    // actor has gone by then. StopCombat empties the queue.
    auto attack = std::make_shared<AttackAction>();
    attack->Caster = platform::Weak<ActorController>(actor);
    attack->CombatTargetAssigner = unit->CombatTargetAssigner;
    CommandManager::AddCommand(std::move(attack));
}

// A cast may query the alive lists again, so the walk goes over a copy of the heroes.
void CombatStage::AutoCastTick() {
    if (!IsCombating || !_combatController) return;
    const std::vector<ActorController*> heroes = leftCombatUnits;
    for (ActorController* actor : heroes) {
        Unit* unit = actor->GetUnit();
        if (!Alive(actor) || !unit || !unit->IsCombatDelayCompleted) continue;
        const auto record = actor->Record();
        if (!record) continue;
        const auto skills = record->SkillVos;
        for (const auto& skill : skills) {
            // Each skill is checked just before its own cast, so the check sees what earlier casts
            // in this tick have changed. One hero may cast several skills in a tick.
            if (!skill->AutoCast || !actor->CheckCastSkill(skill)) continue;
            _combatController->CastSkill(actor, skill);
            _combatController->RefreshSkillsCD(record->Id);
        }
    }
}

bool CombatStage::CheckCombatResult() {
    if (IsCombatReadying) return false;
    if (!IsCombating) return true;
    const bool heroesAlive = !GetLeftAliveUnits().empty();
    const bool monstersAlive = !GetRightAliveUnits().empty();
    if (heroesAlive && monstersAlive) return false;
    // The controller's answer decides between another wave and the settlement; without a
    // controller the battle settles at once.
    if (!monstersAlive && _combatController && !_combatController->CheckCombatMonsterGroupAce()) {
        // Pausing lowers the running flag, so the polling timer skips its checks during the delay
        // and the switch is scheduled only once.
        PauseCombat();
        phase_ = BattlePhase::SwitchingWave;
        transition_.Once(WaveSwitchDelay, [this] {
            // Tested when the delay ends, not when it begins, because the player may open the
            // question in between. CloseQuestion then starts the switch.
            if (questionOpen_) deferredSwitch_ = true;
            else SwitchWave().Forget();
        });
        return false;
    }
    // The verdict is fixed now: nothing that happens during the second before the settlement
    // changes it.
    const bool won = heroesAlive && !monstersAlive;
    PauseCombat();
    phase_ = BattlePhase::Settling;
    transition_.After(SettleDelay, [this, won] { Settle(won); });
    return true;
}

platform::Task<void> CombatStage::SwitchWave() {
    const platform::LifeToken token = battleToken_;
    try {
        CleanupHeroSkillFxs();
        // The beaten monsters leave their lists before the next wave is built, since the build
        // spawns everything it finds there.
        CleanupCombat(true, true);
        co_await _combatController->UpdateMonsterTeam();
    } catch (const std::exception& e) {
        // A failure that arrives after this battle was cleaned up must not abort whatever has
        // followed it.
        if (!token) co_return;
        GAME_LOG_ERROR(std::string("the next wave could not be built: ") + e.what());
        phase_ = BattlePhase::Settled;
        _combatController->AbortBattle(e.what());
        co_return;
    }
    if (!token) co_return;
    phase_ = BattlePhase::Running;
    for (ActorController* actor : leftCombatUnits) SwitchCombatTarget(actor);
    for (ActorController* actor : rightCombatUnits) SwitchCombatTarget(actor);
    if (questionOpen_) {
        // The question was opened during the build. The new monsters get their schedulers first
        // and are then held with everyone else; as the phase is already Running, CloseQuestion
        // resumes the fight.
        StartCombatActionSchedule(rightCombatUnits);
        PauseCombat();
        co_return;
    }
    ResumeCombat();
    StartCombatActionSchedule(rightCombatUnits);
}

void CombatStage::Settle(bool won) {
    if (phase_ != BattlePhase::Settling) return;
    // The phase stays Settling while the verdict waits, so the call from CloseQuestion passes the
    // test above.
    if (questionOpen_) {
        deferredVerdict_ = won;
        return;
    }
    phase_ = BattlePhase::Settled;
    // A defeat leaves the fight's timers in place, because a revival continues with them and does
    // not go through StartCombat. A win stops them for good.
    if (!won) {
        platform::Log("很遗憾，你输了");
        PopLoseUI();
        return;
    }
    platform::Log("恭喜获胜");
    SettleWin();
}

void CombatStage::PopLoseUI() {
    AudioPort::PlayOnce("Lose");
    if (BattleHost* host = Host()) host->Event("LoseCombat", std::to_string(combatId));
    if (_combatController) _combatController->ShowCombatLoseUI();
}

void CombatStage::SettleWin() {
    StopCombat();
    AudioPort::PlayOnce("Win");
    BattleHost* host = Host();
    // Without a host the fight is stopped and the sound played, but no win is recorded and no
    // screen opens.
    if (!host) return;
    host->Event("WinCombat", std::to_string(combatId));
    for (int taskId : WinTaskIds) host->PerformTask(taskId);
    if (!_combatController) return;
    if (AbyssBattle* abyss = AbyssBattle::Of(host->CombatMode())) {
        SettleAbyssWin(*abyss);
        return;
    }
    // Only a stage battle records its stage unit.
    if (host->CombatMode() != CombatMode::StageMode) return;
    const auto [lootId, exp] = host->RecordStageWin(WinStars);
    _combatController->ShowCombatWinUI(lootId, exp);
}

// A won wave with more to come carries the heroes' health over and counts down to the next one; the
// floor's last wave records the floor and opens the win screen with the floor's loot.
void CombatStage::SettleAbyssWin(AbyssBattle& abyss) {
    if (abyss.CheckNextCount()) {
        abyss.ActiveAbyssUnitCount(true);
        // Saved while the hero records still exist; cleanup clears that list.
        abyss.SnapshootHealths(leftCombatUnitVos);
        _combatController->CallAbyssUnitNext2Prepare();
        return;
    }
    abyss.ActiveAbyssUnitCount(false);
    abyss.UpdateAbyssRecord();
    const auto floor = abyss.GetChallengedAbyss();
    // Without a floor record the screen opens with no loot and no experience.
    _combatController->ShowCombatWinUI(floor ? floor->LootId : 0, floor ? floor->Exp : 0);
}

// Walks over copies, so an action may change the lists. Dead actors are left out of both pausing
// and resuming, which is why a revival has to start the heroes' schedulers itself.
void CombatStage::ForEachAlive(void (*action)(ActorController&)) {
    const std::vector<ActorController*> heroes = leftCombatUnits, monsters = rightCombatUnits;
    for (ActorController* actor : heroes)
        if (Alive(actor)) action(*actor);
    for (ActorController* actor : monsters)
        if (Alive(actor)) action(*actor);
}

void CombatStage::OpenQuestion() {
    questionOpen_ = true;
    PauseCombat();
}

void CombatStage::CloseQuestion() {
    if (!questionOpen_) return;
    // Lowered before anything is replayed, or Settle and the wave switch would see an open
    // question and wait again.
    questionOpen_ = false;
    // A waiting verdict comes first, then a waiting wave switch, and only then a plain resume.
    // Each is emptied as it is read, so it acts once.
    if (auto verdict = std::exchange(deferredVerdict_, std::nullopt)) {
        Settle(*verdict);
        return;
    }
    if (std::exchange(deferredSwitch_, false)) {
        SwitchWave().Forget();
        return;
    }
    // If the question closes while a wave delay or settlement delay is still running, nothing
    // resumes here; that delay carries on and decides what follows.
    if (phase_ != BattlePhase::Running || IsCombating) return;
    ResumeCombat();
}

// Holds the fight without ending it: the repeating timers keep ticking, but their callbacks do
// nothing while the running flag is down.
void CombatStage::PauseCombat() {
    SetCombating(false);
    seeds_.SetSeedCoresTimerStatus(true);
    ForEachAlive([](ActorController& actor) {
        actor.PauseActionScheduler();
        actor.StopAutoUseSkill();
        actor.StopAngerIncrease();
    });
    platform::Log("PauseCombat");
}

void CombatStage::ResumeCombat() {
    SetCombating(true);
    seeds_.SetSeedCoresTimerStatus(false);
    ForEachAlive([](ActorController& actor) {
        // Reset before the scheduler resumes, so the next action tick already sees the new state.
        if (Unit* unit = actor.GetUnit()) unit->ResetCombatDelay();
        actor.ResumeActionScheduler();
        actor.StartupAutoUseSkill();
        actor.StartupAngerIncrease();
    });
    platform::Log("ResumeCombat");
}

// Ends the fight for good; after this only StartCombat creates the repeating timers again. Combat
// delays still pending go with them, but transition_ is left alone.
void CombatStage::StopCombat() {
    SetCombating(false);
    _combatBoost.Shutdown();
    _starScheduler.Stop();
    BuffManager::Instance().ClearAllTimers();
    timers_.Remove(autoCastTimer);
    GAME_LOG("StopCheckCombatResult, checkCombatResultTimer: " + std::to_string(checkCombatResultTimer));
    timers_.Remove(checkCombatResultTimer);
    timers_.RemoveAll();
    CommandManager::Clear();
}

void CombatStage::FullRecovery() {
    // Takes in every hero, dead or alive.
    for (ActorController* actor : leftCombatUnits) actor->Rebirth();
}

void CombatStage::Rebirth2Combat() {
    if (phase_ != BattlePhase::Settled || IsCombating || !started_) {
        platform::LogWarning("Rebirth2Combat: no lost fight to revive");
        return;
    }
    if (BattleHost* host = Host()) host->Event("ADRebirth2Combat", std::to_string(combatId));
    FullRecovery();
    phase_ = BattlePhase::SwitchingWave;  // the revival is a transition of its own until it resumes
    // Cleaning up the stage during this delay removes the callback, so the heroes are not
    // restarted in a battle that has ended.
    transition_.After(RebirthDelay, [this] {
        StartCombatActionSchedule(leftCombatUnits);
        for (ActorController* actor : leftCombatUnits) SwitchCombatTarget(actor);
        phase_ = BattlePhase::Running;
        // The monsters that won are still in their list, only paused, and start moving again here
        // together with the heroes.
        ResumeCombat();
    });
}

void CombatStage::CleanupHeroSkillFxs() {
    for (ActorController* actor : leftCombatUnits) actor->CleanupSkillFxs();
}

void CombatStage::CleanupCombat(bool isMonster, bool removeBuff) {
    auto& actors = isMonster ? rightCombatUnits : leftCombatUnits;
    const std::vector<ActorController*> walk = actors;
    for (ActorController* actor : walk) {
        if (Unit* unit = actor->GetUnit()) {
            // Targets are bare pointers to units, so they are dropped before the model goes back
            // to the pool.
            if (unit->CombatTargetAssigner) unit->CombatTargetAssigner->Targets.clear();
            if (unit->PassiveSkillManager) unit->PassiveSkillManager->RemoveAllPassiveSkills();
        }
        // Fetched before Cleanup, so removing the buffs does not depend on what Cleanup leaves in
        // the actor.
        Unit* unit = actor->GetUnit();
        actor->Cleanup();
        if (removeBuff && unit) BuffManager::Instance().RemoveUnitBuffs(unit, false);
        GAME_LOG("CleanupCombat name: " + actor->gameObject()->Name());
        platform::ObjectPool::Despawn(actor->gameObject());
    }
    actors.clear();
    if (isMonster) {
        rightAvatarUnits.clear();
        rightCombatUnitVos.clear();
        return;
    }
    // Heroes only, and before their records are cleared.
    if (_combatController) _combatController->ResetHeroMembersHealth();
    leftAvatarUnits.clear();
    leftCombatUnitVos.clear();
}

void CombatStage::CleanupCombatStage(bool IsSnap2Battleground) {
    // Cancelling comes first, so a build still waiting for a model stops instead of adding units
    // to the emptied lists. The new token serves whatever comes next.
    battleToken_.Cancel();
    battleToken_ = platform::LifeToken::Of(*this);
    // StopCombat leaves these delays alone, so a pending wave, settlement or revival has to be
    // removed here.
    transition_.RemoveAll();
    phase_ = BattlePhase::Idle;
    questionOpen_ = false;
    deferredVerdict_.reset();
    deferredSwitch_ = false;
    StopCombat();
    // Works on a half-built or never started battle as well, since it walks only the actors that
    // were listed.
    CleanupCombat(true, true);
    CleanupCombat(false, true);
    seeds_.CleanupAllSeedCores();
    started_ = false;
    if (_combatController) {
        _combatController->HideCombatUI();
        if (IsSnap2Battleground) _combatController->ResponseCombat();
    }
}

void CombatStage::PlaySpecialBeamAttack() {
    const std::vector<ActorController*> monsters = rightCombatUnits;
    std::vector<ActorController*> alive;
    for (ActorController* actor : monsters)
        if (Alive(actor)) alive.push_back(actor);
    // With nobody standing there is no index to draw.
    if (alive.empty()) return;
    ActorController* caster = alive[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(alive.size())))];
    const auto record = caster->Record();
    // Cast straight on the actor, without the CheckCastSkill test that automatic casts go through.
    // A monster without skills does nothing.
    if (record && !record->SkillVos.empty()) caster->CastSkill(record->SkillVos.front());
}

}  // namespace game
