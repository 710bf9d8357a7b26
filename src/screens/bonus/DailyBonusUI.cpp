/*
 * Runs the seven-day sign-in board from binding its cells to claiming a day's loot. Init fills the
 * per-day arrays that all later code indexes, so it has to run before SetData. SetData goes
 * through Config, which reads the last taken day from the player, fills the cells, hooks up the
 * clicks and places the focus. A click on the focused day opens the loot alert, and the alert's
 * callback records the pick and moves the focus on. The focus day and the picked flag, shared by
 * these steps, decide whether a click may claim.
 */
#include "screens/bonus/DailyBonusUI.h"

#include <string>

#include "config/Consts.h"
#include "framework/events/Messenger.h"
#include "framework/utils/ActiveUtils.h"
#include "framework/utils/UIUtils.h"
#include "platform/core/Log.h"
#include "progression/bonus/BonusController.h"
#include "progression/manager/PlayerManager.h"
#include "screens/common/HallWallet.h"
#include "screens/rewards/LootAlert.h"
#include "shell/analytics/AnalyticsAgent.h"
#include "shell/audio/AudioManager.h"
#include "shell/ui/BindingCatalog.h"

namespace game {
namespace {
using DailyTable = BindingTable<DailyBonusUIComps>;

GAME_CATALOG_TEMPLATE(DailyBonusUI::componentUI.path(), &DailyBonusUIComps::Missing);

void SetShown(platform::Component* element, bool visible) {
    ActiveUtils::SetActive(element ? element->gameObject() : nullptr, visible);
}
}  // namespace

// The second argument is a path prefix joined by literal concatenation, so (2,
// "Popup/Group_Reward/") binds Item2 at "Popup/Group_Reward/Day2/Item2". It is a parameter because
// Day6 sits directly under Popup.
#define GAME_DAILY_DAY_BINDINGS(i, at)                                                        \
    DailyTable::Bind("Day" #i, at "Day" #i, &DailyBonusUIComps::Day##i),                      \
        DailyTable::Bind("Item" #i, at "Day" #i "/Item" #i, &DailyBonusUIComps::Item##i),      \
        DailyTable::Bind("Text_Day" #i, at "Day" #i "/Text_Day" #i, &DailyBonusUIComps::Text_Day##i), \
        DailyTable::Bind("Clear" #i, at "Day" #i "/Clear" #i, &DailyBonusUIComps::Clear##i)

const DailyTable& DailyBonusUIComps::Table() {
    static const DailyTable table{
        DailyTable::Bind("Button_Close", "Popup/Button_Close", &DailyBonusUIComps::Button_Close),
        GAME_DAILY_DAY_BINDINGS(0, "Popup/Group_Reward/"),
        GAME_DAILY_DAY_BINDINGS(1, "Popup/Group_Reward/"),
        GAME_DAILY_DAY_BINDINGS(2, "Popup/Group_Reward/"),
        GAME_DAILY_DAY_BINDINGS(3, "Popup/Group_Reward/"),
        GAME_DAILY_DAY_BINDINGS(4, "Popup/Group_Reward/"),
        GAME_DAILY_DAY_BINDINGS(5, "Popup/Group_Reward/"),
        GAME_DAILY_DAY_BINDINGS(6, "Popup/"),
        DailyTable::Bind("Focus", "Popup/Group_Reward/Day1/Focus", &DailyBonusUIComps::Focus),
        DailyTable::Bind("Text_Message", "Popup/Group_Reward/Day1/Focus/MessageBox/Text_Message",
                         &DailyBonusUIComps::Text_Message),
    };
    return table;
}
#undef GAME_DAILY_DAY_BINDINGS

void DailyBonusUI::Init() {
    comps = std::make_unique<DailyBonusUIComps>();
    comps->Init(transform());
    useAnchorPresetsStretchAll = true;
    auto& c = *comps;
    dayButtons = {c.Day0, c.Day1, c.Day2, c.Day3, c.Day4, c.Day5, c.Day6};
    dayIcons = {c.Item0, c.Item1, c.Item2, c.Item3, c.Item4, c.Item5, c.Item6};
    dayNames = {c.Text_Day0, c.Text_Day1, c.Text_Day2, c.Text_Day3, c.Text_Day4, c.Text_Day5, c.Text_Day6};
    transClears = {c.Clear0, c.Clear1, c.Clear2, c.Clear3, c.Clear4, c.Clear5, c.Clear6};
    if (c.Button_Close) c.Button_Close->onClick.AddListener([this] { CloseSelf(); });
    SetUIFloat(Consts::UI_ZAxis4BlockModel);
}

void DailyBonusUI::SetData(const Args& args) {
    Config(args.loots);
}

void DailyBonusUI::Config(const RowList<Loot>& lootList) {
    // Config adds a listener per shown day, so the old ones go first; otherwise a second SetData
    // would make one click run OnDayClick twice.
    for (auto* button : dayButtons)
        if (button) button->onClick.RemoveAllListeners();
    dailyBonusWhichDay = PlayerManager::Instance().PlayerVo->DailyBonusWhichDay;
    // The index names the last day taken, so the focus is one further: 2 gives 3, -1 gives 0, and
    // 6 wraps round to 0.
    focusDay = (dailyBonusWhichDay + 1) % Days;
    todayHasPick = !BonusController::CheckDailyBonusPickable();
    // Capped at seven so that a longer list cannot index past the arrays; only a shorter one is
    // logged.
    shownDays_ = std::min<int>(static_cast<int>(lootList.size()), Days);
    if (shownDays_ < Days)
        GAME_LOG_ERROR("DailyBonusUI: " + std::to_string(lootList.size()) + " day loots for a board of 7");
    for (int i = 0; i < Days; ++i) {
        // The bound is tested before the row is read, and a null row hides its cell just like a
        // missing one.
        const bool shown = i < shownDays_ && lootList[i];
        SetShown(dayButtons[i], shown);
        if (!shown) continue;
        const RowPtr<Loot> loot = lootList[i];
        UIUtils::FillSpriteAsync(dayIcons[i], loot->Icon, true);
        if (dayNames[i]) dayNames[i]->text = loot->Name;
        SetShown(transClears[i], dailyBonusWhichDay >= i);
        if (platform::Button* button = dayButtons[i])
            button->onClick.AddListener([this, i, loot] { OnDayClick(i, loot); });
    }
    MoveFocus(focusDay);
}

void DailyBonusUI::MoveFocus(int day) {
    platform::Image* cell = day < shownDays_ ? dayIcons[day] : nullptr;
    SetShown(comps->Focus, cell != nullptr);
    if (!cell || !comps->Focus) return;
    platform::SceneObject* focus = comps->Focus->gameObject();
    // Position and scale are relative to the parent, so they are reset after the marker has moved
    // under the new cell.
    focus->SetParent(cell->gameObject()->Parent());
    focus->localPosition = {0, 0, 0};
    focus->localScale = {1, 1, 1};
    if (comps->Text_Message) comps->Text_Message->text = todayHasPick ? "明天奖励" : "点击领取";
}

void DailyBonusUI::OnDayClick(int day, const RowPtr<Loot>& loot) {
    UIUtils::ButtonDelayTakeEffect(dayButtons[day]);
    AudioManager::Instance().PlayAudio("Click");
    // Clicks on other days, or after today's pick, end here with just the sound and the button
    // delay.
    if (day != focusDay || todayHasPick) return;
    LootAlert::StatsUI() = HallWallet::Bar();
    // The callback holds a shared pointer, so the screen object still exists when the alert
    // reports back.
    auto self = std::static_pointer_cast<DailyBonusUI>(shared_from_this());
    LootAlert::Show(loot, [self, day] { self->OnPicked(day); }, nullptr, "", LootAlertStyle::Normal);
}

void DailyBonusUI::OnPicked(int day) {
    // Must come before focusDay is recomputed, or the mark would land on the next day's cell.
    SetShown(transClears[focusDay], true);
    PlayerManager::Instance().PickDailyBonusToday();
    AnalyticsAgent::Event("PickDaliyReward", std::to_string(day));
    todayHasPick = true;
    // Read again after the pick so that the focus follows the index the player data now holds.
    dailyBonusWhichDay = PlayerManager::Instance().PlayerVo->DailyBonusWhichDay;
    focusDay = (dailyBonusWhichDay + 1) % Days;
    MoveFocus(focusDay);
}

void DailyBonusUI::OnHide() { Messenger::Broadcast(Consts::OnShowModelNotify); }

}  // namespace game
