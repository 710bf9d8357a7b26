/*
 * Drives the skill list and its detail popup through taps, then checks the texts, toasts and hero
 * record that result. Each test starts from the same hero, level 8 with 3 skill points, and opens
 * the list through the controller. A tap on a cell leads to the detail, where upgrades and the
 * auto-cast switch act on the hero's skills, and closing it leads back to a list that must agree.
 * Points and skill counts carry over between the steps of one test, so the order of the upgrades
 * decides the expected numbers.
 */
#include <gtest/gtest.h>

#include "combat/records/SkillVo.h"
#include "progression/Controllers.h"
#include "progression/skill/SkillController.h"
#include "screens/ProgressScreenFixture.h"
#include "screens/skill/SkillDetailUI.h"
#include "screens/skill/SkillUI.h"

using game::SkillDetailUI;
using game::SkillUI;

namespace {
// The shipped skills of the list: 1 雷鸣斩 (thunder, learned), 2 潮涌冲击 (learned), 3 霜华 (hero
// level 3), 4 藤缚 (5), 5 疾风回旋 (8), 6 烈阳灼刃 (12), 7 守心诀 (15, physical), 8 破军 (20).
class SkillScreenTest : public screentest::ProgressScreenTest {
protected:
    void SetUp() override {
        ProgressScreenTest::SetUp();
        // Level 8 is exactly the unlock level of the fifth skill and lies below the 12, 15 and 20
        // of the last three, so the tests meet both sides of the lock.
        role().Lv = 8;
        role().SkillPoint = 3;
    }
    game::RoleVo& role() { return *run().player().RoleVo; }
    std::shared_ptr<SkillUI> Open() {
        game::GetController<game::SkillController>()->ShowSkillUI();
        return Opened<SkillUI>();
    }
    // Keeps only the Button elements among those matching the path, so that index n is the nth
    // cell of the list. The index counts from 0: cell 2 is skill 3.
    std::vector<platform::ScreenElement> Cells() {
        std::vector<platform::ScreenElement> cells;
        for (auto& element : Seen("Content/SkillCell"))
            if (element.kind == "Button") cells.push_back(element);
        return cells;
    }
    std::shared_ptr<SkillDetailUI> OpenDetail(size_t cell) {
        TapOn(Cells().at(cell));
        return Opened<SkillDetailUI>();
    }
    void CloseDetail() { Tap("SkillDetailUI/Popup/Button_Close"); }
    void Upgrade() {
        Tap("Popup/Button_Upgrade");
        Run(0.25f);  // past the tap guard
    }
};
}  // namespace

TEST_F(SkillScreenTest, TheListShowsLevelsUnlockLevelsElementsPointsAndTheHintOnTheFirstCell) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(Cells().size(), 8u);
    EXPECT_EQ(Texts("Content/SkillCell/Text_Name"),
              (std::vector<std::string>{"雷鸣斩", "潮涌冲击", "霜华", "藤缚", "疾风回旋", "烈阳灼刃", "守心诀", "破军"}));
    const auto levels = Texts("Content/SkillCell/Text_Lv");
    EXPECT_EQ(levels[0], "Lv.1/10");
    EXPECT_EQ(levels[2], "Lv.0/10");
    EXPECT_EQ(levels[4], "Lv.0/10");  // unlocked at level 8
    EXPECT_EQ(levels[5], "<color=red>Lv.12开启</color>");
    EXPECT_EQ(Texts("TypeIcon/Text_Type").size(), 6u) << "the two physical skills show no element";
    EXPECT_EQ(Texts("TypeIcon/Text_Type")[0], "雷");
    EXPECT_EQ(Seen("Content/SkillCell/MessageBox").size(), 1u);
    EXPECT_EQ(TextOf("Popup/SkillPoint"), "当前剩余技能点：3");
    // Only skills above level 0 count, here the first two. The 4 is the limit that the refusal
    // test runs into.
    EXPECT_EQ(TextOf("Popup/SkillCount"), "角色技能数量：2/4");
}

TEST_F(SkillScreenTest, ASkillLevelledInItsDetailShowsAtOnceInTheListAndTheDetail) {
    Open();
    auto detail = OpenDetail(2);  // 霜华, not learned
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(TextOf("SkillDetailUI/Popup/SkillCell/Text_Name"), "霜华");
    EXPECT_EQ(TextOf("Popup/AttachType"), "元素附着：冰");
    EXPECT_EQ(TextOf("Popup/Current/Lv0"), "当前Lv.0");
    // An unlearned skill has no cooldown or cost at its current level, so this side is empty while
    // the next level already shows both.
    EXPECT_EQ(TextOf("Popup/Current/CDAndCost0"), "");
    EXPECT_EQ(TextOf("Popup/Next/Lv1"), "升级Lv.1");
    EXPECT_NE(TextOf("Popup/Next/CDAndCost1").find("(冷却时间："), std::string::npos);

    Upgrade();
    EXPECT_TRUE(Toasted("技能升级成功~"));
    EXPECT_EQ(TextOf("Popup/Current/Lv0"), "当前Lv.1");
    EXPECT_NE(TextOf("Popup/Current/CDAndCost0").find("秒    怒气消耗："), std::string::npos);
    EXPECT_EQ(TextOf("Popup/Next/Lv1"), "升级Lv.2");
    EXPECT_EQ(TextOf("SkillDetailUI/Popup/SkillCount"), "角色技能数量：3/4");
    CloseDetail();
    const auto levels = Texts("Content/SkillCell/Text_Lv");
    EXPECT_EQ(levels[2], "Lv.1/10");
    EXPECT_EQ(levels[5], "<color=red>Lv.12开启</color>") << "a skill still locked stays locked";
    // One upgrade costs one point: 3 - 1 = 2.
    EXPECT_EQ(TextOf("SkillUI/Popup/SkillPoint"), "当前剩余技能点：2");
    EXPECT_EQ(role().SkillCount(), 3);
}

TEST_F(SkillScreenTest, TheDetailRefusesAFifthSkillALockedSkillAndAutoCastBeforeLearning) {
    Open();
    // Each pass spends a point on a level 0 skill: the points go 3, 2, 1 and the skill count 2, 3,
    // 4, which fills the last place.
    for (size_t third : {2, 3}) {  // 霜华 and 藤缚 join the two held skills
        OpenDetail(third);
        Upgrade();
        CloseDetail();
    }
    OpenDetail(4);  // 疾风回旋 would be a fifth
    Upgrade();
    EXPECT_TRUE(Toasted("角色技能数量已满，请先重置~"));
    EXPECT_EQ(TextOf("Popup/Current/Lv0"), "当前Lv.0");
    // The refusal costs nothing. A point was still there to spend, so it was the skill count that
    // stopped the upgrade.
    EXPECT_EQ(role().SkillPoint, 1);

    Tap("Popup/Switch/HandleOff");  // auto-cast on a skill not learned
    Step(20);
    EXPECT_TRUE(Toasted("请先升级技能~"));
    auto detail = Showing<SkillDetailUI>();
    // Widget and record are checked separately, because a switch drawn as off would not prove that
    // the skill itself stayed off.
    EXPECT_FALSE(detail->autoCastSwitch->IsOn());
    EXPECT_FALSE(detail->skillVo->AutoCast);
    CloseDetail();

    OpenDetail(0);  // 雷鸣斩, held: it still rises and casts by itself
    Step(20);
    Tap("Popup/Switch/HandleOff");
    Step(20);
    EXPECT_TRUE(role().Skills[0]->AutoCast);
    // The limit of four concerns new skills only, so a held one goes from level 1 to 2 and spends
    // the last point.
    Upgrade();
    EXPECT_EQ(role().Skills[0]->Lv(), 2);
    EXPECT_EQ(TextOf("SkillDetailUI/Popup/SkillPoint"), "当前剩余技能点：0");
    CloseDetail();

    OpenDetail(5);  // 烈阳灼刃 opens at hero level 12
    // For a locked skill the unlock level takes the place of the point total.
    EXPECT_EQ(TextOf("SkillDetailUI/Popup/SkillPoint"), "<color=red>Lv.12开启</color>");
    EXPECT_EQ(TextOf("Popup/Current/CDAndCost0"), "<color=red>(Lv.12开启)</color>");
    EXPECT_FALSE(Seen("Popup/Button_Upgrade").back().interactable);
}

TEST_F(SkillScreenTest, TheResetAfterTheVideoGivesEveryLevelBackAsPoints) {
    Open();
    OpenDetail(0);
    Upgrade();  // 雷鸣斩 to level 2: 2 + 1 learned levels, 2 points left
    CloseDetail();
    Tap("Popup/Button_Reset");
    EXPECT_TRUE(Toasted("重置技能成功~"));
    // Three levels come back, 2 from the first skill and 1 from the second, on top of the 2
    // unspent points: 3 + 2 = 5.
    EXPECT_EQ(TextOf("Popup/SkillPoint"), "当前剩余技能点：5");
    EXPECT_EQ(TextOf("Popup/SkillCount"), "角色技能数量：0/4");
    const auto levels = Texts("Content/SkillCell/Text_Lv");
    EXPECT_EQ(levels[0], "Lv.0/10");
    EXPECT_EQ(levels[5], "<color=red>Lv.12开启</color>") << "a locked skill stays locked after the refresh";
    Open();
    EXPECT_EQ(Texts("Content/SkillCell/Text_Lv")[5], "<color=red>Lv.12开启</color>");
}
