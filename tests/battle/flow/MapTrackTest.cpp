/*
 * Drives a map controller against a live track and checks that starting, pausing, resuming after a
 * battle and finding waypoint cells act on the right track. A track registers itself when it
 * starts, the map controller forwards calls to it, and the cart's speed and position show the
 * effect. Frames are advanced by hand, 0.05 s a step, so timed behaviour is tested by counting
 * steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "support/BattleFlowWorld.h"
#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "battle/level/Battleground.h"
#include "battle/level/TrackWorld.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace game::test {
namespace {

// The map controller's side of the level track, on the straight track of the track tests, with
// the recording battle host for the home screen.
class MapTrackTest : public TrackWorld {
protected:
    void SetUp() override {
        TrackWorld::SetUp();
        Port<BattleHost>::Install(host);
    }
    // The map goes first, while the track world it refers to still stands.
    void TearDown() override {
        map.reset();
        TrackWorld::TearDown();
    }

    std::shared_ptr<RecordingBattleHost> host = std::make_shared<RecordingBattleHost>();
    std::unique_ptr<MapController> map = std::make_unique<MapController>(std::make_shared<battle::CombatController>());
};

TEST_F(MapTrackTest, TheFacadeDrivesTheRegisteredTrack) {
    EXPECT_EQ(map->dollyTrackController(), controller) << "the track joined when it started";
    map->SetDollyTrackController(nullptr);
    map->Startup();
    map->Smooth2Pause(3, 1);
    Step(30);
    EXPECT_EQ(cart->speed, 0) << "without a track nothing moves";
    EXPECT_EQ(cart->position, 0);

    map->SetDollyTrackController(controller);
    EXPECT_EQ(map->dollyTrackController(), controller);
    map->Startup();
    EXPECT_EQ(cart->speed, 2);
    // The cart's own speed drops to 0 at once while its position is eased to 5 over 1 s: 10 steps
    // are 0.5 s, and 22 steps are 1.1 s, past the end.
    map->Smooth2Pause(5, 1);
    EXPECT_EQ(cart->speed, 0);
    Step(10);
    EXPECT_GT(cart->position, 0);
    EXPECT_LT(cart->position, 5);
    Step(12);
    EXPECT_NEAR(cart->position, 5, 1e-4);
}

// The home screen shows at once; the track runs again 2 s of real time later, even while scaled
// time stands still.
TEST_F(MapTrackTest, AfterABattleTheTrackResumesTwoRealSecondsLater) {
    controller->Pause(false);
    platform::Time::SetTimeScale(0);
    map->ResponseCombat();
    EXPECT_EQ(host->Count("ShowMainUI"), 1);
    Step(38);  // 1.9 s
    EXPECT_EQ(cart->speed, 0);
    // 38 + 3 steps make 2.05 s, just past the delay.
    Step(3);
    EXPECT_EQ(cart->speed, 2);
    // The time scale is global and would carry over to later tests.
    platform::Time::SetTimeScale(1);
}

TEST_F(MapTrackTest, ATrackOrAMapGoneBeforeTheResumeIsLeftAlone) {
    map->ResponseCombat();
    platform::SceneObject::Destroy(controller->gameObject());
    Step(50);
    EXPECT_EQ(map->dollyTrackController(), nullptr);

    auto other = NewObject("track2")->AddComponent<DollyTrackController>();
    other->speed = 3;
    // One step lets the new track start and register with the map.
    Step();
    map->ResponseCombat();
    map.reset();
    Step(50);
    EXPECT_EQ(cart->speed, 0) << "a map gone before the 2 s resumes nothing";
}

TEST_F(MapTrackTest, WaypointCellsAreTheBattlegroundCellsUnderTheWaypoints) {
    map->InitWaypointCells(controller);
    EXPECT_TRUE(map->waypointCells.empty()) << "no battleground, no cells";

    auto* board = NewObject("Battleground")->AddComponent<Battleground>();
    board->Row = board->Col = 10;
    Step();
    // With tiles 0.5 apart and cell 5 at the origin, (1, 0, 2) falls on 5 + 1 / 0.5 = 7 and 5 + 2
    // / 0.5 = 9.
    path->waypoints = {{-2.5f, 0, -2.5f}, {0, 0, 0}, {1, 0, 2}};
    platform::LogCapture log;
    map->SetDollyTrackController(nullptr);
    map->InitWaypointCells(controller);
    EXPECT_EQ(map->dollyTrackController(), controller) << "the given track is stored";
    EXPECT_EQ(map->waypointCells, (std::vector<GridCell>{{0, 0}, {5, 5}, {7, 9}}));
    EXPECT_TRUE(log.Contains("InitWaypointCells, i: 2 position: (1.000000, 0.000000, 2.000000) cell: (7, 9)"));
    EXPECT_TRUE(map->IsWaypointCell(GridCell{5, 5}));
    EXPECT_TRUE(map->IsWaypointCell(7, 9));
    EXPECT_FALSE(map->IsWaypointCell(5, 6));
    // This is (7, 9) swapped: the order of the coordinates counts.
    EXPECT_FALSE(map->IsWaypointCell(9, 7));
}

}  // namespace
}  // namespace game::test
