#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/ports/AbyssBattle.h"
#include "config/ConfigManager.h"
#include "config/Consts.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "screens/abyss/AbyssShopUI.h"
#include "screens/abyss/AbyssTab.h"
#include "screens/abyss/AbyssUI.h"
#include "screens/abyss/LegendShopUI.h"
#include "screens/abyss/RuneDetailUI.h"
#include "screens/battle/BattleScreenFixture.h"
#include "screens/battle/CombatUI.h"
#include "screens/equipment/EquipRawTips.h"
#include "screens/hall/AbyssScreensPort.h"
#include "screens/hall/StageScreensPort.h"
#include "screens/stage/StageUI.h"
#include "shell/effects/FlyEffectManager.h"
#include "shell/ui/ScreenKinds.h"
#include "shell/widgets/Alert.h"
#include "shell/widgets/Switch.h"

namespace screentest {
namespace {

using game::AbyssShopUI;
using game::LegendShopUI;
using game::RuneDetailUI;

// The abyss screens on real abyss battles of the shipped data: the stage screen's abyss tab, the
// rune pick, the rune detail and the legend shop opened by the abyss controller through the
// screens room's port.
class AbyssScreensTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        game::Port<game::AbyssScreens>::Install(std::make_shared<game::AbyssScreensPort>());
        game::Port<game::AbyssBattle>::Install(abyss);
        game::Port<game::StageScreens>::Install(std::make_shared<game::StageScreensPort>());
        game::PlayerManager::Instance().PlayerVo->AbyssVo.reset();
        Await(game::FlyEffectManager::Instance().loading);  // the pick's icon flies
    }

    game::PlayerVo& player() { return *game::PlayerManager::Instance().PlayerVo; }
    game::AbyssVo& record() { return *game::AbyssRecord(); }
    game::EquipController& equip() { return run().equip(); }
    int Tickets() {
        const auto ticket = equip().GetPropVoInBag(game::Consts::AbyssTicketPropId);
        return ticket ? ticket->count : 0;
    }
    // The stage screen on its abyss tab, which opens at level 10.
    void OpenTab() {
        player().SetLv(10);
        Await(stages->ShowStageUI());
        ASSERT_NE(Showing<game::StageUI>(), nullptr);
        Step(20);
        Tap("Popup/Tabs/Tab1");
        ASSERT_TRUE(IsSeen("Popup/AbyssUI/Popup/Button_Ok")) << "the abyss tab shows";
    }
    static std::vector<std::string> Texts(const std::string& suffix) {
        std::vector<std::string> texts;
        for (auto& element : Seen(suffix))
            if (element.kind == "Text") texts.push_back(element.text);
        return texts;
    }
    // A toast with that text was raised, by a controller or shown by a screen within a second.
    bool Toasted(const std::string& text) {
        return RunUntil([&] {
            const auto& shown = run().toasts->shown;
            return std::ranges::find(shown, text) != shown.end() || ToastShows(text);
        }, 1);
    }
    // The question, once drawn with its text.
    bool Asked(const std::string& text) {
        return Showing<game::Alert>() != nullptr && RunUntil([&] { return TextOf("Alert/Popup/Text_Info") == text; }, 1);
    }
    static int StarsShown(const std::vector<platform::Image*>& stars) {
        return static_cast<int>(std::ranges::count_if(stars, [](auto* star) { return star->gameObject()->ActiveSelf(); }));
    }
    void TapNth(const std::string& suffix, size_t index, const std::string& kind = "Button") {
        std::vector<platform::ScreenElement> found;
        for (auto& element : Seen(suffix))
            if (element.kind == kind) found.push_back(element);
        ASSERT_LT(index, found.size()) << suffix;
        const platform::UiRect& rect = found[index].rect;
        platform::EventSystem::Current()->Tap({(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2});
        Step();
    }
    size_t Owned() { return record().SkillRuneVos.size() + record().PassiveRuneVos.size(); }
    // The pick opened by the controller as a floor's first wave opens it.
    std::shared_ptr<AbyssShopUI> OpenPick() {
        abyss->ShowAbyssShopUI();
        auto pick = Showing<AbyssShopUI>();
        Step(3);
        return pick;
    }

};

// The tab spends a ticket on wave 1 of the record's floor; the pick comes before the fight and a
// double tap on its select button takes one offer, once, whatever else is tapped during the
// flight; the floor's two waves are then played with the countdown between them.
TEST_F(AbyssScreensTest, AFloorEnteredFromTheTabIsPickedOnceAndPlayedWaveByWaveWithTheCountdown) {
    equip().LootProp(game::Consts::AbyssTicketPropId, 3, false);
    OpenTab();
    EXPECT_EQ(TextOf("Popup/Text_Abyss"), "当前层数：1");
    EXPECT_EQ(TextOf("Popup/Text_Abyss_Record"), "通关纪录：0/100");
    EXPECT_EQ(TextOf("Popup/Text_Abyss_Stone"), "传奇石：0");
    EXPECT_EQ(TextOf("Popup/Text_TotalTicket"), "天渊挑战券：<color=green>1/3</color>");

    Tap("Popup/Button_Ok");
    EXPECT_EQ(Tickets(), 2) << "one ticket spent";
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("StageUI")) << "the stage screen closes";
    auto pick = Showing<AbyssShopUI>();
    ASSERT_NE(pick, nullptr) << "the rune pick opens before the fight";
    Step(3);
    EXPECT_FALSE(Running());
    EXPECT_EQ(Seen("TapMenu/Content/RuneDetailCell").empty(), false);
    EXPECT_EQ(TextOf("SkillRunes/Type/Text_Type"), "技能：0/4");
    EXPECT_EQ(TextOf("PassiveRunes/Type/Text_Type"), "天赋：0/6");
    EXPECT_FLOAT_EQ(pick->comps->SkillRunes.Frame->sizeDelta.x, 836);
    EXPECT_FLOAT_EQ(pick->comps->PassiveRunes.Frame->sizeDelta.x, 1224);
    ASSERT_EQ(pick->willSelectRuneVos.size(), 3u);
    EXPECT_EQ(std::ranges::count_if(pick->willSelectRuneVos, [](auto& r) { return r->IsSkillRune(); }), 1)
        << "one skill rune while none is owned";
    EXPECT_EQ(TextOf("TapMenu/BtnSelect/Text_Select"), "选择");

    platform::LogCapture log;
    const auto taken = pick->currentRuneVo;
    Tap("TapMenu/BtnSelect");
    // During the flight: the focused card again (a second take), another card twice, the entry.
    TapNth("TapMenu/Content/RuneDetailCell", 0);
    TapNth("TapMenu/Content/RuneDetailCell", 1);
    TapNth("TapMenu/Content/RuneDetailCell", 1);
    Tap("TapMenu/BtnEnter");
    EXPECT_EQ(pick->currentRuneVo, taken) << "the taps during the flight changed nothing";
    ASSERT_TRUE(RunUntil([&] { return Running(); }, 5)) << "the fight starts after the flight";
    Run(1);
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("AbyssShopUI"));
    EXPECT_EQ(Owned(), 1u) << "one offer taken";
    EXPECT_EQ(record().CurrentSelectRuneVo, taken);
    EXPECT_EQ(taken->IsSkillRune() ? taken->skillVo->Lv() : taken->passiveVo->Lv(), 1) << "not raised by a second pick";
    EXPECT_FALSE(log.Contains("RefreshAndStartCombat refused")) << "the start was asked once";

    // Wave 1 of 2: the title, the counter, then the countdown to wave 2.
    auto hud = Showing<game::CombatUI>();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(TextOf("TitleBg/StageText"), "天渊1-1");
    KillMonsters();
    ASSERT_TRUE(RunUntil([] { return IsSeen("Abyss/WinLayer/Countown"); }, 3)) << "the countdown to the next wave";
    EXPECT_EQ(TextOf("Abyss/WinLayer/Countown"), "3");
    std::vector<std::string> digits{"3"};
    RunUntil([&] {
        const std::string digit = TextOf("Abyss/WinLayer/Countown");
        if (!digit.empty() && digit != digits.back()) digits.push_back(digit);
        return Running() && map->currentCombatId == 5012;
    }, 6);
    EXPECT_EQ(digits, (std::vector<std::string>{"3", "2", "1"})) << "0 moves on in the same tick";
    ASSERT_TRUE(Running()) << "wave 2 runs";
    EXPECT_EQ(map->currentCombatId, 5012);
    EXPECT_EQ(TextOf("TitleBg/StageText"), "天渊1-2");
    EXPECT_FALSE(IsSeen("Abyss/WinLayer")) << "the countdown layer is hidden again";
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("AbyssShopUI")) << "only a floor's first wave has a pick";

    // Wave 2 clears the floor: the win screen, the stones and the next floor.
    WinBattle();
    EXPECT_EQ(record().CurrentCombatAbyssId, 2);
    EXPECT_EQ(record().CurrentPassAbyssId, 1);
    EXPECT_EQ(record().Stone, 5);
    EXPECT_EQ(record().CurrentSelectRuneVo, nullptr) << "the pick is final with its floor";
}

// Refusals of the tab: no ticket (red 1/0), a floor beyond the tables; the reset after its question.
TEST_F(AbyssScreensTest, TheTabRefusesWithoutATicketOrBeyondTheLastFloorAndResetsAfterItsQuestion) {
    OpenTab();
    EXPECT_EQ(TextOf("Popup/Text_TotalTicket"), "天渊挑战券：<color=red>1/0</color>");
    Tap("Popup/Button_Ok");
    EXPECT_TRUE(Toasted("天渊挑战券不足~"));
    Step(5);
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("AbyssShopUI"));

    equip().LootProp(game::Consts::AbyssTicketPropId, 1, false);
    record().CurrentCombatAbyssId = 1000;
    Run(0.25f);
    Tap("Popup/Button_Ok");
    EXPECT_TRUE(Toasted("天渊层数暂未开放"));
    EXPECT_EQ(Tickets(), 1) << "nothing spent";

    Tap("Popup/btnReset");
    ASSERT_TRUE(Asked("确定重置天渊层数吗？"));
    Tap("Alert/Popup/Button_AD");
    EXPECT_EQ(record().CurrentCombatAbyssId, 1);
    EXPECT_EQ(TextOf("Popup/Text_Abyss"), "当前层数：1");
    EXPECT_TRUE(Toasted("重置层数成功~"));
}

// The dormant screen challenges its floor without a ticket; its shop only says it is closed.
TEST_F(AbyssScreensTest, TheDormantScreenChallengesWithoutATicket) {
    game::UIManager::Instance().Show<game::AbyssUI>().Forget();
    ASSERT_NE(Showing<game::AbyssUI>(), nullptr);
    Step();
    Tap("AbyssUI/Popup/Button_Shop");
    EXPECT_TRUE(Toasted("暂未开放，敬请期待~"));
    Tap("AbyssUI/Popup/Button_Ok");
    EXPECT_NE(Showing<AbyssShopUI>(), nullptr) << "the pick of floor 1, with no ticket in the bag";
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("AbyssUI"));
}

// An owned rune's cell opens its detail: the upgrade after a video shows at once on the card and
// in the owned row, the maximum disables it; the removal asks first and empties the slot.
TEST_F(AbyssScreensTest, TheRuneDetailUpgradesAfterAVideoAndRemovesAfterItsQuestion) {
    auto skill = game::MakeSkillRune(11, 4);  // 渊火, fire, level 4 of 5
    skill->skillVo->AutoCast = true;
    record().SkillRuneVos = {skill};
    record().PassiveRuneVos = {game::MakePassiveRune(3, 1), game::MakePassiveRune(12, 2)};
    auto pick = OpenPick();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(TextOf("PassiveRunes/Type/Text_Type"), "天赋：2/6");
    EXPECT_EQ(Texts("SkillRunes/Content/RuneCell/Active/Text_Lv"), std::vector<std::string>{"Lv.4/5"});

    ReadyVideo("watch");
    TapNth("SkillRunes/Content/RuneCell", 0);
    auto detail = Showing<RuneDetailUI>();
    ASSERT_NE(detail, nullptr);
    Step(3);
    EXPECT_EQ(detail->runeVo, skill);
    EXPECT_EQ(TextOf("RuneDetailUI/RuneDetailCell/Text_Name"), "渊火");
    EXPECT_EQ(TextOf("RuneDetailUI/RuneDetailCell/RuneType/Text_RuneType"), "技能");
    EXPECT_EQ(TextOf("RuneDetailUI/RuneDetailCell/Type/TypeIcon/Text_Type"), "火");
    EXPECT_EQ(StarsShown(detail->comps->RuneDetailCell.Stars), 2) << "quality colour 2";
    EXPECT_TRUE(detail->autoCastSwitch->IsOn()) << "the skill casts by itself";
    EXPECT_TRUE(IsSeen("RuneDetailUI/AutoCast"));
    const platform::Color green{0, 1, 0, 1};
    EXPECT_EQ(detail->comps->RuneDetailCell.Text_Lv->color, green);

    Tap("RuneDetailUI/BtnUpgrade");
    Settle(5);
    EXPECT_TRUE(Toasted("升级成功~"));
    EXPECT_EQ(skill->skillVo->Lv(), 5);
    EXPECT_EQ(TextOf("RuneDetailUI/RuneDetailCell/Text_Lv"), "Lv.5/5");
    const platform::Color red{1, 0, 0, 1};
    EXPECT_EQ(detail->comps->RuneDetailCell.Text_Lv->color, red);
    EXPECT_FALSE(Seen("RuneDetailUI/BtnUpgrade").back().interactable) << "at its maximum";
    EXPECT_EQ(Texts("SkillRunes/Content/RuneCell/Active/Text_Lv"), std::vector<std::string>{"Lv.5/5"});

    Tap("RuneDetailUI/BtnRemove");
    ASSERT_TRUE(Asked("确定要移除吗？"));
    Tap("Alert/Popup/Button_Close");  // cancelled: nothing changes
    Step(5);
    EXPECT_EQ(record().SkillRuneVos.size(), 1u);
    EXPECT_TRUE(game::UIManager::Instance().IsShowing("RuneDetailUI"));
    Run(0.25f);
    Tap("RuneDetailUI/BtnRemove");
    ASSERT_TRUE(Asked("确定要移除吗？"));
    Tap("Alert/Popup/Button_Ok");
    Step(5);
    EXPECT_TRUE(Toasted("移除成功~"));
    EXPECT_TRUE(record().SkillRuneVos.empty());
    EXPECT_FALSE(game::UIManager::Instance().IsShowing("RuneDetailUI"));
    EXPECT_EQ(TextOf("SkillRunes/Type/Text_Type"), "技能：0/4");
    EXPECT_TRUE(Seen("SkillRunes/Content/RuneCell/Active").empty()) << "four empty slots";

    // A passive rune shows no switch and no element badge.
    TapNth("PassiveRunes/Content/RuneCell", 1);
    ASSERT_NE(Showing<RuneDetailUI>(), nullptr);
    Step(3);
    EXPECT_EQ(TextOf("RuneDetailUI/RuneDetailCell/Text_Name"), "花开满园");
    EXPECT_EQ(TextOf("RuneDetailUI/RuneDetailCell/RuneType/Text_RuneType"), "天赋");
    EXPECT_FALSE(IsSeen("RuneDetailUI/Switch"));
    EXPECT_FALSE(IsSeen("RuneDetailUI/AutoCast"));
    EXPECT_FALSE(IsSeen("RuneDetailUI/RuneDetailCell/Type"));
    EXPECT_FALSE(IsSeen("RuneDetailUI/RuneDetailCell/Energy"));
}

// A full kind refuses the pick with its toast and leaves the pick open.
TEST_F(AbyssScreensTest, APickOfAFullKindIsRefusedAndThePickStaysOpen) {
    for (int id : {3, 4, 5, 6, 8, 10}) record().PassiveRuneVos.push_back(game::MakePassiveRune(id, 5));
    for (int id : {11, 12, 13, 14}) record().SkillRuneVos.push_back(game::MakeSkillRune(id, 5));
    auto pick = OpenPick();
    ASSERT_NE(pick, nullptr);
    const auto offer = std::ranges::find_if(pick->willSelectRuneVos, [](auto& r) { return r->IsPassiveRune(); });
    ASSERT_NE(offer, pick->willSelectRuneVos.end()) << "a passive rune not owned is offered";
    const size_t index = static_cast<size_t>(offer - pick->willSelectRuneVos.begin());
    TapNth("TapMenu/Content/RuneDetailCell", index);
    if (index == 0) {  // the first card is focused already: this tap took it
    } else {
        TapNth("TapMenu/Content/RuneDetailCell", index);
    }
    EXPECT_TRUE(Toasted("天赋数量已满，请先移除再选择~"));
    Run(1);
    EXPECT_TRUE(game::UIManager::Instance().IsShowing("AbyssShopUI"));
    EXPECT_EQ(record().PassiveRuneVos.size(), 6u);
}

// The legend shop from the tab: prop and equipment offers for stones, the exact cost leaving
// none, then refusals for too few stones and for a full prop bag.
TEST_F(AbyssScreensTest, TheLegendShopBuysForStonesAndRefusesTooFewStonesAndAFullBag) {
    OpenTab();
    Tap("Popup/Button_Shop");
    ASSERT_NE(Showing<LegendShopUI>(), nullptr);
    Step(3);
    EXPECT_EQ(TextOf("Popup/Text_Abyss_Stone"), "传奇石：0");
    const auto names = Texts("Popup/Content/LegendCell/Text_Name");
    ASSERT_EQ(names.size(), 9u);
    EXPECT_EQ(names[0], "天渊挑战券");
    EXPECT_EQ(names[6], "龙鳞指环") << "an equipment offer shows its own name";
    EXPECT_EQ(Texts("Popup/Content/LegendCell/Text_Count")[0], "x3");
    EXPECT_EQ(Texts("Popup/Content/LegendCell/Text_Count")[6], "");
    EXPECT_EQ(Seen("LegendCell/Focus").size(), 1u) << "the first offer is focused";

    Tap("Popup/btnBuy");
    EXPECT_TRUE(Toasted("传奇石不足哦~"));
    EXPECT_EQ(Tickets(), 0);

    record().Stone = 430;  // a ticket stack (30) and the ring (400) exactly
    Run(0.25f);
    Tap("Popup/btnBuy");
    EXPECT_EQ(Tickets(), 3);
    EXPECT_EQ(record().Stone, 400);
    EXPECT_EQ(TextOf("Popup/Text_Abyss_Stone"), "传奇石：400");
    TapNth("Popup/Content/LegendCell/Frame", 6);
    EXPECT_EQ(game::UIManager::Instance().viewDict.count(platform::TypeName<game::EquipRawTips>()), 0u)
        << "a tap beside the frame only focuses";
    const size_t bag = equip().BagEquips().size();
    Run(0.25f);
    Tap("Popup/btnBuy");
    EXPECT_EQ(equip().BagEquips().size(), bag + 1);
    EXPECT_EQ(record().Stone, 0);
    if (game::ScreenKinds::Find("ChestUI")) {  // the chest screen shows the bought ring
        ASSERT_TRUE(RunUntil([] { return game::UIManager::Instance().IsShowing("ChestUI"); }, 2));
        Step(5);
        TapBackdrop("ChestUI/Dimed");
        Step(5);
    }
    EXPECT_EQ(TextOf("Popup/Text_Abyss_Stone"), "传奇石：0");
    Run(0.25f);
    Tap("Popup/btnBuy");
    EXPECT_TRUE(Toasted("传奇石不足哦~"));
    EXPECT_EQ(equip().BagEquips().size(), bag + 1);

    for (int order = equip().AssignPropBagOrder(); order != -1; order = equip().AssignPropBagOrder())
        equip().LootProcess(equip().ConfigProp(1, game::Original::Bag, order, 1), false, -1);
    record().Stone = 30;
    TapNth("Popup/Content/LegendCell/Frame", 0);
    Run(0.25f);
    Tap("Popup/btnBuy");
    EXPECT_TRUE(Toasted("道具背包已满~")) << "also with a stack of the same prop";
    EXPECT_EQ(record().Stone, 30);
    EXPECT_EQ(Tickets(), 3);
}

}  // namespace
}  // namespace screentest
