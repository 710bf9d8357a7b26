#pragma once
#include <string>
#include <vector>

#include "framework/core/Singleton.h"
#include "progression/unlock/StartupItem.h"

namespace game {

// Gates features by player level, tells at which level a locked one opens, names the feature
// that has just opened after a won battle, suggests a screen after a lost one and jumps to a
// feature's screen. A screen not in the table is always open.
class StartupManager : public Singleton<StartupManager> {
public:
    static constexpr int kSkipTipsLimit = 4;

    // True when the screen has no entry or the player's level has reached it; `item` is the entry.
    bool CheckStartup(const std::string& uiName, const StartupItem** item = nullptr) const;
    // As CheckStartup; a locked feature shows the toast of its opening level.
    bool CheckStartupAndTips(const std::string& uiName) const;
    const StartupItem* GetStartupItem(const std::string& uiName) const;
    // The first entry opening at exactly `lv` and not yet announced in this run.
    StartupItem* GetLvStartup(int lv);
    void SetStartup(const std::string& uiName);

    bool CheckSkip2EquipWhenDeath() const;
    bool CheckSkip2ShopWhenDeath() const;
    bool CheckSkip2ForgeWhenDeath() const;
    void Skip2GameModule(const std::string& uiName) const;

    std::vector<StartupItem> startupItemList;
    // Above the limit every after-defeat suggestion is held back; nothing raises it.
    int skipTipsCount = 0;

private:
    friend class Singleton<StartupManager>;
    StartupManager();
    StartupItem* Find(const std::string& uiName);
};

}  // namespace game
