/*
 * Checks how skill points turn into skill levels, how a reset gives them back, and what survives a
 * save and load. The tests act through the skill controller, then read the result from the
 * player's role, the recorded toasts and the fake screens. The role's skill list is the shared
 * state, and the controller's full list adds entries at level 0 for skills not yet learned. The
 * last test needs no player state beyond a listed skill and covers the text formatting helpers.
 */
#include <gtest/gtest.h>

#include "combat/records/SkillVo.h"
#include "progression/Controllers.h"
#include "progression/economy/EconomyFixture.h"
#include "progression/skill/SkillController.h"
#include "progression/skill/SkillUtils.h"

namespace game {
namespace {

class SkillTest : public test::EconomyFixture {
protected:
    SkillController& skills() { return *GetController<SkillController>(); }
    RoleVo& role() { return *player().RoleVo; }
    // Searches the full list, so it also finds skills still at level 0. An id outside that list
    // gives null, and the tests dereference the result unchecked, so pass only listed ids.
    std::shared_ptr<SkillVo> Listed(int id) {
        for (const auto& skill : skills().GetSkillVos())
            if (skill->Id == id) return skill;
        return nullptr;
    }
    // Keeps the order of the role's list, so comparing the result checks the learning order as
    // well as the levels.
    std::vector<std::pair<int, int>> Learned() {
        std::vector<std::pair<int, int>> learned;
        for (const auto& skill : role().Skills) learned.emplace_back(skill->Id, skill->Lv());
        return learned;
    }
};

TEST_F(SkillTest, TheListHoldsEveryPointSkillWithTheLearnedRecordsThemselves) {
    const auto list = skills().GetSkillVos();
    ASSERT_EQ(list.size(), 8u);  // the shipped skills of type 1
    EXPECT_EQ(list[0], role().Skills[0]);
    EXPECT_EQ(list[1], role().Skills[1]);
    EXPECT_EQ(list[2]->Lv(), 0);
    skills().ShowSkillUI();
    EXPECT_EQ(screens->skillListSize, 8u);
}

TEST_F(SkillTest, APointRaisesASkillAndANewSkillJoinsTheEnd) {
    // The role has no points yet, so the refusal comes from the points and not from the skill.
    EXPECT_FALSE(skills().UpgradeSkillLv(Listed(3)));
    EXPECT_EQ(toasts->shown.back(), "技能点不足~");

    role().SkillPoint = 1;
    // The screen has to be open before the upgrade, because its refresh is counted below.
    skills().ShowSkillUI();
    EXPECT_TRUE(skills().UpgradeSkillLv(Listed(3)));
    EXPECT_EQ(toasts->shown.back(), "技能升级成功~");
    EXPECT_EQ(role().SkillPoint, 0);
    EXPECT_EQ(Learned(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(screens->screen->refreshes, 1);

    role().SkillPoint = 1;
    // With a point in hand and the level at its maximum, only the level can cause the refusal; the
    // point must then still be there.
    role().Skills[0]->SetLv(role().Skills[0]->SkillConfig()->LvMax);
    EXPECT_FALSE(skills().UpgradeSkillLv(role().Skills[0]));
    EXPECT_EQ(toasts->shown.back(), "技能等级已满~");
    EXPECT_EQ(role().SkillPoint, 1);
}

TEST_F(SkillTest, AResetRefundsEveryLevelIncludingTheStartingSkills) {
    skills().ResetSkills();
    EXPECT_TRUE(role().Skills.empty());
    // Skills 1 and 2 start at level 1 and the role starts without points, so 1 + 1 = 2 come back.
    EXPECT_EQ(role().SkillPoint, 2);
    EXPECT_EQ(Listed(1)->Lv(), 0);
    EXPECT_EQ(toasts->shown.back(), "重置技能成功~");
}

TEST_F(SkillTest, LevelsPointsOrderAndAutoCastSurviveASaveAndLoad) {
    // Three of the four points are spent: skill 5 goes from 0 to 2 and skill 2 from 1 to 2, which
    // leaves 1.
    role().SkillPoint = 4;
    skills().UpgradeSkillLv(Listed(5));
    skills().UpgradeSkillLv(Listed(5));
    skills().UpgradeSkillLv(Listed(2));
    skills().AutoCast(*Listed(5), true);
    players().SavePlayerVo(true);
    Restart();
    EXPECT_EQ(Learned(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}, {5, 2}}));
    EXPECT_EQ(role().SkillPoint, 1);
    EXPECT_TRUE(Listed(5)->AutoCast);
    EXPECT_FALSE(Listed(2)->AutoCast);
    skills().AutoCast(*Listed(5), false);
    players().SavePlayerVo(true);
    Restart();
    EXPECT_FALSE(Listed(5)->AutoCast);
}

TEST_F(SkillTest, DescriptionsFillTheirPlaceholders) {
    // A count of 0 leaves its placeholder in the text, while 1.5 becomes 150%.
    EXPECT_EQ(SkillUtils::DescFormat("{power_rate} x{impact_count}", 1.5f, 0),
              "<color=green>150%</color> x{impact_count}");
    EXPECT_EQ(SkillUtils::DescFormat("{power_rate} x{impact_count}", 1.6f, 2),
              "<color=green>160%</color> x<color=green>2</color>");
    // A level the skill does not have gives an empty text, unlike passives, which fall back to
    // their highest level.
    EXPECT_EQ(SkillUtils::GetSkillFormatDesc(*Listed(1), 99), "");
    EXPECT_NE(SkillUtils::GetSkillFormatDesc(*Listed(1), 1).find("<color=green>160%</color>"), std::string::npos);
    // Passive 3 has five levels: level 7 reads like level 5.
    EXPECT_EQ(SkillUtils::GetPassiveSkillFormatDesc(3, 7), SkillUtils::GetPassiveSkillFormatDesc(3, 5));
    EXPECT_NE(SkillUtils::GetPassiveSkillFormatDesc(3, 5), SkillUtils::GetPassiveSkillFormatDesc(3, 1));
    // The two characters \n become a line break and a double backslash becomes one; the unknown \q
    // stays as it is.
    EXPECT_EQ(SkillUtils::Unescape(R"(a\nb\\c\q)"), "a\nb\\c\\q");
}

}  // namespace
}  // namespace game
