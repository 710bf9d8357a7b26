/*
 * Plays whole stage battles, from the request through the waves to the settlement and the way
 * home, and checks what the host, the stage and the orchestrator end up with. StartStageBattle
 * begins a battle, RunUntil steps frames until a condition holds or its limit is reached, and the
 * host keeps counts of calls, events, tasks, toasts and power. Stage() is null once the game is
 * back in the main scene, so tests wait for Running() before they read it. Retreat, revival, beam
 * attack and seeds are driven by calling the orchestrator directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "battle/actor/ActorController.h"
#include "support/BattleFlowWorld.h"
#include "battle/command/CommandManager.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/records/SkillVo.h"
#include "combat/seed/SeedCore.h"
#include "framework/assets/AssetManager.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"

namespace game::test {
namespace {

constexpr int OneWaveCombat = 101;   // team 1011: two monsters 1001
constexpr int TwoWaveCombat = 104;   // teams 1041 (1001, 1011) and 1042 (1005)
constexpr int SecondWaveMonster = 1005;

// Usable as a wait condition at any time: a missing stage or an actor without a record counts as
// no match.
bool HasMonster(CombatStage* stage, int id) {
    return stage && std::ranges::any_of(stage->rightCombatUnits, [id](ActorController* a) {
               return a->Record() && a->Record()->Id == id;
           });
}

TEST_F(BattleFlowTest, TwoWavesAreWonSettledOnceAndTheGameGoesHome) {
    StartStageBattle(TwoWaveCombat);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    EXPECT_EQ(host->scene, "BattleScene");
    EXPECT_FALSE(host->loadingShown);
    // The index already points past the wave being fought: 1 during the first wave, 2 during the
    // second.
    EXPECT_EQ(combat->currentCombatTeamIndex, 1u);
    EXPECT_EQ(Stage()->leftCombatUnits.size(), 1u);
    EXPECT_EQ(Stage()->rightCombatUnits.size(), 2u);
    EXPECT_EQ(host->members->front()->Health, host->members->front()->MaxHealth());
    EXPECT_EQ(host->Count("StartCombatBanner"), 1);
    EXPECT_EQ(host->tasks, (std::vector<int>{2, 6}));

    // The fight is left to play by itself, so the limit is generous. The second wave is recognised
    // by a monster id that the first team does not have.
    ASSERT_TRUE(RunUntil([&] { return HasMonster(Stage(), SecondWaveMonster); }, 120)) << "the second wave came";
    EXPECT_EQ(combat->currentCombatTeamIndex, 2u);
    ASSERT_TRUE(RunUntil([&] { return Stage()->Phase() == BattlePhase::Settled; }, 120));
    // Extra time after the settlement would show a second win event, reward or screen. The counts
    // of one below depend on this wait.
    Run(5, Dt);
    EXPECT_EQ(host->EventCount("WinCombat"), 1);
    EXPECT_EQ(host->EventCount("LoseCombat"), 0);
    EXPECT_EQ(host->stageWins, 1);
    EXPECT_EQ(host->Count("RecordStageWin 3"), 1);
    EXPECT_EQ(host->Count("Show CombatWinUI"), 1);
    EXPECT_EQ(std::ranges::count(host->tasks, 3), 1);
    EXPECT_EQ(std::ranges::count(host->tasks, 5), 1);
    EXPECT_TRUE(CommandManager::Commands().empty());

    // Settling does not leave the battle. The scene changes only after this call, which also
    // removes the stage and leaves the hero at full health.
    combat->EndBattle();  // the win screen closes
    ASSERT_TRUE(RunUntil([&] { return host->scene == "MainScene"; }, 5));
    EXPECT_EQ(platform::SceneManager::ActiveSceneName(), "MainScene");
    EXPECT_EQ(Stage(), nullptr);
    EXPECT_EQ(host->Count("ShowMainUI"), 1);
    EXPECT_FALSE(host->loadingShown);
    EXPECT_EQ(host->members->front()->Health, host->members->front()->MaxHealth());
}

TEST_F(BattleFlowTest, ALossWaitsForTheLoseScreenAndARevivalResumesTheSameFight) {
    StartStageBattle(OneWaveCombat);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    KillHeroes();
    ASSERT_TRUE(RunUntil([&] { return Stage()->Phase() == BattlePhase::Settled; }, 3));
    EXPECT_EQ(host->Count("Show CombatLoseUI"), 1);
    EXPECT_EQ(host->EventCount("LoseCombat"), 1);
    EXPECT_EQ(host->EventCount("WinCombat"), 0);
    EXPECT_FALSE(Stage()->IsCombating);
    // The stage stays settled with its heroes dead for three more seconds, which must not open the
    // lose screen again.
    Run(3, Dt);
    EXPECT_EQ(host->Count("Show CombatLoseUI"), 1) << "a loss is settled once";

    // The revival works on the stage that is still standing: the same hero gets its full health
    // back and the fight starts again with a second banner, without a new request.
    combat->Rebirth2Combat();
    EXPECT_EQ(host->EventCount("ADRebirth2Combat"), 1);
    ActorController* hero = Stage()->leftCombatUnits.front();
    EXPECT_EQ(hero->Record()->Health, hero->Record()->MaxHealth());
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 1));
    EXPECT_EQ(host->Count("StartCombatBanner"), 2);
    // A second call during the running fight changes nothing, so the event count stays at 1.
    combat->Rebirth2Combat();  // nothing to revive while the fight runs
    EXPECT_EQ(host->EventCount("ADRebirth2Combat"), 1);
}

// The retreat question asked while a wave switch or a settlement is pending holds it; leaving
// cancels it, staying lets it happen once.
TEST_F(BattleFlowTest, RetreatDuringAPendingTransition) {
    struct Case {
        const char* name;
        int combatId;
        BattlePhase pending;
        bool confirm;
    };
    for (const Case& c : {Case{"wave pause, stay", TwoWaveCombat, BattlePhase::SwitchingWave, false},
                          Case{"wave pause, leave", TwoWaveCombat, BattlePhase::SwitchingWave, true},
                          Case{"before settlement, stay", OneWaveCombat, BattlePhase::Settling, false},
                          Case{"before settlement, leave", OneWaveCombat, BattlePhase::Settling, true}}) {
        SCOPED_TRACE(c.name);
        // The four cases share one host, so its counts and the hero are set up afresh. Otherwise
        // the win of the third case would show up in the fourth.
        host->calls.clear();
        host->events.clear();
        host->stageWins = 0;
        SetHero(30);
        StartStageBattle(c.combatId);
        ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
        KillMonsters();
        // Killing the monsters only opens the pending phase. The retreat has to be asked inside
        // this short window, before the next wave or the settlement happens.
        ASSERT_TRUE(RunUntil([&] { return Stage()->Phase() == c.pending; }, 1));
        combat->RequestBreakCombat();
        ASSERT_EQ(host->Count("Ask 确定撤退吗？"), 1);
        combat->RequestBreakCombat();
        EXPECT_EQ(host->Count("Ask 确定撤退吗？"), 1) << "one question at a time";
        Run(2, Dt);  // the pending step comes due while the question is open
        (c.confirm ? host->confirm : host->cancel)();
        Run(3, Dt);
        const bool twoWaves = c.combatId == TwoWaveCombat;
        if (c.confirm) {
            // Leaving counts as a loss even though the monsters of the wave are dead.
            EXPECT_EQ(host->scene, "MainScene");
            EXPECT_EQ(Stage(), nullptr);
            EXPECT_EQ(host->EventCount("LoseCombat"), 1);
            EXPECT_EQ(combat->currentCombatTeamIndex, 1u) << "no wave was built after leaving";
        } else if (twoWaves) {
            EXPECT_EQ(combat->currentCombatTeamIndex, 2u) << "exactly one more wave";
            EXPECT_EQ(Stage()->rightCombatUnits.size(), 1u);
            EXPECT_TRUE(Running());
        }
        // Only the case that stays before the settlement wins. Staying in the wave pause leads
        // into the second wave, which is still being fought here, and leaving never wins.
        EXPECT_EQ(host->EventCount("WinCombat"), !c.confirm && !twoWaves ? 1 : 0);
        EXPECT_EQ(host->stageWins, !c.confirm && !twoWaves ? 1 : 0);
        EXPECT_FALSE(host->loadingShown);
        // Staying leaves a stage standing, which must be emptied before the next case starts.
        // After leaving there is none.
        if (Stage()) Stage()->CleanupCombatStage(false);
    }
}

// The request fails after the battle scene was asked for, so the whole way back is checked: power
// at 200 again, one toast that names the combat id, the main scene and its UI, and no build left
// open.
TEST_F(BattleFlowTest, AFailedRequestRefundsThePowerAndLeavesNoOverlay) {
    StartStageBattle(99999);  // no such combat in the line-up
    Run(3, Dt);
    EXPECT_EQ(host->power, 200);
    EXPECT_FALSE(host->loadingShown);
    ASSERT_EQ(host->toasts.size(), 1u);
    EXPECT_NE(host->toasts.front().find("99999"), std::string::npos) << host->toasts.front();
    EXPECT_EQ(host->scene, "MainScene");
    EXPECT_EQ(host->Count("ShowMainUI"), 1);
    EXPECT_FALSE(combat->IsBuilding());
}

TEST_F(BattleFlowTest, ASecondRequestWhileOneIsBuildingIsRefundedAndRefused) {
    // Both requests are made in one callback without waiting for the first, so the second arrives
    // while the first is still building.
    map->Go2Scene("BattleScene", CombatMode::StageMode, [this] {
           host->power -= 10;
           map->RequestCombat(OneWaveCombat, 5).Forget();
           map->RequestCombat(OneWaveCombat, 5).Forget();
       }).Forget();
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    Run(1, Dt);
    // Of the 10 power taken for both, the refused request gives back its 5: 200 - 10 + 5 = 195.
    EXPECT_EQ(host->power, 195);
    EXPECT_EQ(Stage()->leftCombatUnits.size(), 1u);
    EXPECT_EQ(Stage()->rightCombatUnits.size(), 2u);
    EXPECT_EQ(host->Count("StartCombatBanner"), 1);
}

// The orchestrator's beam attack has one standing monster cast its first skill, and none before a
// stage exists.
TEST_F(BattleFlowTest, TheSpecialBeamAttackHasOneStandingMonsterCast) {
    // With no stage yet this call must simply do nothing.
    combat->PlaySpecialBeamAttack();
    StartStageBattle(OneWaveCombat);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    // The running fight is held so that the monsters do not spend anger by themselves before the
    // count below.
    Stage()->PauseCombat();
    const auto& monsters = Stage()->rightCombatUnits;
    ASSERT_EQ(monsters.size(), 2u);
    for (ActorController* monster : monsters) {
        // Each monster gets a ready skill and 200 anger, so either could cast. A cast shows as
        // anger below 200, and exactly one monster may have it.
        auto skill = std::make_shared<SkillVo>(1, 1);
        skill->Reset();
        monster->Record()->SkillVos = {skill};
        monster->Record()->CurrentAnger = 200;
    }
    combat->PlaySpecialBeamAttack();
    const auto cast = std::ranges::count_if(monsters, [](ActorController* m) { return m->Record()->CurrentAnger < 200; });
    EXPECT_EQ(cast, 1);
}

// The orchestrator's hold, continue and full recovery reach the stage, and do nothing before one.
TEST_F(BattleFlowTest, PauseResumeAndFullRecoveryReachTheStage) {
    // These three calls come before any stage exists and must pass without effect.
    combat->PauseCombat();
    combat->ResumeCombat();
    combat->FullRecovery();
    StartStageBattle(OneWaveCombat);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    combat->PauseCombat();
    EXPECT_FALSE(Stage()->IsCombating);
    auto hero = Stage()->leftCombatUnits.front()->Record();
    // Health is lowered to 1 first, since a recovery of an unhurt hero would show nothing.
    hero->Health = 1;
    combat->FullRecovery();
    EXPECT_EQ(hero->Health, hero->MaxHealth());
    combat->ResumeCombat();
    EXPECT_TRUE(Stage()->IsCombating);
}

// The combat resources are the UI components bundle, loaded already in a battle run: the
// load takes one more reference on that record.
TEST_F(BattleFlowTest, CombatResourcesAreTheComponentsBundle) {
    const auto& bundles = AssetManager::Instance().assetBundleDict;
    auto record = bundles.find("prefabs/ui/components");
    ASSERT_NE(record, bundles.end());
    // The count is read before the load and compared after the task is done. A difference of one
    // shows that the loaded bundle was reused.
    const int32_t before = record->second->refCount;
    auto load = map->LoadCombatResources();
    ASSERT_TRUE(RunUntil([&] { return load.IsDone(); }, 2));
    EXPECT_EQ(record->second->refCount, before + 1);
}

TEST_F(BattleFlowTest, SeedsArePlantedBesideTheSeatReactAndBurstAtTheEnd) {
    StartStageBattle(OneWaveCombat);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    Stage()->PauseCombat();
    ActorController* hero = Stage()->leftCombatUnits.front();
    // This refers to the stage's live list, so the sizes below follow each planting and bursting
    // without asking again.
    const auto& seeds = Stage()->Seeds().SeedCores();
    for (int seat : {0, 0, 1}) combat->GenerateSeedCore(hero, seat);
    // Planting may take some frames, so the test waits for all three. The list keeps planting
    // order: entries 0 and 1 belong to seat 0, entry 2 to seat 1.
    ASSERT_TRUE(RunUntil([&] { return seeds.size() == 3; }, 1));
    const platform::Vector3 seat0 = Stage()->Seat(false, 0)->Position();  // the player's seeds grow by the monsters
    for (SeedCore* seed : {seeds[0], seeds[1]}) {
        const platform::Vector3 at = seed->gameObject()->Position();
        // A seed stands off its seat by 0.5 to 1.5 on both x and z, to either side, so it never
        // grows on the seat itself.
        for (float d : {std::abs(at.x - seat0.x), std::abs(at.z - seat0.z)}) {
            EXPECT_GE(d, 0.5f);
            EXPECT_LE(d, 1.5f);
        }
    }
    SeedCore* other = seeds[2];
    // The last argument is the seat. Water causes no burst, fire bursts each seed of that seat,
    // and the seed on seat 1 is untouched by both.
    combat->TryReactionWithSeedCore(ElementalConfig::GenerateAttachmentData(AttachType::Normal0,
                                                                             ElementalType::Water, 0, false), 0);
    EXPECT_EQ(seeds.size(), 3u) << "water leaves seeds standing";
    combat->TryReactionWithSeedCore(ElementalConfig::GenerateAttachmentData(AttachType::Normal0,
                                                                             ElementalType::Fire, 0, false), 0);
    ASSERT_EQ(seeds.size(), 1u) << "both seeds of seat 0 burst";
    EXPECT_EQ(seeds.front(), other);

    // One seed is left, so five more make six, one above the limit of five. The oldest, the one on
    // seat 1, has to go.
    for (int i = 0; i < 5; ++i) combat->GenerateSeedCore(hero, 2);
    Run(0.2f, Dt);
    EXPECT_EQ(seeds.size(), 5u) << "the oldest of six bursts";
    // The burst seed is only compared by address here and must not be read through this pointer
    // any more.
    EXPECT_EQ(std::ranges::count(seeds, other), 0);

    Stage()->CleanupCombatStage(false);
    EXPECT_TRUE(seeds.empty());
    // The list being empty is not enough: the seed objects themselves must be gone from the
    // stage's children too.
    EXPECT_TRUE(Stage()->gameObject()->GetComponentsInChildren<SeedCore>().empty()) << "no seed left on the field";
}

// A pause holds the seeds that stand; a seed planted during it starts its life at once and bursts
// six seconds later, while the held one still stands.
TEST_F(BattleFlowTest, APauseHoldsTheStandingSeedsWhileASeedPlantedDuringItLivesItsLife) {
    StartStageBattle(OneWaveCombat);
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    ActorController* hero = Stage()->leftCombatUnits.front();
    const auto& seeds = Stage()->Seeds().SeedCores();
    combat->GenerateSeedCore(hero, 2);  // no combatant stands on seat 2: no gauge bursts it
    ASSERT_TRUE(RunUntil([&] { return seeds.size() == 1; }, 1));
    SeedCore* held = seeds.front();
    Stage()->PauseCombat();
    // Ten seconds are well beyond the six of a seed's life, so a seed that aged during the pause
    // would have burst by now.
    Run(10, Dt);
    ASSERT_EQ(seeds.size(), 1u) << "a held seed does not age";

    combat->GenerateSeedCore(hero, 2);
    ASSERT_EQ(seeds.size(), 2u);
    // New seeds are added at the end of the list, so the last entry is the one just planted.
    SeedCore* planted = seeds.back();
    EXPECT_FALSE(planted->isPaused);
    // Two steps bracket the life of six seconds: at 5.5 s both seeds stand, at 6.5 s only the held
    // one does.
    Run(5.5f, Dt);
    EXPECT_EQ(seeds.size(), 2u) << "the new seed lives six seconds";
    Run(1, Dt);
    ASSERT_EQ(seeds.size(), 1u) << "the new seed burst at the end of its life";
    EXPECT_EQ(seeds.front(), held);
    EXPECT_TRUE(held->isPaused);
}

}  // namespace
}  // namespace game::test
