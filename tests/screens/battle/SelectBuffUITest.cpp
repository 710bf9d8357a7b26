#include <gtest/gtest.h>

#include "battle/actor/ActorController.h"
#include "combat/attr/AttrKinds.h"
#include "combat/attr/CombatUnitVo.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/core/Port.h"
#include "platform/core/Log.h"
#include "progression/manager/PlayerManager.h"
#include "platform/ui/EventSystem.h"
#include "screens/battle/BattleScreenFixture.h"
#include "screens/battle/SelectBuffUI.h"
#include "screens/hall/ProgressionScreensPort.h"
#include "shell/ui/UIManager.h"

using game::SelectBuffUI;

namespace screentest {
namespace {

constexpr int kSharpEye = 3;  // critical rate and critical damage up

class SelectBuffUITest : public BattleScreenTest {
protected:
    std::shared_ptr<SelectBuffUI> Open(std::vector<game::SelectVo> offers) {
        game::UIManager::Instance().Show<SelectBuffUI>({std::move(offers)}).Forget();
        auto screen = Showing<SelectBuffUI>();
        Step(20);  // the slots and their icons, each icon loaded from its bundle in turn
        return screen;
    }
    // The slots share one path, so slot `index` is the index-th drawn one: its root (kind Image)
    // or its select button, tapped at the centre.
    void TapInSlot(size_t index, const std::string& suffix, const std::string& kind) {
        std::vector<platform::ScreenElement> drawn;
        for (auto& element : Seen(suffix))
            if (element.kind == kind) drawn.push_back(element);
        ASSERT_LT(index, drawn.size()) << suffix << " of slot " << index << " is not on screen";
        const platform::UiRect& rect = drawn[index].rect;
        platform::EventSystem::Current()->Tap({(rect.xMin + rect.xMax) / 2, (rect.yMin + rect.yMax) / 2});
        Step();
    }
    static bool Focused(const SelectBuffUI& screen, size_t index) {
        return screen.buffSlotCompsList.at(index)->Frame_Focus->gameObject()->ActiveInHierarchy();
    }
    // Every announced share of the hero's record, added up: a raising buff grows it.
    static float Stats(const game::CombatUnitVo& hero) {
        float sum = static_cast<float>(hero.Attack() + hero.Defense() + hero.MaxHealth());
#define GAME_ADD_STAT_(name) sum += hero.name();
        GAME_AVATAR_ANNOUNCED_FLOATS(GAME_ADD_STAT_)
#undef GAME_ADD_STAT_
        return sum;
    }
    static size_t SlotsShown(const SelectBuffUI& screen) {
        size_t shown = 0;
        for (auto& slot : screen.buffSlotCompsList) shown += slot->transform->ActiveSelf();
        return shown;
    }
};

}  // namespace

// Three offers fill three slots with their rows; a tap moves the focus; taking the second offer
// closes the screen, records it, and the next fight starts with that buff on the field.
TEST_F(SelectBuffUITest, TheTakenOfferReachesTheNextFight) {
    buffs->RandomSelectBuffs();
    // The second offer is a critical-hit buff, which shows in the hero's stats.
    int sharpEye = -1;
    for (size_t i = 0; i < buffs->shuffleBuffs.size() && sharpEye < 0; ++i)
        if (buffs->shuffleBuffs[i]->Id == kSharpEye) sharpEye = static_cast<int>(i);
    ASSERT_GE(sharpEye, 0);
    const int other = sharpEye == 0 ? 1 : 0;
    auto screen = Open({game::SelectVo{game::SelectType::Buff, other}, game::SelectVo{game::SelectType::Buff, sharpEye},
                        game::SelectVo{game::SelectType::Buff, other == 0 ? 2 : 0}});
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(SlotsShown(*screen), 3u);
    const auto second = buffs->GetSelectBuff(sharpEye);
    EXPECT_EQ(screen->buffSlotCompsList[1]->Text_Name->text, second->Name);
    EXPECT_EQ(screen->buffSlotCompsList[1]->Text_Level->text, std::to_string(second->Lv));
    EXPECT_EQ(screen->buffSlotCompsList[1]->Desc->text, second->Desc);

    TapInSlot(0, "Content/BuffSlot", "Image");
    EXPECT_TRUE(Focused(*screen, 0));
    TapInSlot(1, "Content/BuffSlot", "Image");
    EXPECT_FALSE(Focused(*screen, 0));
    EXPECT_TRUE(Focused(*screen, 1));

    TapInSlot(1, "BuffSlot/BtnSelect", "Button");
    EXPECT_FALSE(screen->isShowing());
    ASSERT_EQ(buffs->SelectedBuffs(), (std::vector<std::pair<int, int>>{{second->Id, second->Lv}}));

    const float before = Stats(*game::PlayerManager::Instance().GetPlayer());
    StartStageBattle(1);
    EXPECT_GT(Stats(*Stage()->leftCombatUnits.front()->Record()), before)
        << "buff " << second->Id << " raised the hero's stats at the start";
}

// A later fill with fewer offers reuses the first slots and hides the rest; an offer that is not
// a buff shows an empty slot whose button takes nothing.
TEST_F(SelectBuffUITest, SlotsAreReusedAndAnOfferOfAnotherKindTakesNothing) {
    buffs->RandomSelectBuffs();
    auto screen = Open(buffs->selectVos);
    ASSERT_NE(screen, nullptr);
    auto* firstSlot = screen->buffSlotCompsList.at(0)->transform;
    screen->CloseSelf();

    Open({buffs->selectVos[0], game::SelectVo{game::SelectType::Skill, 0}});
    EXPECT_EQ(screen->buffSlotCompsList.size(), 3u);
    EXPECT_EQ(SlotsShown(*screen), 2u);
    EXPECT_EQ(screen->buffSlotCompsList[0]->transform, firstSlot);
    EXPECT_EQ(screen->buffSlotCompsList[1]->Text_Name->text, "");
    TapInSlot(1, "BuffSlot/BtnSelect", "Button");
    EXPECT_FALSE(screen->isShowing());
    EXPECT_TRUE(buffs->SelectedBuffs().empty());

    Open(buffs->selectVos);
    TapInSlot(0, "BuffSlot/BtnSelect", "Button");
    EXPECT_EQ(buffs->SelectedBuffs().size(), 1u) << "a reused slot takes its offer once";
}

// The controller opens the popup through progression's screen port with fresh offers and keeps it;
// once every buff is picked at its highest level it logs and opens nothing.
TEST_F(SelectBuffUITest, TheControllerOpensThePopupOnlyWithOffers) {
    game::Port<game::ProgressionScreens>::Install(std::make_shared<game::ProgressionScreensPort>());  // the fixture takes it out
    buffs->ShowSelectBuffUI().Forget();
    auto screen = Showing<SelectBuffUI>();
    ASSERT_NE(screen, nullptr);
    Step(20);
    EXPECT_EQ(buffs->_selectBuffUI, screen);
    EXPECT_EQ(buffs->selectVos.size(), 3u);
    EXPECT_EQ(SlotsShown(*screen), 3u);
    TapInSlot(0, "BuffSlot/BtnSelect", "Button");
    ASSERT_FALSE(screen->isShowing());

    for (const auto& row : game::ConfigManager::Instance().tables->TbBuff().DataList())
        buffs->selectedStatsList.push_back({game::SelectType::Buff, row->Id, 99, 1});
    buffs->_selectBuffUI = nullptr;
    platform::LogCapture log;
    buffs->ShowSelectBuffUI().Forget();
    Step(20);
    EXPECT_TRUE(log.Contains("过滤得到的buff选择数量为0"));
    EXPECT_TRUE(buffs->selectVos.empty());
    EXPECT_FALSE(screen->isShowing());
    EXPECT_EQ(buffs->_selectBuffUI, nullptr);
}

}  // namespace screentest
