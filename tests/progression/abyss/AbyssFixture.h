#pragma once
#include <memory>
#include <string>

#include "battle/flow/CombatController.h"
#include "battle/flow/MapController.h"
#include "progression/abyss/AbyssController.h"
#include "progression/economy/EconomyFixture.h"
#include "progression/ports/AbyssScreens.h"
#include "progression/support/StubBattleHost.h"

namespace game::test {

// The abyss screens as the controller opens them, recording what they are given.
class RecordingAbyssScreens : public AbyssScreens {
public:
    struct Screen : AbyssShopScreen {
        int refreshes = 0, closes = 0;
        void RefreshRuneCells() override { ++refreshes; }
        void CloseSelf() override { ++closes; }
    };
    std::shared_ptr<Screen> shop = std::make_shared<Screen>();
    int shopShows = 0;
    RuneList offers;
    std::shared_ptr<AbyssVo> record;
    std::shared_ptr<RuneVo> detail;
    RowList<LegendShop> legendRows;

    platform::Task<std::shared_ptr<AbyssShopScreen>> ShowAbyssShopUI(RuneList shown,
                                                                     std::shared_ptr<AbyssVo> owner) override {
        ++shopShows;
        offers = std::move(shown);
        record = std::move(owner);
        co_return shop;
    }
    void ShowRuneDetailUI(const std::shared_ptr<RuneVo>& rune) override { detail = rune; }
    void ShowLegendShopUI(const RowList<LegendShop>& rows) override { legendRows = rows; }
};

// The abyss controller of a progression run on the shipped tables, over a map controller whose
// battles have no scene to be fought in (the requested combat id is what counts), with the abyss
// screens recorded and the player standing in the battle scene.
class AbyssFixture : public EconomyFixture {
protected:
    AbyssFixture();
    ~AbyssFixture() override;

    static RowPtr<Abyss> Floor(int id);
    static RowPtr<AbyssUnit> Wave(int floor, int count);
    AbyssVo& Record();
    void GiveTickets(int count);
    int Tickets();
    // What the stage screen's abyss tab does to enter the stored floor at wave 1.
    void EnterCurrentFloor();
    // Frames until a request's loading is over.
    static void Settle();
    void SaveAndRestart();

    std::shared_ptr<StubBattleHost> host = std::make_shared<StubBattleHost>();
    std::shared_ptr<RecordingAbyssScreens> abyssScreens = std::make_shared<RecordingAbyssScreens>();
    std::shared_ptr<battle::CombatController> combat = std::make_shared<battle::CombatController>();
    MapController map{combat};
    AbyssController abyss{map, *combat};
};

}  // namespace game::test
