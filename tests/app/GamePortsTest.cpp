/*
 * Checks that ports can be connected in groups: a field left unset in a later Connect means "leave
 * as it is", not "clear", while Disconnect empties the three ports tested.
 */
#include "app/GamePorts.h"

#include <gtest/gtest.h>

#include "combat/ports/CombatController.h"
#include "combat/ports/CombatFloatTips.h"
#include "combat/ports/PlayerServices.h"
#include "framework/core/Port.h"
#include "support/BattleHarness.h"
#include "support/RecordingFx.h"
#include "support/TestPlayerServices.h"

namespace game::test {
namespace {

class GamePortsTest : public ::testing::Test {
protected:
    // Installed ports are static state and would otherwise reach the next test.
    void TearDown() override { GamePorts::Disconnect(); }
};

TEST_F(GamePortsTest, ConnectingSomePortsKeepsTheOthersAndDisconnectEmptiesAll) {
    auto battle = std::make_shared<BattleHarness>();
    auto tips = std::make_shared<RecordingFloatTips>();
    GamePorts{.combatController = battle, .combatFloatTips = tips}.Connect();

    auto player = std::make_shared<TestPlayerServices>();
    // The controller and the tips are unset in this second group, so their earlier installations
    // must survive it.
    GamePorts{.playerServices = player}.Connect();
    EXPECT_EQ(Port<CombatController>::Installed(), battle.get());
    EXPECT_EQ(Port<CombatFloatTips>::Installed(), tips.get());
    EXPECT_EQ(Port<PlayerServices>::Installed(), player.get());

    GamePorts::Disconnect();
    EXPECT_EQ(Port<CombatController>::Installed(), nullptr);
    EXPECT_EQ(Port<CombatFloatTips>::Installed(), nullptr);
    EXPECT_EQ(Port<PlayerServices>::Installed(), nullptr);
}

}  // namespace
}  // namespace game::test
