/*
 * Checks which buttons the prop popup offers and where they lead, by replacing its routes with
 * recorders that append to `calls`. A test opens the popup with a stack or a bare row, reads what
 * is drawn and taps a button.
 */
#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "screens/ScreenFixture.h"
#include "screens/equipment/PropTips.h"
#include "screens/equipment/SlotCell.h"

using game::Original;
using game::PropTips;

namespace {
class PropTipsTest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The routes are shared by all popups and these lambdas capture the fixture, so each test
        // installs its own. Their order matters: take out, put in, forge, abyss.
        PropTips::routes() = {[this](game::SlotCell*, game::PropVoPtr stack) { calls.push_back("take out " + Name(stack)); },
                            [this](game::SlotCell*, game::PropVoPtr stack) { calls.push_back("put in " + Name(stack)); },
                            [this] { calls.push_back("forge"); }, [this] { calls.push_back("abyss"); }};
    }
    void TearDown() override {
        ScreenTest::TearDown();
    }
    // A route called without a stack is recorded as "none" instead of dereferencing null.
    static std::string Name(const game::PropVoPtr& stack) { return stack ? stack->configData->Name : "none"; }

    std::shared_ptr<PropTips> Open(PropTips::Args shown) {
        // The show is not awaited; Showing steps the frames that let it finish.
        game::UIManager::Instance().Show<PropTips>(std::move(shown)).Forget();
        auto tips = Showing<PropTips>();
        Step(2);
        return tips;
    }

    std::vector<std::string> calls;
};
}  // namespace

// Props 1 (淬火石, a forge material) and 11 (灵纹符, type 1).
TEST_F(PropTipsTest, TheButtonsFollowWhereTheStackLiesAndLeadWhereThePropIsUsed) {
    struct Case {
        const char* name;
        int prop;
        Original original;
        const char* moveText;  // empty: no move button
        bool goTo;
        const char* tap;
        std::vector<std::string> calls;
    };
    // The first two rows share prop 1, so only `original` can change the button; the last two
    // share the bag, so only the prop can change the route.
    const Case cases[] = {
        {"warehouse stack", 1, Original::Store, "取出", false, "ButtonContent/btnUsage", {"take out 淬火石"}},
        {"bag forge material", 1, Original::Bag, "", true, "ButtonContent/btnUse", {"forge"}},
        {"bag rune", 11, Original::Bag, "", true, "ButtonContent/btnUse", {"abyss"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto tips = Open({run().equip().ConfigProp(c.prop, c.original, 0, 5)});
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(IsSeen("ButtonContent/btnUsage"), std::string(c.moveText) != "");
        if (*c.moveText) {
            EXPECT_EQ(TextOf("btnUsage/buttonText"), c.moveText);
        }
        EXPECT_EQ(IsSeen("ButtonContent/btnUse"), c.goTo);
        Run(0.3f);  // past the guard of the last tap
        Tap(c.tap);
        EXPECT_EQ(calls, c.calls);
        EXPECT_FALSE(tips->isShowing());
        // The stack and its origin are cleared on closing, so nothing of this case is left for the
        // next one.
        EXPECT_EQ(tips->propVo, nullptr);
        EXPECT_EQ(tips->original, Original::None);
    }
}

TEST_F(PropTipsTest, ABareDesignRowShowsItsTextsAndNoButton) {
    auto row = game::ConfigManager::Instance().tables->TbProp().Get(1);
    // With no stack there is nothing to move or use, so the row supplies the texts and both
    // buttons stay hidden.
    auto tips = Open({nullptr, row});
    EXPECT_EQ(TextOf("Top/txtName"), "淬火石");
    EXPECT_EQ(TextOf("Top/txtColor"), "普通锻造材料");
    EXPECT_EQ(TextOf("Content/txtSource"), "来源：关卡掉落、每日签到");
    EXPECT_FALSE(IsSeen("ButtonContent/btnUsage"));
    EXPECT_FALSE(IsSeen("ButtonContent/btnUse"));
    EXPECT_EQ(tips->transform()->localPosition.z, -1500);
}
