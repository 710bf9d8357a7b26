#include <gtest/gtest.h>

#include "battle/actor/ActorController.h"
#include "combat/Health.h"
#include "combat/unit/Unit.h"
#include "progression/manager/PlayerManager.h"
#include "screens/battle/BattleScreenFixture.h"
#include "screens/battle/CombatLoseUI.h"
#include "screens/battle/CombatUI.h"
#include "shell/ui/UIManager.h"
#include "shell/widgets/Alert.h"

using game::CombatLoseUI;

namespace screentest {
namespace {

constexpr const char* kEquipAdvice = "去装备几件装备再来收拾它们！";

class CombatLoseUITest : public BattleScreenTest {
protected:
    bool HeroAlive() {
        auto* hero = Stage()->leftCombatUnits.front();
        return hero->AvatarUnit && !hero->AvatarUnit->Health->IsDead();
    }
    static bool AlertSays(const std::string& text) {
        return game::UIManager::Instance().IsShowing("Alert") && TextOf("Alert/Popup/Text_Info") == text;
    }
};

}  // namespace

// A stage battle lost: the revival is offered, a watched video revives the hero on the spot and the
// same fight runs on under the combat screen with its opening banner again.
TEST_F(CombatLoseUITest, AWatchedVideoRevivesTheHeroAndTheFightRunsOn) {
    StartStageBattle(1);
    LoseBattle();
    EXPECT_EQ(TextOf("Dimed/Text_Content"), "是否复活起来继续战斗？");
    EXPECT_EQ(TextOf("Button_Continue/Text_Continue"), "复活战斗");
    ReadyVideo("watch");
    Tap("Dimed/Button_Continue");
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatLoseUI"));
    Settle();  // the video's end comes from the SDK's thread
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 3)) << "revived";
    Settle();
    EXPECT_TRUE(HeroAlive());
    EXPECT_TRUE(game::UIManager::Instance().IsShowing("CombatUI"));
    EXPECT_TRUE(IsSeen("CombatUI/CombatTips")) << "the opening banner again";
}

// Leaving ends the lost battle and goes home; the advice that was due is not shown after it.
TEST_F(CombatLoseUITest, TheExitEndsTheBattleAndGoesHome) {
    StartStageBattle(1);
    LoseBattle();
    Tap("Dimed/Button_Exit");
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatLoseUI"));
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatUI"));
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 5));
    Run(1);
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("Alert"));
}

// A new player (level 1, nothing worn) is told to equip, half a second after the screen opens;
// the advice's confirm ends the battle and goes home.
TEST_F(CombatLoseUITest, TheAdviceComesHalfASecondLaterAndLeadsHome) {
    StartStageBattle(1);
    LoseBattle();
    ASSERT_NE(Showing<CombatLoseUI>(), nullptr);
    Run(0.25f);
    EXPECT_FALSE(AlertSays(kEquipAdvice));
    ASSERT_TRUE(RunUntil([] { return AlertSays(kEquipAdvice); }, 1));
    EXPECT_EQ(TextOf("Alert/Popup/Text_Title"), "变强");
    Tap("Alert/Popup/Button_Ok");
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatLoseUI"));
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 5));
}

// A video not watched leaves the lost battle standing under the combat screen; its retreat
// button still leads home through the question.
TEST_F(CombatLoseUITest, ASkippedVideoLeavesTheRetreatAsTheWayOut) {
    StartStageBattle(1);
    LoseBattle();
    ReadyVideo("skip");
    Tap("Dimed/Button_Continue");
    Settle();
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatLoseUI"));
    EXPECT_FALSE(Running());
    EXPECT_FALSE(HeroAlive());
    if (game::UIManager::Instance().IsShowing("Alert")) Tap("Alert/Popup/Button_Close");  // the advice
    Tap("CombatUI/Button_Home");
    ASSERT_TRUE(RunUntil([] { return AlertSays("确定撤退吗？"); }, 1));
    Tap("Alert/Popup/Button_Ok");
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 5));
}

// Outside a stage battle the same screen offers a retry, which requests the same battle anew.
TEST_F(CombatLoseUITest, OutsideAStageBattleAWatchedVideoRetriesTheSameBattle) {
    StartStageBattle(1);
    game::PlayerManager::Instance().CombatMode = game::CombatMode::None;
    LoseBattle();
    EXPECT_EQ(TextOf("Dimed/Text_Content"), "这一场战斗重新挑战？");
    EXPECT_EQ(TextOf("Button_Continue/Text_Continue"), "重新挑战");
    ReadyVideo("watch");
    Tap("Dimed/Button_Continue");
    Settle();
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 10)) << "the battle asked again";
    EXPECT_EQ(combat->combatId, 101);
    EXPECT_TRUE(HeroAlive());
}

}  // namespace screentest
