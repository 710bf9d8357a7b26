#pragma once
#include <memory>
#include <vector>

#include "config/tables/Tables.h"
#include "framework/time/DateTime.h"
#include "progression/ports/EconomyScreens.h"
#include "support/ProgressionFixture.h"

namespace game::test {

// The economy screens as progression opens them, recording what they are given.
class RecordingEconomyScreens : public EconomyScreens {
public:
    struct Screen : ForgeScreen, ShopScreen, BlessScreen, SkillScreen {
        int refreshes = 0;
        int closes = 0;
        size_t specialChestsShown = 0;
        void ForgeAddProcess(platform::SceneObject*, const EquipVoPtr&) override {}
        void ForgeRemoveProcess(platform::SceneObject*, const EquipVoPtr&, float) override {}
        void RefreshSpecialChest(const std::vector<std::shared_ptr<ShopCellVo>>& chests) override {
            specialChestsShown = chests.size();
        }
        void RefreshCurrentChests() override {}
        void UpdateStatsUI() override {}
        void RefreshUI() override { ++refreshes; }
        void RefreshSkillsLv() override { ++refreshes; }
        void Close() override { ++closes; }
    };

    std::shared_ptr<Screen> screen = std::make_shared<Screen>();
    EquipList forgeList;
    RowList<Loot> dailyLoots;
    int dailyShows = 0;
    RowPtr<Loot> offlineLoot;
    int offlineShows = 0, offlineSeconds = 0, offlineTotal = 0;
    size_t skillListSize = 0;

    platform::Task<std::shared_ptr<ForgeScreen>> ShowForgeUI(const EquipList& equips) override {
        forgeList = equips;
        co_return screen;
    }
    platform::Task<std::shared_ptr<ShopScreen>> ShowShopUI() override { co_return screen; }
    void ShowDailyBonusUI(const RowList<Loot>& loots) override {
        ++dailyShows;
        dailyLoots = loots;
    }
    void ShowOfflineBonusUI(const RowPtr<Loot>& loot, int seconds, int total) override {
        ++offlineShows;
        offlineLoot = loot;
        offlineSeconds = seconds;
        offlineTotal = total;
    }
    platform::Task<std::shared_ptr<BlessScreen>> ShowBlessUI(
        const std::vector<std::shared_ptr<MineFieldVo>>&) override {
        co_return screen;
    }
    platform::Task<std::shared_ptr<SkillScreen>> ShowSkillUI(
        const std::vector<std::shared_ptr<SkillVo>>& skills) override {
        skillListSize = skills.size();
        co_return screen;
    }
    void ShowSkillDetailUI(const std::shared_ptr<SkillVo>&) override {}
};

// A progression run on a pinned device clock (so the game clock moves only when a test moves it),
// in a zone 8 hours east of UTC, with the economy screens recorded and no scripted draws left over.
class EconomyFixture : public ProgressionFixture {
protected:
    static constexpr int64_t kZoneMs = 8 * 3600 * 1000;

    EconomyFixture();
    ~EconomyFixture() override;

    // Pins the game clock to a local clock face.
    static void SetClock(const DateTime& local);
    static void AdvanceSeconds(int64_t seconds);
    static DateTime Now();
    // The shipped design tables.
    static const Tables& tables();

    std::shared_ptr<RecordingEconomyScreens> screens = std::make_shared<RecordingEconomyScreens>();
};

}  // namespace game::test
