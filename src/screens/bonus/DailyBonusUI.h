#pragma once
#include <array>
#include <memory>

#include "config/tables/RewardRows.h"
#include "config/tables/RowBase.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/BaseUI.h"
#include "shell/ui/ComponentUIAttribute.h"
#include "shell/ui/ElementBindings.h"

namespace game {

#define GAME_DAILY_DAY_FIELDS(i)                \
    platform::Button* Day##i = nullptr;         \
    platform::Image* Item##i = nullptr;         \
    platform::Text* Text_Day##i = nullptr;      \
    platform::RectTransform* Clear##i = nullptr;

class DailyBonusUIComps : public Comps<DailyBonusUIComps> {
public:
    platform::Button* Button_Close = nullptr;
    GAME_DAILY_DAY_FIELDS(0)
    GAME_DAILY_DAY_FIELDS(1)
    GAME_DAILY_DAY_FIELDS(2)
    GAME_DAILY_DAY_FIELDS(3)
    GAME_DAILY_DAY_FIELDS(4)
    GAME_DAILY_DAY_FIELDS(5)
    GAME_DAILY_DAY_FIELDS(6)
    platform::RectTransform* Focus = nullptr;
    platform::Text* Text_Message = nullptr;

    static const BindingTable<DailyBonusUIComps>& Table();
};
#undef GAME_DAILY_DAY_FIELDS

// The seven-day sign-in board: each day's loot, the days taken, and the focus on the next day,
// which claims today's loot through the loot alert once a day. A cycle with fewer than seven loots
// hides the days it lacks.
class DailyBonusUI : public BaseUI {
public:
    static constexpr int Days = 7;
    static inline const ComponentUIAttribute componentUI{"DailyBonusUI", "Bonus", false};

    void Init() override;
    // [list of the day loots]
    struct Args {
        RowList<Loot> loots;
    };
    void SetData(const Args& args);
    void OnHide() override;

    std::unique_ptr<DailyBonusUIComps> comps;
    std::array<platform::Button*, Days> dayButtons{};
    std::array<platform::Image*, Days> dayIcons{};
    std::array<platform::Text*, Days> dayNames{};
    std::array<platform::RectTransform*, Days> transClears{};
    int dailyBonusWhichDay = -1;
    int focusDay = 0;
    bool todayHasPick = false;

private:
    void Config(const RowList<Loot>& lootList);
    void OnDayClick(int day, const RowPtr<Loot>& loot);
    void OnPicked(int day);
    // Puts the focus marker on a day's cell with its text; hidden for a day without a cell.
    void MoveFocus(int day);
    int shownDays_ = 0;
};

template <>
inline const ComponentUIAttribute* kComponentUI<DailyBonusUI> = &DailyBonusUI::componentUI;

}  // namespace game
