/*
 * Sets up and drives a battle from the scene change to its end, with a recording host in place of
 * the rooms above it. Begin opens the world, installs the host and the combat controller as ports
 * and adds the hero; StartStageBattle then only launches the work, and stepping frames with
 * RunUntil carries it forward. What the battle asks of the host ends up in its call and event
 * lists for the tests to count. End undoes the set-up and must run before the world is reset.
 */
#include "support/BattleFlowWorld.h"

#include <algorithm>

#include "battle/actor/ActorController.h"
#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/records/SkillVo.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "platform/assets/SceneFile.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/BattleHarness.h"

namespace game::test {

// Matches the whole recorded string, arguments included: "Show" alone does not count a "Show"
// entry that has a screen name after it.
int RecordingBattleHost::Count(const std::string& call) const {
    return static_cast<int>(std::ranges::count(calls, call));
}

int RecordingBattleHost::EventCount(const std::string& id) const {
    return static_cast<int>(std::ranges::count_if(events, [&](const auto& e) { return e.first == id; }));
}

platform::Task<void> RecordingBattleHost::WarmUpScreen(BattleScreen screen) {
    calls.push_back(std::string("WarmUp ") + BattleScreenName(screen));
    co_return;
}

void RecordingBattleHost::Ask(const std::string&, const std::string& text, std::function<void()> onConfirm,
                              std::function<void()> onCancel) {
    calls.push_back("Ask " + text);
    // One question is held at a time; a second Ask replaces the callbacks of the first.
    confirm = std::move(onConfirm);
    cancel = std::move(onCancel);
}

// The role's two skills, cast automatically, reset for the battle.
void RecordingBattleHost::ProcessCombatSkills() {
    for (const auto& member : *members) {
        if (!member->IsPlayer) continue;
        // Cleared first so that a repeated call leaves two skills, not four. Each member gets its
        // own SkillVo objects.
        member->SkillVos.clear();
        for (int id : {1, 2}) {
            auto skill = std::make_shared<SkillVo>(id, 1);
            skill->AutoCast = true;
            skill->Reset();
            member->SkillVos.push_back(skill);
        }
    }
}

std::pair<int, int> RecordingBattleHost::RecordStageWin(int star) {
    calls.push_back("RecordStageWin " + std::to_string(star));
    ++stageWins;
    return {1, 10};
}

void BattleRun::Begin() {
    Open();
    // Loading a scene would destroy these objects. Open must already have made them, since each
    // lookup result is used directly.
    for (const char* kept : {"[App]", "ElementalConfig", "MainCamera", "CombatCanvas"})
        platform::SceneObject::FindByName(kept)->DontDestroyOnLoad();
    platform::SceneFile::RegisterFolder(std::string(GAME_DATA_DIR) + "/Scenes");
    Port<BattleHost>::Install(host);
    combat = std::make_shared<battle::CombatController>();
    Port<CombatController>::Install(combat);
    map = std::make_unique<MapController>(combat);
    SetHero(30);
}

// The stage is cleaned up while the world, the controllers and the host port are still in place.
// The map goes before the combat controller it was built on, and the port is released last.
void BattleRun::End() {
    if (CombatStage* stage = Stage()) stage->CleanupCombatStage(false);
    Close();
    map.reset();
    combat.reset();
    Port<BattleHost>::Uninstall();
}

void BattleRun::SetHero(int level) {
    const auto& tables = *ConfigManager::Instance().tables;
    host->members->clear();
    auto hero = BattleHarness::HeroRecord(tables.TbHeroLevel().Get(1, level), 0);
    hero->IsPlayer = true;
    hero->Health = 0;  // a battle starts every hero at full health
    host->members->push_back(hero);
}

void BattleRun::StartStageBattle(int combatId) {
    // The callback runs after this method has returned, so combatId is captured by value. The
    // power taken and the amount passed to RequestCombat are the same 5 and must stay equal for a
    // refund to balance.
    map->Go2Scene("BattleScene", CombatMode::StageMode, [this, combatId] {
           host->power -= 5;
           map->RequestCombat(combatId, 5).Forget();
       }).Forget();
}

// Tests done before each frame and once more after the last, so a condition already true costs no
// frame and one met by the final frame still counts.
bool BattleRun::RunUntil(const std::function<bool()>& done, float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) {
        if (done()) return true;
        Step(dt);
    }
    return done();
}

bool BattleRun::Running() const {
    CombatStage* stage = Stage();
    return stage && stage->Phase() == BattlePhase::Running && stage->IsCombating;
}

namespace {

// Goes through Health so that its update listeners see the death. Actors without a unit or health
// are skipped.
void KillSide(const std::vector<ActorController*>& side) {
    for (ActorController* actor : side)
        if (actor->AvatarUnit && actor->AvatarUnit->Health) actor->AvatarUnit->Health->SetCurValue(0);
}

}  // namespace

// Needs a live stage: Stage() is used without a check, so call it only once the battle exists.
void BattleRun::KillMonsters() { KillSide(Stage()->rightCombatUnits); }
void BattleRun::KillHeroes() { KillSide(Stage()->leftCombatUnits); }

}  // namespace game::test
