/*
 * Fights whole battles through the abyss and stage controllers and checks what they leave in the
 * battle, the player record and the save. A controller's request goes to the map and combat
 * controllers, which report to a host that logs calls and passes the ones with real effects to the
 * application's host. Loading, settlement and scene changes take frames, so the tests poll with
 * RunUntil before they read a result. The monsters are killed by the test, so outcomes don't
 * depend on combat strength. Within each test the later checks build on the state left by the
 * earlier steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/AppBattleHost.h"
#include "battle/actor/ActorController.h"
#include "support/BattleFlowWorld.h"
#include "battle/ports/AbyssBattle.h"
#include "combat/Health.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/passive/PassiveSkillManager.h"
#include "combat/ports/PlayerServices.h"
#include "combat/records/ShieldVo.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "progression/abyss/AbyssController.h"
#include "progression/abyss/AbyssFixture.h"
#include "progression/manager/HeroPlayerServices.h"
#include "progression/stage/StageController.h"
#include "support/ProgressionFixture.h"

namespace game::test {
namespace {

// The game's own answers for the team, the mode, the battle skills and the stage records (the
// application's host), with the screens and the loading recorded as the battle tests record them.
class GameBattleHost : public RecordingBattleHost {
public:
    // These answers come straight from app and skip the recording base, so the battle sees the
    // progression run's real team and mode.
    std::shared_ptr<CombatUnitVoList> Members() override { return app.Members(); }
    game::CombatMode CombatMode() override { return app.CombatMode(); }
    void SetCurrentScene(const std::string& name) override {
        RecordingBattleHost::SetCurrentScene(name);
        app.SetCurrentScene(name);
    }
    void ProcessCombatSkills() override { app.ProcessCombatSkills(); }
    // The base call is made only for its record, which the tests read as stageWins. Its result is
    // dropped and the battle gets the pair that app returns.
    std::pair<int, int> RecordStageWin(int star) override {
        RecordingBattleHost::RecordStageWin(star);
        return app.RecordStageWin(star);
    }
    void RefundPower(int power) override { app.RefundPower(power); }

    AppBattleHost app;
};

// Battles on the shipped data fought for the stage and abyss controllers of a progression run:
// the battle and main scenes, the player manager's hero, the game's host, the abyss screens
// recorded. Monsters are felled by the test so that each wave is won at once.
class ControllerBattleTest : public CombatFixture, public BattleRun {
protected:
    using BattleRun::Run;
    // The order matters: gameHost takes the host's place before Begin, the run exists before
    // player() is used, and map and combat must be there before the controllers that take
    // references to them.
    void SetUp() override {
        CombatFixture::SetUp();
        host = gameHost;
        Begin();
        run = std::make_unique<ProgressionRun>();
        Port<PlayerServices>::Install(std::make_shared<HeroPlayerServices>());
        Port<AbyssScreens>::Install(screens);
        abyss = std::make_unique<AbyssController>(*map, *combat);
        // The port only borrows the controller. The unique_ptr owns it, so the empty deleter
        // prevents a second delete when the port lets go.
        Port<AbyssBattle>::Install(std::shared_ptr<AbyssBattle>(abyss.get(), [](AbyssBattle*) {}));
        stages = std::make_unique<StageController>(*map);
        // A stage request costs 5 power, so 100 covers the three requests of the stage test with
        // 85 left.
        player().SetPowerMax(100);
        player().SetPower(100);
    }
    // The battle ends while the controllers it may call still exist, and the controllers go before
    // the run whose player they work on.
    void TearDown() override {
        End();
        stages.reset();
        abyss.reset();
        run.reset();
        CombatFixture::TearDown();
    }

    PlayerManager& players() { return run->players(); }
    game::PlayerVo& player() { return run->player(); }
    const Tables& tables() const { return *ConfigManager::Instance().tables; }
    // Looked up afresh on each call, so it follows the battle now on stage. A stage with at least
    // one unit on the left must exist, as front() on an empty list is undefined.
    ActorController* Hero() { return Stage()->leftCombatUnits.front(); }
    std::shared_ptr<CombatUnitVo> HeroRecord() { return Hero()->Record(); }
    // False while no stage exists, so it can be polled during loading.
    bool Settled() { return Stage() && Stage()->Phase() == BattlePhase::Settled; }
    // Fells the wave standing and waits for the settlement.
    void WinWave() {
        KillMonsters();
        // A failed ASSERT leaves only this helper. The calling test goes on and its later checks
        // may fail as well.
        ASSERT_TRUE(RunUntil([&] { return Settled(); }, 3));
    }
    // Each monster's maximum health is its level row's times the factor, halves to even.
    void ExpectMonsterFactor(float factor) {
        // With no monsters on the stage the loop checks nothing, so call it once the battle is
        // running.
        for (const auto& record : Stage()->rightCombatUnitVos) {
            const auto monster = tables().TbMonster().Get(record->Id);
            const auto level = tables().TbMonsterLevel().Get(monster->LevelId, record->Level);
            // For example, 101 health at factor 1.5 is 151.5 and gives 152, while 103 is 154.5 and
            // gives 154. Plain truncation or rounding halves up would differ.
            EXPECT_EQ(record->MaxHealth(), static_cast<int>(std::nearbyint(static_cast<float>(level->Hp) * factor)))
                << "monster " << record->Id << " factor " << factor;
        }
    }

    std::shared_ptr<GameBattleHost> gameHost = std::make_shared<GameBattleHost>();
    std::shared_ptr<RecordingAbyssScreens> screens = std::make_shared<RecordingAbyssScreens>();
    std::unique_ptr<ProgressionRun> run;
    std::unique_ptr<AbyssController> abyss;
    std::unique_ptr<StageController> stages;
};

// Follows floor 1 from the rune pick through both waves to the win, the return to the main scene
// and a restart.
TEST_F(ControllerBattleTest, AnAbyssFloorIsFoughtWithItsRunesAndCarriesHealthAndShieldToItsNextWave) {
    auto& record = *(player().AbyssVo = std::make_shared<AbyssVo>());
    record.PassiveRuneVos = {MakePassiveRune(13, 1), MakePassiveRune(14, 1)};  // a shield and a plain passive
    run->equip().LootProp(Consts::AbyssTicketPropId, 1, false);
    // A stage unit is left selected on purpose: the checks after the win show that an abyss battle
    // doesn't record it.
    players().CurrentStage = tables().TbStage().Get(1);
    players().CurrentStageUnit = tables().TbStageUnit().Get(1, 1);  // requested last from the stage screens

    // What the abyss tab does: the pick and the shield armed, a ticket spent, wave 1 challenged.
    abyss->UpdateWillSelectRune(true);
    abyss->UpdateStartupShieldAmplify(true);
    abyss->MinsAbyssTicket();
    abyss->Challenge(tables().TbAbyss().Get(1), tables().TbAbyssUnit().Get(1, 1));
    ASSERT_TRUE(RunUntil([&] { return screens->shopShows == 1; }, 5)) << "the rune pick opens before the fight";
    EXPECT_EQ(gameHost->Count("WarmUp AbyssShopUI"), 1);
    // Opening the pick uses up the arming, which is why the floor's second wave opens no pick.
    EXPECT_FALSE(abyss->CheckWillSelectRune());
    Run(1, Dt);
    EXPECT_FALSE(Running()) << "no fight until the pick is left";
    EXPECT_EQ(gameHost->Count("StartCombatBanner"), 0);

    ASSERT_EQ(screens->offers.size(), 3u);
    // The result is dereferenced unchecked. That holds because the record owns no skill rune, in
    // which case one of the three offers is a skill rune.
    const auto offer = *std::ranges::find_if(screens->offers, [](const auto& r) { return r->IsSkillRune(); });
    ASSERT_TRUE(abyss->SelectRune(offer));
    combat->RefreshAndStartCombat();  // the pick's start action
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 2));
    combat->RefreshAndStartCombat();  // a second tap starts nothing more
    EXPECT_EQ(gameHost->Count("RefreshCombatSkills"), 1);
    EXPECT_EQ(gameHost->Count("StartCombatBanner"), 1);
    // The vectors compare shared pointers, so the hero must hold the very record of the rune and
    // not an equal copy.
    EXPECT_EQ(HeroRecord()->SkillVos, std::vector{offer->skillVo}) << "the rune's skill is the hero's battle skill";
    auto& passives = *Hero()->GetUnit()->PassiveSkillManager;
    EXPECT_TRUE(passives.GetPassiveSkill(14, 1)) << "the passive runes are on the hero";
    // Exactly one entry, so applying the runes at the start of the battle must not add the same
    // passive twice.
    EXPECT_EQ(std::ranges::count_if(passives.PassiveSkills, [](const auto& p) { return p->Id == 14; }), 1);
    EXPECT_TRUE(passives.GetPassiveSkill(13, 1));
    EXPECT_FALSE(abyss->CheckWillStartupShieldAmplify());
    // A shared pointer to the hero's live shield, so the write to CurrentShield below changes the
    // shield in battle.
    const auto shield = HeroRecord()->ShieldVo;
    ASSERT_TRUE(shield);
    EXPECT_GT(shield->Shield, 200.0f) << "the shield rune raised the hero's shield";
    ExpectMonsterFactor(1.5f);

    // The wave is won hurt: health and shield points go to the next wave.
    Hero()->GetUnit()->Health->SetCurValue(static_cast<float>(HeroRecord()->MaxHealth() * 3 / 5));
    // Health at three fifths and shield at half are both below full, so a next wave that simply
    // started fresh would fail the checks on carried values.
    shield->CurrentShield = shield->Shield / 2;
    WinWave();
    EXPECT_EQ(gameHost->Count("CallAbyssUnitNext2Prepare"), 1);
    EXPECT_EQ(gameHost->Count("AbyssActiveCountAndAnimation 1 animated"), 1);
    EXPECT_EQ(gameHost->Count("Show CombatWinUI"), 0);
    ASSERT_EQ(abyss->healthSnapshoots.size(), 1u);
    // The expected values come from the snapshot and not from the numbers set above, because
    // frames run between setting them and the settlement. They are copied before the next wave is
    // requested.
    const int carried = abyss->healthSnapshoots.front().Health;
    const float carriedShield = abyss->healthSnapshoots.front().CurrentShield;
    EXPECT_LT(carried, HeroRecord()->MaxHealth());
    EXPECT_GT(carried, 0);

    // The combat screen's countdown ends the battle and asks for the next wave.
    Run(3, Dt);
    combat->CleanupCombatStage(false);
    abyss->ChallengeNextCount();
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5));
    // The combat ids in these tests fit 5000 plus ten times the floor plus the wave, so floor 1
    // wave 2 is 5012.
    EXPECT_EQ(map->currentCombatId, 5012);
    EXPECT_EQ(screens->shopShows, 1) << "only a floor's first wave has a pick";
    EXPECT_EQ(HeroRecord()->Health, carried);
    EXPECT_FLOAT_EQ(HeroRecord()->ShieldVo->CurrentShield, carriedShield);
    // The record and the unit's Health component each hold a value, and both must have been
    // restored. The component's float is cut to an int to compare.
    EXPECT_EQ(static_cast<int>(Hero()->GetUnit()->Health->CurValue()), carried);

    WinWave();
    EXPECT_EQ(gameHost->Count("Show CombatWinUI"), 1) << "the floor is cleared";
    // No wave follows, so the count is shown without the animation that the first wave's win asked
    // for.
    EXPECT_EQ(gameHost->Count("AbyssActiveCountAndAnimation 2"), 1);
    EXPECT_EQ(record.CurrentCombatAbyssId, 2);
    EXPECT_EQ(record.CurrentPassAbyssId, 1);
    // Floor 1 pays 5 stones, in line with floor 4 paying 20 and floor 6 paying 30 in the
    // controller tests.
    EXPECT_EQ(record.Stone, 5);
    EXPECT_EQ(record.CurrentSelectRuneVo, nullptr) << "the floor's pick is final";
    EXPECT_TRUE(abyss->CheckNextAbyss());
    EXPECT_EQ(gameHost->stageWins, 0);

    players().RecordCurrentStageUnit(false, true);  // the win screen's claim
    EXPECT_EQ(players().GetStageVo(1), nullptr) << "an abyss win records no stage unit";

    combat->EndBattle();
    // Leaving the battle takes frames, so the save waits until the main scene is reached.
    ASSERT_TRUE(RunUntil([&] { return gameHost->scene == "MainScene"; }, 5));
    players().SavePlayerVo(true);
    run->Restart();
    // Fetched again after the restart, since the reference taken at the top belongs to the player
    // as it was before.
    const auto& stored = *player().AbyssVo;
    EXPECT_EQ(stored.Stone, 5);
    EXPECT_EQ(stored.CurrentCombatAbyssId, 2);
    EXPECT_EQ(stored.CurrentPassAbyssId, 1);
    EXPECT_EQ(stored.SkillRuneVos.size(), 1u);
    EXPECT_EQ(stored.PassiveRuneVos.size(), 2u);
    EXPECT_EQ(run->equip().GetPropVoInBag(Consts::AbyssTicketPropId), nullptr);
}

// Wins the same unit once in normal and twice in hard mode, which separates the number of battles
// won from the number of units recorded.
TEST_F(ControllerBattleTest, AStageUnitWonFromTheControllerIsRecordedOnceInItsModeAtItsFactor) {
    players().CurrentStage = tables().TbStage().Get(1);
    struct Case {
        bool hard;
        int combatId;
        float factor;
    };
    for (const Case c : {Case{false, 101, 1.0f}, Case{true, 1101, 1.5f}, Case{true, 1101, 1.5f}}) {
        // Read on every pass, so each request is checked for its own cost: 100 falls to 95, 90 and
        // then 85.
        const int power = player().Power();
        stages->RequestStageUnitBattle(c.hard, tables().TbStageUnit().Get(1, 1));
        ASSERT_TRUE(RunUntil([&] { return Running(); }, 5)) << "hard " << c.hard;
        EXPECT_EQ(map->currentCombatId, c.combatId);
        EXPECT_EQ(player().Power(), power - 5);
        ExpectMonsterFactor(c.factor);
        WinWave();
        combat->EndBattle();
        // The next pass requests a battle from the main scene, so this one must be left completely
        // first.
        ASSERT_TRUE(RunUntil([&] { return gameHost->scene == "MainScene"; }, 5));
    }
    // The host is told of every win, while the lists below keep one entry for each mode.
    EXPECT_EQ(gameHost->stageWins, 3);
    EXPECT_EQ(gameHost->Count("Show CombatWinUI"), 3);
    const auto stage = players().GetStageVo(1);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->StageUnitVos.size(), 1u);
    ASSERT_EQ(stage->HardStageUnitVos.size(), 1u) << "won twice in hard mode, recorded once";
    EXPECT_EQ(stage->HardStageUnitVos.front()->Star, 3);
    // The first argument selects the hard list, so the claim marks the loot of the hard entry.
    players().RecordCurrentStageUnit(true, true);  // the win screen's claim
    EXPECT_TRUE(stage->HardStageUnitVos.front()->LootPicked);
    EXPECT_EQ(stages->GetNextStageUnit2Combat(), tables().TbStageUnit().Get(2, 1));
}

}  // namespace
}  // namespace game::test
