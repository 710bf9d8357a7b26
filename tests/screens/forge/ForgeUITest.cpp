#include <gtest/gtest.h>

#include "config/ConfigManager.h"
#include "platform/core/Random.h"
#include "progression/Controllers.h"
#include "progression/forge/ForgeController.h"
#include "screens/ScreenFixture.h"
#include "screens/forge/ForgeUI.h"
#include "screens/hall/EconomyScreensPort.h"
#include "shell/progression/ToastPort.h"

using game::EquipType;
using game::ForgeUI;

namespace {
constexpr int kGems = 1000;

// The forge opened by its controller, as the hall opens it, with every toast drawn on screen.
class ForgeUITest : public screentest::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        game::Port<game::EconomyScreens>::Install(std::make_shared<game::EconomyScreensPort>());
        game::Port<game::Toasts>::Install(std::make_shared<game::ToastPort>());
        run().player().SetGem(kGems);
    }

    std::shared_ptr<ForgeUI> Open() {
        Await(game::GetController<game::ForgeController>()->ShowForgeUI());
        auto forge = Showing<ForgeUI>();
        Step(3);
        return forge;
    }
    game::EquipVoPtr Loot(EquipType type, int color, int intensifyLv = 1) {
        auto item = run().LootInBag(game::test::ProgressionRun::EquipId(type, color));
        item->intensifyLv = intensifyLv;
        return item;
    }
    void GiveProps(int id, int count) { run().equip().LootProp(id, count, false); }
    int PropCount(int id) {
        auto stack = run().equip().GetPropVoInBag(id);
        return stack ? stack->count : 0;
    }

    static platform::Vector2 Centre(const std::string& suffix) {
        auto seen = Seen(suffix);
        EXPECT_FALSE(seen.empty()) << suffix << " is not on screen";
        if (seen.empty()) return {};
        const platform::UiRect& rect = seen.back().rect;
        return {(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2};
    }
    // Presses the first element, drags it over the second and lets go there.
    void Drag(const std::string& from, const std::string& to) {
        platform::EventSystem::Current()->DragTo(Centre(from), Centre(to));
        Step();
    }
    void PutInSlot(int gridCell) {
        Drag("empty" + std::to_string(gridCell) + "/SlotCell" + std::to_string(gridCell), "Group_Top/ForgeAddSlot");
    }
    // Taps a button once its tap guard has passed; the toast it may raise is drawn a few frames on.
    void Press(const std::string& suffix) {
        Run(0.25f);
        Tap(suffix);
        Step(5);
    }
    static bool ToastShows(const std::string& text) {
        for (auto& element : Seen("Toast/Cell0/Content0"))
            if (element.text == text) return true;
        for (int i = 1; i < 5; ++i)
            for (auto& element : Seen("Cell" + std::to_string(i) + "/Content" + std::to_string(i)))
                if (element.text == text) return true;
        return false;
    }
    // The counts on the required-prop cells, in order.
    static std::vector<std::string> PropCounts() {
        std::vector<std::string> counts;
        for (auto& element : Seen("Item_Count"))
            if (element.path.find("NeedProps") != std::string::npos) counts.push_back(element.text);
        return counts;
    }
    static int StarsSeen(const std::string& under) {
        int seen = 0;
        for (int i = 0; i < 5; ++i) seen += IsSeen(under + "/Star/Star_Activie" + std::to_string(i));
        return seen;
    }
};

TEST_F(ForgeUITest, IntensifyThroughTheSlotPaysOnFailureAndRisesOnSuccess) {
    // A common weapon at level 5: the step to 6 needs 3 quench stones, 1 copper ore, 60 gems, 97%.
    auto item = Loot(EquipType::Weapon, 0, 5);
    GiveProps(1, 6);
    GiveProps(21, 2);
    auto forge = Open();
    ASSERT_NE(forge, nullptr);
    EXPECT_EQ(TextOf("Popup/Tips"), "放入一件装备，提升装备强化等级");
    EXPECT_EQ(TextOf("Text_GemOwn"), "钻石：1000");
    EXPECT_EQ(TextOf("Text_GemCost"), "花费：");

    PutInSlot(0);
    EXPECT_TRUE(IsSeen("ForgeAddSlot/SlotCell0"));
    EXPECT_EQ(item->forgeType, game::ForgeType::Forge);
    EXPECT_EQ(TextOf("SuccessRate"), "97%");
    EXPECT_EQ(TextOf("Text_GemCost"), "花费：60");
    EXPECT_EQ(TextOf("IntensifyUI/ForgeLv"), "5");
    EXPECT_EQ(PropCounts(), (std::vector<std::string>{"6/3", "2/1"}));
    const std::string attack = TextOf("Text_MainAttrValue");
    EXPECT_NE(attack.find(" -> <color=green>"), std::string::npos) << attack;

    // A draw below 1 - 0.97 fails: the props and gems are gone all the same.
    platform::Random::ScriptValues({0.02f});
    Press("btnForge");
    EXPECT_TRUE(ToastShows("对不起，强化失败~"));
    EXPECT_EQ(item->intensifyLv, 5);
    EXPECT_EQ(run().player().Gem(), kGems - 60);
    EXPECT_EQ(PropCounts(), (std::vector<std::string>{"3/3", "1/1"}));
    EXPECT_EQ(TextOf("Text_GemOwn"), "钻石：940");

    // A draw at the threshold succeeds; the panel shows level 6 and the step to 7.
    platform::Random::ScriptValues({0.03f});
    Press("btnForge");
    EXPECT_TRUE(ToastShows("恭喜，强化成功~"));
    EXPECT_EQ(item->intensifyLv, 6);
    EXPECT_FLOAT_EQ(item->intensifyFactor, 0.25f);
    EXPECT_EQ(run().player().Gem(), kGems - 120);
    EXPECT_EQ(TextOf("IntensifyUI/ForgeLv"), "6");
    EXPECT_EQ(TextOf("ForgeAddSlot/SlotCell0/Item_Lv"), "Lv.6");
    EXPECT_EQ(TextOf("Text_GemCost"), "花费：70");
    EXPECT_EQ(TextOf("SuccessRate"), "94%");
    EXPECT_EQ(PropCounts(), (std::vector<std::string>{"0/3", "0/1"}));
    EXPECT_EQ(platform::Random::ScriptedValuesLeft(), 0u);

    // Out of props now: refused before any draw, nothing spent.
    Press("btnForge");
    EXPECT_TRUE(ToastShows("所需物品数量不够~"));
    EXPECT_EQ(run().player().Gem(), kGems - 120);
    EXPECT_EQ(item->intensifyLv, 6);
}

TEST_F(ForgeUITest, RefineOnItsTabRaisesTheStarsOnASuccessfulDraw) {
    // A purple helmet with its passive at star 1: star 2 needs 1 rune, 4 mithril sand, 300 gems, 80%.
    Loot(EquipType::Shoe, 1);
    auto item = Loot(EquipType::Helmet, 2);
    ASSERT_EQ(item->PassiveSkillLv, 1);
    ASSERT_NE(item->PassiveSkillId, 0);
    GiveProps(11, 2);
    GiveProps(3, 8);
    Open();
    Tap("Tabs/Tab1");
    EXPECT_EQ(TextOf("Popup/Tips"), "放入一件装备，精炼装备星阶");
    EXPECT_TRUE(IsSeen("RefineUI/btnRefine"));
    EXPECT_FALSE(IsSeen("IntensifyUI/btnForge"));
    // Only colours above 1 are offered: the purple helmet closes up into cell 0.
    EXPECT_TRUE(IsSeen("empty0/SlotCell0"));
    EXPECT_FALSE(IsSeen("empty1/SlotCell1"));

    PutInSlot(0);
    EXPECT_EQ(TextOf("SuccessRate2"), "80%");
    EXPECT_EQ(TextOf("Text_GemCost"), "花费：300");
    EXPECT_EQ(PropCounts(), (std::vector<std::string>{"2/1", "8/4"}));
    EXPECT_EQ(StarsSeen("RefineUI/Stars"), 1);
    const std::string passive = TextOf("CurrentPhaseDesc");
    EXPECT_EQ(passive.rfind("<color=green>", 0), 0u) << passive;
    EXPECT_EQ(TextOf("NextPhaseDesc").rfind("<color=#C3C0C0>下一星阶：</color>", 0), 0u);

    platform::Random::ScriptValues({0.1f});
    Press("btnRefine");
    EXPECT_TRUE(ToastShows("对不起，精炼升阶失败~"));
    EXPECT_EQ(item->PassiveSkillLv, 1);
    EXPECT_EQ(run().player().Gem(), kGems - 300);
    EXPECT_EQ(PropCounts(), (std::vector<std::string>{"1/1", "4/4"}));

    platform::Random::ScriptValues({0.9f});
    Press("btnRefine");
    EXPECT_TRUE(ToastShows("恭喜，精炼升阶成功~"));
    EXPECT_EQ(item->PassiveSkillLv, 2);
    EXPECT_EQ(run().player().Gem(), kGems - 600);
    EXPECT_EQ(StarsSeen("RefineUI/Stars"), 2);
    EXPECT_EQ(StarsSeen("ForgeAddSlot/SlotCell0/Stars"), 2);
    EXPECT_EQ(TextOf("SuccessRate2"), "60%");
    EXPECT_EQ(TextOf("Text_GemCost"), "花费：400");
    EXPECT_TRUE(run().analytics->Sent("RefineEquip", std::to_string(item->id) + "_" +
                                                         std::to_string(item->PassiveSkillId) + "_2"));

    // Gems short with the props there: the gem text turns red and the button refuses.
    GiveProps(11, 2);
    GiveProps(3, 6);
    run().player().SetGem(100);
    Run(3);  // the toasts have gone
    Tap("Tabs/Tab0");
    Tap("Tabs/Tab1");
    PutInSlot(0);
    EXPECT_EQ(Seen("Text_GemOwn").back().color, (platform::Color{1, 0, 0, 1}));
    Press("btnRefine");
    EXPECT_TRUE(ToastShows("钻石不足，请补充钻石~"));
    EXPECT_EQ(item->PassiveSkillLv, 2);
}

TEST_F(ForgeUITest, ThePanelSaysWhyAStepCannotBeTaken) {
    struct Case {
        const char* name;
        int intensifyLv;
        const char* phaseTips;
        const char* refusal;
    };
    // A common weapon's design allows level 10; there is no forge row beyond it.
    for (const Case& c : {Case{"at the design's top level", 10, "强化等级已满~", "强化等级已满~"},
                          Case{"no props", 2, "", "所需物品数量不够~"}}) {
        SCOPED_TRACE(c.name);
        run().equip().BagEquips().clear();
        auto item = Loot(EquipType::Weapon, 0, c.intensifyLv);
        auto forge = Open();
        Press("btnForge");
        EXPECT_TRUE(ToastShows("请放入要强化的装备~"));
        PutInSlot(0);
        EXPECT_EQ(TextOf("Group_Top/PhaseTips"), c.phaseTips);
        Press("btnForge");
        EXPECT_TRUE(ToastShows(c.refusal));
        EXPECT_EQ(item->intensifyLv, c.intensifyLv);
        EXPECT_EQ(run().player().Gem(), kGems);
        forge->CloseSelf();
        Run(3);
    }
    // At the top level the preview shows the current values only.
    EXPECT_EQ(TextOf("Text_MainAttrValue").find("->"), std::string::npos);
}

TEST_F(ForgeUITest, CellsMoveOnScreenOnlyAndTheSlotReturnsItsItem) {
    auto first = Loot(EquipType::Weapon, 0);
    auto second = Loot(EquipType::Ring, 1);
    Loot(EquipType::Shoe, 0);
    auto forge = Open();
    EXPECT_EQ(TextOf("empty0/SlotCell0/Item_Lv"), "Lv.1");

    // Two grid cells swap on screen; the bag keeps its order.
    Drag("empty0/SlotCell0", "empty1/SlotCell1");
    EXPECT_TRUE(IsSeen("empty1/SlotCell0"));
    EXPECT_TRUE(IsSeen("empty0/SlotCell1"));
    EXPECT_EQ(run().equip().BagEquips()[0], first);

    // A grid item dropped on the slot takes it; a second one sends the first to the first empty cell.
    Drag("empty1/SlotCell0", "Group_Top/ForgeAddSlot");
    EXPECT_TRUE(IsSeen("ForgeAddSlot/SlotCell0"));
    Drag("empty0/SlotCell1", "Group_Top/ForgeAddSlot");
    EXPECT_TRUE(IsSeen("ForgeAddSlot/SlotCell1"));
    EXPECT_TRUE(IsSeen("empty1/SlotCell0"));
    EXPECT_EQ(first->forgeType, game::ForgeType::None);
    EXPECT_EQ(second->forgeType, game::ForgeType::Forge);

    // The slot's item dropped on an empty grid cell returns to the first empty one, the panel cleared.
    Drag("ForgeAddSlot/SlotCell1", "empty5");
    EXPECT_TRUE(IsSeen("empty0/SlotCell1"));
    EXPECT_EQ(TextOf("SuccessRate"), "");
    EXPECT_EQ(second->forgeType, game::ForgeType::None);

    // Hiding with an item in the slot gives it back; the next opening shows the list order again.
    Drag("empty0/SlotCell1", "Group_Top/ForgeAddSlot");
    forge->CloseSelf();
    Step(3);
    EXPECT_EQ(second->forgeType, game::ForgeType::None);
    Open();
    EXPECT_TRUE(IsSeen("empty0/SlotCell0"));
    EXPECT_TRUE(IsSeen("empty1/SlotCell1"));
    EXPECT_TRUE(IsSeen("empty2/SlotCell2"));
    EXPECT_FALSE(IsSeen("ForgeAddSlot/SlotCell"));
}

}  // namespace

