#include <gtest/gtest.h>

#include <memory>

#include "framework/core/TimerManager.h"
#include "progression/manager/PlayerManager.h"
#include "shell/WidgetFixture.h"
#include "shell/home/MainController.h"

using game::MainController;
using game::TimerManager;

namespace {

class HallControllerTest : public shelltest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        game::PlayerManager::ResetInstance();
        game::PlayerManager::Instance().PlayerVo = std::make_shared<game::PlayerVo>();
    }
    void TearDown() override {
        game::PlayerManager::ResetInstance();
        WidgetTest::TearDown();
    }
    static void TimerFrame(float seconds) {
        Step(1, seconds);
        TimerManager::Instance().Update();
    }
};

// The minute tick calls into the controller, so a controller that goes (a new run's injector)
// takes its tick with it instead of leaving it to run on a freed controller.
TEST_F(HallControllerTest, TheMinuteTickEndsWithTheController) {
    const size_t running = TimerManager::Instance().Count();
    auto hall = std::make_shared<MainController>();
    hall->Init();
    EXPECT_EQ(TimerManager::Instance().Count(), running + 1);
    TimerFrame(MainController::kTickSeconds);
    EXPECT_EQ(hall->loginMinutes, 1);

    hall.reset();
    TimerFrame(MainController::kTickSeconds);
    EXPECT_EQ(TimerManager::Instance().Count(), running);
}

}  // namespace
