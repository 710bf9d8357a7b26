/*
 * Checks that MoveToPos slides an object to its target over time, then saves if asked and runs the
 * callback, by stepping the main loop by hand.
 */
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"
#include "support/ProgressionFixture.h"

namespace game {
namespace {

class MoveToPosTest : public test::ProgressionFixture {
protected:
    void SetUp() override {
        // The main loop is shared by the whole process, so it is reset before and after each test
        // to keep a running move from reaching the next one.
        platform::MainLoop::ResetWorld();
    }
    void TearDown() override { platform::MainLoop::ResetWorld(); }
    static void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) platform::MainLoop::Step(dt);
    }
    static bool ListsOnDisk() {
        return SaveManager::Instance()
            .Load<nlohmann::json>(SaveConsts::BagEquips, SaveType::Store)
            .has_value();
    }
};

TEST_F(MoveToPosTest, AnAnimatedMoveSavesAndCallsBackWhenItArrives) {
    auto* cell = platform::SceneObject::Create("cell");
    int calls = 0;
    equip().MoveToPos(cell, 10, 20, 0, 0.5f, true, [&] { ++calls; });
    Frames(10, 0.025f);  // half way
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(ListsOnDisk());
    // Together with the first ten frames this makes 0.55 s, a little past the 0.5 s move, and the
    // callback must still run just once.
    Frames(12, 0.025f);
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(cell->Position().x, 10);
    EXPECT_FLOAT_EQ(cell->Position().y, 20);
    EXPECT_TRUE(ListsOnDisk());
}

TEST_F(MoveToPosTest, ANewMoveStopsTheRunningOneAndAZeroTimePlacesAtOnce) {
    auto* cell = platform::SceneObject::Create("cell");
    int first = 0, second = 0;
    equip().MoveToPos(cell, 10, 0, 0, 1.0f, false, [&] { ++first; });
    Frames(5, 0.05f);
    equip().MoveToPos(cell, -4, 2, 0, 0, false, [&] { ++second; });
    // With a zero time the callback runs inside the call, before any frame is stepped.
    EXPECT_EQ(second, 1);
    EXPECT_FLOAT_EQ(cell->Position().x, -4);
    // Two more seconds would have finished the first one-second move, so its callback staying at 0
    // shows that it was dropped, not delayed.
    Frames(40, 0.05f);
    EXPECT_EQ(first, 0);
    EXPECT_FLOAT_EQ(cell->Position().x, -4);
    EXPECT_FALSE(ListsOnDisk());
}

}  // namespace
}  // namespace game
