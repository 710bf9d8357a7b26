/*
 * Checks the abyss controller's run through the floors: waves, carried health, stones, best floor,
 * tickets, refusals and the reset. No fight takes place; a request counts as made when the map
 * controller holds the expected combat id, and the tests call the steps of a won wave or floor
 * themselves. Settle runs after a request to let its loading finish before the next one. Tests
 * that restart compare the loaded record with what was in memory, which shows what was saved.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "combat/attr/CombatUnitVo.h"
#include "combat/records/ShieldVo.h"
#include "config/Consts.h"
#include "platform/core/Random.h"
#include "progression/abyss/AbyssFixture.h"

namespace game::test {
namespace {

// Adds nothing to the fixture but a suite name. Each test gets a newly built fixture, so no record
// or ticket passes from one to the next.
class AbyssControllerTest : public AbyssFixture {};

// The player's hero as the battle holds it: the player manager's own member record.
CombatUnitVoList Heroes() { return {PlayerManager::Instance().GetPlayer()}; }

// Plays the calls between waves in their battle order: note what is left, start the next wave with
// full records, then put the noted values back.
TEST_F(AbyssControllerTest, AFloorOfThreeWavesRequestsItsWavesInTurnAndCarriesHealthAndShieldOver) {
    Record().CurrentCombatAbyssId = 6;  // three waves: combats 5061, 5062, 5063
    GiveTickets(1);
    EnterCurrentFloor();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(equip().GetPropVoInBag(Consts::AbyssTicketPropId), nullptr) << "the last ticket leaves the bag";
    EXPECT_EQ(players().CombatMode, CombatMode::Roguelike);
    EXPECT_EQ(map.currentCombatId, 5061);
    EXPECT_TRUE(analytics->Sent("AbyssChallenge", "6_6"));
    // The request's loading must be over before the loop asks for wave 2.
    Settle();

    auto hero = players().GetPlayer();
    hero->ShieldVo->Id = 1;
    hero->ShieldVo->Shield = 260;
    // Here wave is the one about to start, and dividing by it gives each pass its own values:
    // shield 50 before wave 2 and about 33.3 before wave 3. A snapshot left from the pass before
    // would show.
    for (const int wave : {2, 3}) {
        ASSERT_TRUE(abyss.CheckNextCount()) << "wave " << wave << " follows";
        hero->Health = hero->MaxHealth() / wave;  // what the won wave left
        hero->ShieldVo->CurrentShield = 100.0f / wave;
        abyss.ActiveAbyssUnitCount(true);
        // Must come before Rebirth, which would otherwise put full health into the snapshot.
        abyss.SnapshootHealths(Heroes());
        hero->Rebirth();  // the next wave's records start full
        abyss.ChallengeNextCount();
        EXPECT_EQ(map.currentCombatId, 5060 + wave);
        EXPECT_EQ(Record().CurrentCombatAbyssUnitCount, wave);
        abyss.RestoreHealths(Heroes());
        // The same integer division as above, so both sides lose the same fraction.
        EXPECT_EQ(hero->Health, hero->MaxHealth() / wave);
        EXPECT_FLOAT_EQ(hero->ShieldVo->CurrentShield, 100.0f / wave) << "the shield keeps its points";
        Settle();
    }
    EXPECT_FALSE(abyss.CheckNextCount()) << "the third wave is the floor's last";
    abyss.ActiveAbyssUnitCount(false);
    // Books the cleared floor: the stored floor moves from 6 to 7, the wave goes back to 1, and 6
    // times 5 adds 30 stones.
    abyss.UpdateAbyssRecord();
    EXPECT_EQ(Record().CurrentCombatAbyssId, 7);
    EXPECT_EQ(Record().CurrentCombatAbyssUnitCount, 1);
    EXPECT_EQ(Record().CurrentPassAbyssId, 6);
    EXPECT_EQ(Record().Stone, 30);

    hero->Rebirth();
    // Nothing may be left to restore after a cleared floor. A kept snapshot would pull health down
    // to a third here.
    abyss.RestoreHealths(Heroes());
    EXPECT_EQ(hero->Health, hero->MaxHealth()) << "a new floor starts at full health";
}

// Clears a floor below the best, one just above it and the table's last. The last must stay at the
// end, because the checks after the loop read its record.
TEST_F(AbyssControllerTest, AClearedFloorPaysItsStonesAndRaisesOnlyANewBestFloor) {
    struct Case {
        int best, floor, stones, bestAfter;
        bool recordEvent;
    };
    for (const Case c : {Case{6, 4, 20, 6, false}, Case{3, 4, 20, 4, true}, Case{19, 20, 100, 20, true}}) {
        // A new record and an empty event list for each case, so stones start from zero and only
        // this case's event can match.
        player().AbyssVo.reset();
        analytics->events.clear();
        Record().CurrentPassAbyssId = c.best;
        Record().CurrentCombatAbyssId = c.floor;
        Record().CurrentCombatAbyssUnitCount = 1;
        // The floor is requested before it is booked. The waves needn't be won here, as
        // UpdateAbyssRecord is called directly.
        abyss.ChallengeNextCount();
        Settle();
        abyss.UpdateAbyssRecord();
        EXPECT_EQ(Record().Stone, c.stones) << "floor " << c.floor;
        EXPECT_EQ(Record().CurrentPassAbyssId, c.bestAfter);
        EXPECT_EQ(analytics->Sent("AbyssPassRecord", std::to_string(c.floor)), c.recordEvent);
        EXPECT_EQ(Record().CurrentCombatAbyssId, c.floor + 1);
    }
    // The stored floor is now 21, which has no row, so there is no floor to challenge.
    EXPECT_FALSE(abyss.CheckNextAbyss()) << "nothing follows the table's last floor";
    EXPECT_EQ(abyss.GetCurrentChallengeAbyss(), nullptr);

    SaveAndRestart();
    EXPECT_EQ(player().AbyssVo->Stone, 100);
    EXPECT_EQ(player().AbyssVo->CurrentPassAbyssId, 20);
    EXPECT_EQ(player().AbyssVo->CurrentCombatAbyssId, 21);
}

TEST_F(AbyssControllerTest, TheNextFloorSpendsATicketAndArmsThePickAndTheShield) {
    EXPECT_FALSE(abyss.CheckAbyssTicket());
    // Spending with an empty bag must leave the count at zero and not below it.
    abyss.MinsAbyssTicket();  // none to spend
    EXPECT_EQ(Tickets(), 0);
    GiveTickets(2);
    EXPECT_TRUE(abyss.CheckAbyssTicket());
    Record().CurrentCombatAbyssId = 2;
    Record().CurrentCombatAbyssUnitCount = 1;
    ASSERT_TRUE(abyss.CheckNextAbyss());
    // Challenges the stored floor, 2, and not the one after it, because booking a win has already
    // moved the stored floor on. That gives combat 5021.
    abyss.ChallengeNextAbyss();
    EXPECT_TRUE(abyss.CheckWillSelectRune());
    EXPECT_TRUE(abyss.CheckWillStartupShieldAmplify());
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(map.currentCombatId, 5021);

    SaveAndRestart();
    // One of two tickets was spent, and the load must not bring it back.
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(player().AbyssVo->CurrentCombatAbyssId, 2);
}

// The stage screen's challenge of the stored floor: refused for a closed floor or a missing ticket
// with the toast the screen shows, spending and starting nothing; otherwise it starts wave 1.
TEST_F(AbyssControllerTest, AFloorChallengeIsRefusedForTheFirstCheckItFails) {
    struct Case {
        const char* what;
        int floor;
        bool ticketed;
        int tickets;
        AbyssRefusal refusal;
        const char* toast;
    };
    // The closed floor is tried with a ticket in the bag and without needing one, so only the
    // floor check can refuse it. The free case has no ticket, which shows that the check is
    // skipped.
    const Case cases[] = {
        {"closed floor", 9999, false, 1, AbyssRefusal::FloorClosed, "天渊层数暂未开放"},
        {"ticketed without a ticket", 2, true, 0, AbyssRefusal::TicketShort, "天渊挑战券不足~"},
        {"ticketed with a ticket", 2, true, 1, AbyssRefusal::None, ""},
        {"free without a ticket", 2, false, 0, AbyssRefusal::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the stack left by the case before, so that GiveTickets leaves exactly this
        // case's number.
        if (auto stack = equip().GetPropVoInBag(Consts::AbyssTicketPropId)) stack->count = 0;
        if (c.tickets > 0) GiveTickets(c.tickets);
        Record().CurrentCombatAbyssId = c.floor;
        // Zeroed so that any other value afterwards proves that a battle was requested.
        map.currentCombatId = 0;
        int before = 0;
        EXPECT_EQ(abyss.CanChallengeAbyssFloor(c.ticketed), c.refusal);
        EXPECT_STREQ(AbyssController::RefusalText(c.refusal), c.toast);
        // The callback must run once for an accepted challenge and not at all for a refused one.
        EXPECT_EQ(abyss.ChallengeAbyssFloor(c.ticketed, [&before] { ++before; }), c.refusal);
        const bool went = c.refusal == AbyssRefusal::None;
        EXPECT_EQ(before, went ? 1 : 0);
        EXPECT_EQ(map.currentCombatId != 0, went);
        // Only an accepted ticketed challenge pays: 1 becomes 0 there, while the closed floor
        // keeps its 1.
        EXPECT_EQ(Tickets(), went && c.ticketed ? c.tickets - 1 : c.tickets);
        Settle();
    }
}

TEST_F(AbyssControllerTest, AResetStartsTheRunAtFloorOneWithoutRunesAndIsSavedAtOnce) {
    // A reset without a record must neither create one nor send an event.
    abyss.ResetAbyssFloor();  // no record: nothing
    EXPECT_EQ(player().AbyssVo, nullptr);
    EXPECT_TRUE(analytics->events.empty());

    AbyssVo& record = Record();
    record.CurrentCombatAbyssId = 5;
    record.CurrentCombatAbyssUnitCount = 2;
    record.CurrentPassAbyssId = 4;
    record.Stone = 50;
    ASSERT_TRUE(abyss.SelectRune(MakeSkillRune(11, 1)));
    // The second pick leaves both lists filled and a pick pending, so the reset has all three to
    // clear.
    ASSERT_TRUE(abyss.SelectRune(MakePassiveRune(3, 1)));
    abyss.ResetAbyssFloor();
    // The event carries the best floor, 4, and not the floor the run stood on, 5.
    EXPECT_TRUE(analytics->Sent("ADAbyssReset", "4"));

    Restart();  // killed without a save of its own: the reset was written at once
    const auto& stored = *player().AbyssVo;
    EXPECT_EQ(stored.CurrentCombatAbyssId, 1);
    EXPECT_EQ(stored.CurrentCombatAbyssUnitCount, 1);
    EXPECT_EQ(stored.CurrentPassAbyssId, 4);
    EXPECT_EQ(stored.Stone, 50);
    EXPECT_TRUE(stored.SkillRuneVos.empty());
    EXPECT_TRUE(stored.PassiveRuneVos.empty());
    EXPECT_EQ(stored.CurrentSelectRuneVo, nullptr);
}

}  // namespace
}  // namespace game::test
