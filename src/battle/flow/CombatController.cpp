/*
 * Leads a battle from request to end. RequestCombat stores the hero group and the waves, and
 * BuildAndStart prepares the stage over several awaits, then starts the fight or leaves it waiting
 * for RefreshAndStartCombat. Later waves come through UpdateMonsterTeam; FailRequest and EndBattle
 * are the ways out. Much of the rest forwards to the stage or the host and does nothing when that
 * is absent. building_ keeps a second request out, while alive_ and the stage's battle token tell
 * a resumed coroutine whether it may go on.
 */
#include "battle/flow/CombatController.h"

#include <stdexcept>

#include "battle/actor/ActorController.h"
#include "battle/flow/MapController.h"
#include "battle/ports/AbyssBattle.h"
#include "battle/ports/BattleHost.h"
#include "battle/flow/CombatStage.h"
#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/ResConsts.h"
#include "config/tables/Tables.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "platform/assets/TextAsset.h"
#include "platform/core/Log.h"

namespace game::battle {
namespace {

BattleHost* Host() { return Port<BattleHost>::Installed(); }

}  // namespace

// The stage is held weakly and looked up again once the cached one is gone. A failed search is not
// remembered, so a stage that appears later is still found.
game::CombatStage* CombatController::CombatStage() const {
    if (game::CombatStage* cached = stage_.Get()) return cached;
    game::CombatStage* found = game::CombatStage::Find();
    stage_ = platform::Weak<game::CombatStage>(found);
    return found;
}

// Matches the host's player id against the records on the left side, whereas Player() goes by the
// record's IsPlayer flag and needs no host.
ActorController* CombatController::GetPlayerCtrl() const {
    game::CombatStage* stage = CombatStage();
    BattleHost* host = Host();
    if (!stage || !host) return nullptr;
    for (ActorController* actor : stage->leftCombatUnits)
        if (auto record = actor->Record(); record && record->Id == host->PlayerId()) return actor;
    return nullptr;
}

// Looked up on every call rather than cached: a cached actor would outlive its pooled instance.
ActorController* CombatController::Player() {
    game::CombatStage* stage = CombatStage();
    if (!stage) return nullptr;
    for (ActorController* actor : stage->leftCombatUnits)
        if (auto record = actor->Record(); record && record->IsPlayer) return actor;
    return nullptr;
}

bool CombatController::IsCombating() const {
    game::CombatStage* stage = CombatStage();
    return stage && stage->IsCombating;
}

// ---------------------------------------------------------------------------------------------
// The request

platform::Task<void> CombatController::RequestCombat(int combatId0, CombatGroup heroGroup0,
                                                     std::vector<CombatGroup> monsterGroups0, int powerCost) {
    // The refused request gets its own cost back, and the battle being built keeps its groups and
    // wave index, because nothing has been stored yet.
    if (building_) {
        GAME_LOG_WARNING("RequestCombat refused: a battle is being built, combatId: " +
                         std::to_string(combatId0));
        if (BattleHost* host = Host()) host->RefundPower(powerCost);
        co_return;
    }
    // Set before the first suspension, so a request arriving while assets load is turned away.
    building_ = true;
    combatId = combatId0;
    heroGroup = std::move(heroGroup0);
    monsterGroups = std::move(monsterGroups0);
    currentCombatTeamIndex = 0;
    GAME_LOG("RequestCombat combatId: " + std::to_string(combatId) + " monsterGroups: " +
             std::to_string(monsterGroups.size()) + " index: " + std::to_string(currentCombatTeamIndex));
    co_await BuildAndStart(powerCost);
}

platform::Task<void> CombatController::BuildAndStart(int powerCost) {
    // A copy of the shared flag lives in the coroutine frame, so it can still be read after an
    // await during which the controller was destroyed.
    auto alive = alive_;
    game::CombatStage* stage = CombatStage();
    platform::LifeToken battle;  // the stage's battle, from its start on
    bool started = false;
    std::string failure;
    try {
        BattleHost* host = Host();
        if (!host) throw std::runtime_error("no battle host");
        if (!stage) throw std::runtime_error("the scene has no combat stage");
        if (monsterGroups.empty()) throw std::runtime_error("combat " + std::to_string(combatId) + " has no wave");
        // The stage gets its controller before InitCombat, so it is already linked when the battle
        // begins.
        stage->_combatController = this;
        host->ProcessCombatSkills();
        stage->InitCombat(combatId);
        // The token is taken after InitCombat, which begins the battle it stands for. Until
        // started is set, an empty token means that no battle exists yet, not that one has ended.
        battle = stage->BattleToken();
        started = true;
        co_await host->LoadCombatFxAssetBundles();
        // This check follows each await of the build, since a clean-up or scene change may have
        // run in the meantime and the next step would then work on a battle that is gone.
        if (!StillBuilding(alive, battle)) co_return;
        co_await host->LoadMonstersAssetBundles(monsterGroups);
        if (!StillBuilding(alive, battle)) co_return;
        co_await stage->ConfigCombat(*heroGroup.members, monsterGroups.front().Members());
        if (!StillBuilding(alive, battle)) co_return;
        // The index is the next wave to build. With three waves it is 1 here, and two calls of
        // UpdateMonsterTeam bring it to 3, when none is left.
        currentCombatTeamIndex = 1;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Comes before the failure handling: if loading threw because the battle had already ended,
    // FailRequest would clean up again and show an error for it. The life flag is read first
    // because the controller's members may be gone.
    if (!*alive || (started && !StillBuilding(alive, battle))) co_return;
    if (!failure.empty()) {
        FailRequest(failure, powerCost);
        co_return;
    }
    // Cleared before the rune branch, because RefreshAndStartCombat refuses to run while a build
    // is marked as going on.
    building_ = false;
    BattleHost* host = Host();
    host->HideLoading();
    // The first wave of an abyss floor waits for the rune pick, which starts it.
    if (AbyssBattle* abyss = AbyssBattle::Of(host->CombatMode()); abyss && abyss->CheckWillSelectRune()) {
        // The flag is consumed here, so the pick is offered once and the fight stays unstarted
        // behind the shop screen.
        abyss->UpdateWillSelectRune(false);
        abyss->ShowAbyssShopUI();
    } else {
        stage->StartCombat();
        host->StartCombatBanner();
    }
    host->PerformTask(2);
    host->PerformTask(6);
}

// A battle ended or destroyed while it was being built (a clean-up, a scene load, the world torn
// down) stops the build where it stands: whoever ended it has cleaned up, so nothing resumes into it.
bool CombatController::StillBuilding(const std::shared_ptr<bool>& alive, const platform::LifeToken& battle) {
    // Tested before any member is touched, since a dead controller has no building_ to reset.
    if (!*alive) return false;
    if (battle) return true;
    // The ended build gives up its claim here, because its caller simply returns; otherwise later
    // requests would be refused.
    building_ = false;
    GAME_LOG("RequestCombat: the battle ended while it was being built, combatId: " + std::to_string(combatId));
    return false;
}

// Runs once per prepared wave: a second call would add the passive runes again.
void CombatController::RefreshAndStartCombat() {
    BattleHost* host = Host();
    game::CombatStage* stage = CombatStage();
    if (!host || !stage || building_ || stage->Phase() != BattlePhase::Idle) {
        platform::LogWarning("RefreshAndStartCombat refused: no prepared wave waits for its start");
        return;
    }
    // Passive runes are added between the two skill calls and before the start, so the refresh and
    // the fight both run with them in place.
    host->ProcessCombatSkills();
    if (AbyssBattle* abyss = AbyssBattle::Of(host->CombatMode())) abyss->AddPassiveRunes();
    host->RefreshCombatSkills();
    stage->StartCombat();
    host->StartCombatBanner();
}

// Shared exit for a build that failed and for AbortBattle, which passes a cost of 0 and so refunds
// nothing. The stage is cleaned up even without a host; the refund, screens and message need one.
void CombatController::FailRequest(const std::string& reason, int powerCost) {
    GAME_LOG_ERROR("RequestCombat 战斗有问题 e: " + reason);
    building_ = false;
    if (game::CombatStage* stage = CombatStage()) stage->CleanupCombatStage(false);
    BattleHost* host = Host();
    if (!host) return;
    host->RefundPower(powerCost);
    host->HideLoading();
    HideCombatUI();
    host->Toast("战斗准备失败：" + reason);
    // The request hid only the hall's screen: it shows again over the hall as it stood.
    if (host->IsInMainScene()) host->ShowScreen(BattleScreen::MainUI);
    else if (mapController) mapController->ReturnMainScene();
}

void CombatController::AbortBattle(const std::string& reason) { FailRequest(reason, 0); }

platform::Task<void> CombatController::UpdateMonsterTeam() {
    GAME_LOG("UpdateMonsterTeam monsterGroups: " + std::to_string(monsterGroups.size()) +
             " index: " + std::to_string(currentCombatTeamIndex));
    game::CombatStage* stage = CombatStage();
    // The exception reaches whoever awaits the task. CheckCombatMonsterGroupAce tests the same
    // limit and can be asked first.
    if (!stage || currentCombatTeamIndex >= monsterGroups.size()) throw std::runtime_error("no wave left to build");
    // A copy held in the coroutine frame, because a new request replaces monsterGroups while this
    // wave may still be loading.
    const CombatUnitVoList members = monsterGroups[currentCombatTeamIndex].Members();
    // Advanced before the await, so the wave counts as taken while it is being built, and stays
    // taken if building it fails.
    ++currentCombatTeamIndex;
    co_await stage->ConfigCombat_Monster(members);
}

// True once the last wave has been taken for building; it says nothing about whether its monsters
// are beaten.
bool CombatController::CheckCombatMonsterGroupAce() const {
    GAME_LOG("CheckCombatMonsterGroupAce monsterGroups.Count: " + std::to_string(monsterGroups.size()) +
             " index: " + std::to_string(currentCombatTeamIndex));
    return currentCombatTeamIndex >= monsterGroups.size();
}

platform::Task<const CombatMonsterConfig*> CombatController::LoadCombatMonsterConfig() {
    // Parsed once and kept. The returned pointer leads into this controller, so it must not be
    // used after the controller is gone.
    if (combatMonsterConfig_) co_return &*combatMonsterConfig_;
    auto alive = alive_;
    auto text = co_await AssetManager::Instance().GetAsset<platform::TextAsset>(ResConsts::CombatMonsterConfigJson);
    // A null result means the controller died while loading; a missing asset throws instead.
    if (!*alive) co_return nullptr;
    if (!text) throw std::runtime_error(std::string("the line-up ") + ResConsts::CombatMonsterConfigJson + " did not load");
    combatMonsterConfig_ = CombatMonsterConfig::Parse(text->text);
    co_return &*combatMonsterConfig_;
}

// ---------------------------------------------------------------------------------------------
// Screens

void CombatController::ShowCombatUI() {
    if (BattleHost* host = Host()) host->ShowScreen(BattleScreen::CombatUI);
}

void CombatController::HideCombatUI() {
    if (BattleHost* host = Host()) {
        host->HideScreen(BattleScreen::CombatUI);
        host->HideScreen(BattleScreen::AbyssShopUI);
    }
}

void CombatController::ShowCombatWinUI(int lootId, int exp) {
    BattleHost* host = Host();
    if (!host) return;
    auto loot = ConfigManager::Instance().tables->TbLoot().GetOrDefault(lootId);
    // A missing row is logged and the win screen still opens, with null loot, so the player is not
    // left without a result.
    if (!loot) GAME_LOG_WARNING("ShowCombatWinUI: no loot row " + std::to_string(lootId));
    host->ShowCombatWinScreen(loot, exp);
}

void CombatController::ShowCombatLoseUI() {
    if (BattleHost* host = Host()) host->ShowScreen(BattleScreen::CombatLoseUI);
}

void CombatController::RefreshSkillsCD(int roleId) {
    if (BattleHost* host = Host()) host->RefreshSkillsCD(roleId);
}

void CombatController::CallAbyssUnitNext2Prepare() {
    if (BattleHost* host = Host()) host->CallAbyssUnitNext2Prepare();
}

void CombatController::UpdateAbyssUnitCount(int unitCount, bool animation) {
    if (BattleHost* host = Host()) host->AbyssActiveCountAndAnimation(unitCount, animation);
}

// ---------------------------------------------------------------------------------------------
// Retreat, revival and the end

// Asked while the fight runs, a wave switch or settlement is pending, or a settled battle still
// stands (a loss whose lose screen was left without a revival, the countdown to the next abyss
// wave); refused while a battle is being built or after it was cleaned up. The question holds
// the fight and whatever is pending until it is answered. Leaving cancels what was pending.
void CombatController::RequestBreakCombat() {
    game::CombatStage* stage = CombatStage();
    BattleHost* host = Host();
    const bool live = stage && !building_ &&
                      (stage->Phase() == BattlePhase::Running || stage->IsTransitionPending() ||
                       stage->Phase() == BattlePhase::Settled);
    if (!host || !live || stage->IsQuestionOpen()) {
        platform::LogWarning("RequestBreakCombat refused: no fight to leave, or the question is open");
        return;
    }
    // Opened before asking, so the fight is already held when the dialog appears and a second
    // request is refused.
    stage->OpenQuestion();
    auto alive = alive_;
    // The answer may come much later. The id is compared again so that a yes meant for one combat
    // does not end another with a different id.
    const int askedFor = combatId;
    host->Ask("提示", "确定撤退吗？",
        [this, alive, askedFor] {
            if (!*alive || combatId != askedFor || !CombatStage()) return;
            if (BattleHost* h = Host()) h->Event("LoseCombat", std::to_string(combatId));
            EndBattle();
        },
        [this, alive] {
            if (!*alive) return;
            // Saying no lifts the hold; saying yes needs no such step, since EndBattle cleans up
            // the stage.
            if (game::CombatStage* current = CombatStage()) current->CloseQuestion();
        });
}

void CombatController::Rebirth2Combat() {
    game::CombatStage* stage = CombatStage();
    if (!stage) return;
    stage->Rebirth2Combat();
    if (BattleHost* host = Host()) host->StartCombatBanner();
}

void CombatController::CleanupCombatStage(bool IsSnap2Battleground) {
    if (game::CombatStage* stage = CombatStage()) stage->CleanupCombatStage(IsSnap2Battleground);
}

void CombatController::PlaySpecialBeamAttack() {
    if (game::CombatStage* stage = CombatStage()) stage->PlaySpecialBeamAttack();
}

void CombatController::PauseCombat() {
    if (game::CombatStage* stage = CombatStage()) stage->PauseCombat();
}

void CombatController::ResumeCombat() {
    if (game::CombatStage* stage = CombatStage()) stage->ResumeCombat();
}

void CombatController::FullRecovery() {
    if (game::CombatStage* stage = CombatStage()) stage->FullRecovery();
}

// The stage is cleaned before the map controller leads back to the main scene, so the battle is
// over by the time the return begins.
void CombatController::EndBattle() {
    CleanupCombatStage(false);
    if (mapController) mapController->ReturnMainScene();
}

void CombatController::ResetHeroMembersHealth() {
    // Writes to the member records of the stored hero group, not to the actors on the stage.
    for (const auto& member : heroGroup.Members()) member->Health = member->MaxHealth();
}

void CombatController::ResponseCombat() {
    if (mapController) mapController->ResponseCombat();
}

// ---------------------------------------------------------------------------------------------
// Skills

bool CombatController::CastSkill(int roleId, const std::shared_ptr<SkillVo>& skillVo) {
    game::CombatStage* stage = CombatStage();
    if (!stage) return false;
    for (ActorController* actor : stage->leftCombatUnits) {
        auto record = actor->Record();
        // An actor without a skill manager is passed over even when its id matches. The first full
        // match decides the result, and too little anger ends the call with a message.
        if (!record || record->Id != roleId || !actor->GetSkillManager()) continue;
        if (!actor->CheckEnoughAnger(skillVo)) {
            if (BattleHost* host = Host()) host->Toast("怒气不足~");
            return false;
        }
        return CastSkill(actor, skillVo);
    }
    return false;
}

bool CombatController::CastSkill(ActorController* unit, const std::shared_ptr<SkillVo>& skillVo) {
    game::CombatStage* stage = CombatStage();
    if (!stage || !unit) return false;
    // Held weakly across the target assignment, which may remove the actor; the handle then gives
    // null and the cast reports false.
    platform::Weak<ActorController> handle(unit);
    stage->AssignHeroCombatTarget();
    ActorController* live = handle.Get();
    return live && live->CastSkill(skillVo);
}

// ---------------------------------------------------------------------------------------------
// The combat model's services

const std::vector<AnimationActionController*>& CombatController::Alive(std::vector<AnimationActionController*>& list,
                                                                       bool left) {
    // Refills a member list and returns a reference to it, so the next call for the same side
    // overwrites what an earlier caller still holds. Actors without a unit or health are left out,
    // and without a stage the list is empty.
    list.clear();
    if (game::CombatStage* stage = CombatStage())
        for (ActorController* actor : left ? stage->leftCombatUnits : stage->rightCombatUnits)
            if (actor->AvatarUnit && actor->AvatarUnit->Health && !actor->AvatarUnit->Health->IsDead())
                list.push_back(actor);
    return list;
}

const std::vector<AnimationActionController*>& CombatController::GetLeftAliveCombatUnits() {
    return Alive(leftAliveUnitCtrls_, true);
}

const std::vector<AnimationActionController*>& CombatController::GetRightAliveCombatUnits() {
    return Alive(rightAliveUnitCtrls_, false);
}

const std::vector<AvatarUnitBase*>& CombatController::GetLeftAliveAvatarUnits() {
    game::CombatStage* stage = CombatStage();
    // The function returns a reference, so a member list stands in when there is no stage.
    if (!stage) return noUnits_;
    return stage->GetLeftAliveUnits();
}

const std::vector<AvatarUnitBase*>& CombatController::GetRightAliveAvatarUnits() {
    game::CombatStage* stage = CombatStage();
    if (!stage) return noUnits_;
    return stage->GetRightAliveUnits();
}

// The player's seeds grow on the monster side, the others' on the hero side.
void CombatController::GenerateSeedCore(AnimationActionController* caster, int seat) {
    game::CombatStage* stage = CombatStage();
    if (!stage || !caster || !caster->AvatarUnit) return;
    // A caster without a record counts as not being the player, so its seed goes to the hero side.
    const bool playerCaster = caster->AvatarUnit->CombatUnitVo() && caster->AvatarUnit->CombatUnitVo()->IsPlayer;
    platform::SceneObject* seatObject = stage->Seat(!playerCaster, seat);
    if (!seatObject) {
        GAME_LOG_ERROR("GenerateSeedCore: seat " + std::to_string(seat) + " is outside the seat list");
        return;
    }
    // The task is detached: this call returns without waiting for the seed.
    stage->Seeds().GenerateSeedCore(caster, seat, seatObject->Position()).Forget();
}

void CombatController::TryReactionWithSeedCore(const std::shared_ptr<AttachmentData>& triggerData, int seat) {
    if (game::CombatStage* stage = CombatStage()) stage->Seeds().TryReactionWithSeedCore(triggerData, seat);
}

}  // namespace game::battle
