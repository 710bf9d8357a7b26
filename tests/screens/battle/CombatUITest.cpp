#include <gtest/gtest.h>

#include "battle/actor/ActorController.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/records/SkillVo.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "platform/ui/EventSystem.h"
#include "progression/manager/PlayerManager.h"
#include "screens/battle/BattleScreenFixture.h"
#include "screens/battle/CombatUI.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/CountSliderBar.h"

using game::CombatUI;

namespace screentest {
namespace {

class CombatUITest : public BattleScreenTest {
protected:
    // The skill buttons as drawn, in draw order (left to right).
    static std::vector<platform::ScreenElement> SkillButtons() {
        std::vector<platform::ScreenElement> buttons;
        for (auto& element : Seen("Skills/CombatSkill"))
            if (element.kind == "Button") buttons.push_back(element);
        return buttons;
    }
    void TapSkill(size_t index) {
        auto buttons = SkillButtons();
        ASSERT_LT(index, buttons.size());
        const platform::UiRect& rect = buttons[index].rect;
        platform::EventSystem::Current()->Tap({(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2});
        Step();
    }
    game::CombatUnitVo& Hero() { return *Stage()->leftCombatUnits.front()->Record(); }
    static std::vector<std::shared_ptr<game::SkillVo>>& Skills() {
        return game::PlayerManager::Instance().PlayerVo->RoleVo->CombatSkills;
    }
    std::string MaskText(size_t index) {
        auto screen = Showing<CombatUI>();
        const auto& button = *screen->combatSkillCompsList.at(index);
        return button.Mask->gameObject()->ActiveInHierarchy() ? button.Timer->text : "(hidden)";
    }
};

}  // namespace

TEST_F(CombatUITest, TheScreenShowsTheUnitTitleAndOneButtonPerBattleSkill) {
    StartStageBattle(1);
    auto screen = Showing<CombatUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf("TitleBg/StageText"), "青石古道-林间小径");
    ASSERT_EQ(SkillButtons().size(), 2u);
    EXPECT_EQ(TextOf("CombatSkill/SkillName"), "潮涌冲击");  // the top-most: the second skill
    EXPECT_EQ(TextOf("TypeIcon/Text_Type"), "水");
    EXPECT_FALSE(IsSeen("CombatSkill/Mask"));
    EXPECT_FALSE(IsSeen("Abyss/CountSliderBar")) << "a stage battle shows no wave counter";
    EXPECT_EQ(screen->skillsTimer, 0) << "no refresh timer before the first cast";
}

// A tapped skill with too little anger casts nothing and says so; with enough it is cast, its
// mask shows the whole cooldown and counts down in tenths until it is hidden at "0s".
TEST_F(CombatUITest, ASkillTapCastsWithEnoughAngerAndShowsItsCooldownToTheEnd) {
    StartStageBattle(1);
    auto screen = Showing<CombatUI>();
    ASSERT_NE(screen, nullptr);
    auto& thunder = *Skills().at(0);
    ASSERT_EQ(thunder.SkillLevel()->Cost, 50);
    ASSERT_FLOAT_EQ(thunder.SkillLevel()->Cd, 6);

    Hero().CurrentAnger = 49;
    TapSkill(0);
    EXPECT_TRUE(RunUntil([] { return ToastShows("怒气不足~"); }, 1));
    EXPECT_EQ(MaskText(0), "(hidden)");
    EXPECT_FALSE(thunder.coolingdown);
    EXPECT_EQ(Hero().CurrentAnger, 49);

    Hero().CurrentAnger = 50;
    TapSkill(0);
    EXPECT_EQ(MaskText(0), "6s");
    EXPECT_FLOAT_EQ(screen->combatSkillCompsList[0]->Mask->fillAmount, 1);
    EXPECT_EQ(Hero().CurrentAnger, 0) << "the cast paid its anger";

    TapSkill(0);
    EXPECT_TRUE(RunUntil([] { return ToastShows("技能冷却中~"); }, 1));

    ASSERT_TRUE(RunUntil([&] { return MaskText(0) == "4.9s"; }, 2));
    const float half = screen->combatSkillCompsList[0]->Mask->fillAmount;
    EXPECT_NEAR(half, 4.9f / 6, 0.02f);
    EXPECT_EQ(MaskText(1), "(hidden)") << "the other skill is not cooling";
    ASSERT_TRUE(RunUntil([&] { return MaskText(0) == "(hidden)"; }, 6));
    EXPECT_EQ(screen->combatSkillCompsList[0]->Timer->text, "0s");
    EXPECT_FLOAT_EQ(screen->combatSkillCompsList[0]->Mask->fillAmount, 0);
    EXPECT_FALSE(thunder.coolingdown) << "the screen ends the cooldown once it has shown it";

    Hero().CurrentAnger = 50;
    TapSkill(0);
    EXPECT_EQ(MaskText(0), "6s") << "castable again";
}

// The retreat question pauses the fight; staying resumes it, leaving ends it and goes home.
TEST_F(CombatUITest, TheRetreatQuestionIsCancelledAndThenConfirmed) {
    StartStageBattle(1);
    ASSERT_NE(Showing<CombatUI>(), nullptr);
    Tap("CombatUI/Button_Home");
    ASSERT_NE(Showing<game::Alert>(), nullptr);
    EXPECT_EQ(TextOf("Popup/Text_Info"), "确定撤退吗？");
    EXPECT_FALSE(Stage()->IsCombating) << "paused while asking";

    Tap("Popup/Button_Close");
    EXPECT_TRUE(Running());
    EXPECT_TRUE(Showing<CombatUI>(1) != nullptr);

    Tap("CombatUI/Button_Home");
    ASSERT_NE(Showing<game::Alert>(), nullptr);
    Tap("Popup/Button_Ok");
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("CombatUI"));
    ASSERT_TRUE(RunUntil([&] { return AtHome(); }, 5));
}

// While the battle is still being built the retreat button asks nothing.
TEST_F(CombatUITest, TheRetreatButtonAsksNothingWhileTheBattleIsBuilt) {
    auto unit = game::ConfigManager::Instance().tables->TbStageUnit().Get(1, kStage);
    stages->RequestStageUnitBattle(false, unit);
    ASSERT_TRUE(RunUntil([&] { return combat->IsBuilding() && IsSeen("CombatUI/Button_Home"); }, 5));
    Tap("CombatUI/Button_Home");
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("Alert"));
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 10)) << "the battle starts all the same";
}

// An abyss wave: the title names the floor and the wave and the counter holds the floor's waves; a
// won wave with another to come counts down 3-2-1 on the combat screen, then the next wave is
// fought.
TEST_F(CombatUITest, AnAbyssWaveWonCountsDownToTheNextWave) {
    const auto& tables = *game::ConfigManager::Instance().tables;
    abyss->Challenge(tables.TbAbyss().Get(1), tables.TbAbyssUnit().Get(1, 1));
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 10));
    auto screen = Showing<CombatUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(TextOf("TitleBg/StageText"), "天渊1-1");
    EXPECT_EQ(screen->countSliderBar->CountAmount, 2);
    EXPECT_EQ(TextOf("CountSliderBar/SliderBar/Counts/CountSliderBarCount/Text_Count"), "2");
    EXPECT_FALSE(IsSeen("Abyss/WinLayer"));

    KillMonsters();
    ASSERT_TRUE(RunUntil([] { return TextOf("WinLayer/Countown") == "3"; }, 5));
    EXPECT_EQ(TextOf("TitleBg/StageText"), "天渊1-2");
    Run(1);
    EXPECT_EQ(TextOf("WinLayer/Countown"), "2");
    Run(1);
    EXPECT_EQ(TextOf("WinLayer/Countown"), "1");
    ASSERT_TRUE(RunUntil([&] { return Running() && combat->combatId == 5012; }, 10)) << "the second wave";
    EXPECT_FALSE(IsSeen("Abyss/WinLayer"));
}

// Leaving during the countdown ends the battle: no next wave is asked for.
TEST_F(CombatUITest, ARetreatDuringTheCountdownAsksForNoNextWave) {
    const auto& tables = *game::ConfigManager::Instance().tables;
    abyss->Challenge(tables.TbAbyss().Get(1), tables.TbAbyssUnit().Get(1, 1));
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 10));
    KillMonsters();
    ASSERT_TRUE(RunUntil([] { return TextOf("WinLayer/Countown") == "3"; }, 5));
    Tap("CombatUI/Button_Home");
    ASSERT_NE(Showing<game::Alert>(), nullptr);
    Tap("Popup/Button_Ok");
    Run(4);
    EXPECT_EQ(combat->combatId, 5011);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(game::PlayerManager::Instance().IsInMainScene());
}

}  // namespace screentest
