/*
 * Answers whether a screen is open by comparing the player's current level with a fixed table of
 * opening levels, and picks or opens a screen on request. The lookups go through Find by screen
 * name, and a name without an entry counts as open. The only state changed here is an entry's
 * announced flag, which SetStartup sets so that GetLvStartup passes over the entry from then on.
 * The three after-defeat checks read the level and the worn equipment afresh at each call.
 */
#include "progression/unlock/StartupManager.h"

#include <algorithm>

#include "framework/core/Port.h"
#include "progression/manager/PlayerManager.h"
#include "progression/ports/HallNavigation.h"
#include "progression/toasts/Toasts.h"

namespace game {
namespace {
constexpr int kAllSlots = 8;

int PlayerLevel() { return PlayerManager::Instance().PlayerVo->Lv(); }

// Empty slots are null entries and are not counted. Without a role the count is 0, so the player
// is treated as not fully equipped.
int WornCount() {
    const auto& role = PlayerManager::Instance().PlayerVo->RoleVo;
    if (!role) return 0;
    return static_cast<int>(std::count_if(role->DressEquips.begin(), role->DressEquips.end(),
                                          [](const auto& item) { return item != nullptr; }));
}
}  // namespace

StartupManager::StartupManager()
    : startupItemList{{"ForgeUI", "装备增强", 5}, {"BlessUI", "祈福", 8}, {"AbyssUI", "天之渊", 10}} {}

StartupItem* StartupManager::Find(const std::string& uiName) {
    auto found = std::find_if(startupItemList.begin(), startupItemList.end(),
                              [&](const StartupItem& item) { return item.uiName == uiName; });
    return found == startupItemList.end() ? nullptr : &*found;
}

const StartupItem* StartupManager::GetStartupItem(const std::string& uiName) const {
    return const_cast<StartupManager*>(this)->Find(uiName);
}

// `item`, when given, is written on both outcomes and becomes null for a screen without an entry.
// ForgeUI at level 4 gives false with its entry, at level 5 true.
bool StartupManager::CheckStartup(const std::string& uiName, const StartupItem** item) const {
    const StartupItem* entry = GetStartupItem(uiName);
    if (item) *item = entry;
    return !entry || PlayerLevel() >= entry->lv;
}

bool StartupManager::CheckStartupAndTips(const std::string& uiName) const {
    const StartupItem* entry = nullptr;
    if (CheckStartup(uiName, &entry)) return true;
    // `entry` can't be null here, since CheckStartup returns false only for a screen that has an
    // entry. With no toast installed the answer is still false, just without a message.
    if (auto* toasts = Port<Toasts>::Installed()) toasts->Show(std::to_string(entry->lv) + "级开启~");
    return false;
}

// The level must match exactly: 8 finds BlessUI until SetStartup marks it, 9 finds nothing and
// gives null. The pointer leads into startupItemList, so it holds only while that list isn't
// resized.
StartupItem* StartupManager::GetLvStartup(int lv) {
    for (StartupItem& item : startupItemList)
        if (item.lv == lv && !item.isStartup) return &item;
    return nullptr;
}

void StartupManager::SetStartup(const std::string& uiName) {
    if (StartupItem* item = Find(uiName)) item->isStartup = true;
}

// The three suggestions exclude each other: equipment up to level 7 and shop from level 8 need a
// free slot, forge from level 12 needs all eight filled. A fully equipped player up to level 11
// gets none.
bool StartupManager::CheckSkip2EquipWhenDeath() const {
    return skipTipsCount <= kSkipTipsLimit && PlayerLevel() <= 7 && WornCount() < kAllSlots;
}

bool StartupManager::CheckSkip2ShopWhenDeath() const {
    return skipTipsCount <= kSkipTipsLimit && PlayerLevel() > 7 && WornCount() < kAllSlots;
}

bool StartupManager::CheckSkip2ForgeWhenDeath() const {
    return skipTipsCount <= kSkipTipsLimit && PlayerLevel() > 11 && WornCount() == kAllSlots;
}

// Names outside this chain do nothing, as does a call while no hall is installed. The level isn't
// checked here, so a caller that wants the gate must ask CheckStartup first.
void StartupManager::Skip2GameModule(const std::string& uiName) const {
    HallNavigation* hall = Port<HallNavigation>::Installed();
    if (!hall) return;
    if (uiName == "EquipUI")
        hall->SwipeScreen(1, false);
    else if (uiName == "ShopUI")
        hall->SwipeScreen(3, false);
    else if (uiName == "ForgeUI")
        hall->SwipeScreen(4, false);
    else if (uiName == "BlessUI")
        hall->SwipeScreen(0, false);
    else if (uiName == "AbyssUI")
        hall->ShowStageUI(1);
}

}  // namespace game
