#pragma once
#include <array>
#include <memory>
#include <vector>

#include "config/enums/GameEnums.h"
#include "framework/core/Injector.h"
#include "platform/async/Task.h"
#include "progression/equip/EquipVo.h"
#include "progression/shop/ShopCellVo.h"

namespace game {

class ShopScreen;

// The shop: gold and gem chests whose colour is rolled with fixed rates and per-colour miss
// counters, and three free chests of colours 2, 3 and 4 that refill after a cool-down on the game
// clock. A purchase pays, takes the piece into the bag and commits the store once; a free chest is
// refilled the moment it is bought. The free chests are saved in the game file.
class ShopController : public IInjectable {
public:
    static constexpr int SpecialChestCount = 3;
    static constexpr int IncreaseCountLimit = 5;
    static constexpr int BuyTenCount = 10;

    std::vector<std::shared_ptr<ShopCellVo>> _specialChests;
    std::shared_ptr<ShopScreen> _shopUI;
    bool hasLoaded = false;
    std::array<int, SpecialChestCount> specialChestCdTimers{7200, 14400, 28800};
    std::array<float, 5> goldRates{};
    std::array<float, 5> gemRates{};
    float goldIncreaseRate = 0.01f;
    float gemIncreaseRate = 0.01f;
    // Miss counters by colour; only colours 2 to 4 count. Not saved.
    std::array<int, 5> goldIncreaseCounts{};
    std::array<int, 5> gemIncreaseCounts{};

    // Loads once, brings the free chests up to date and shows the shop screen.
    platform::Task<std::shared_ptr<ShopScreen>> ShowShopUI();
    // Closes the shop screen and saves the free chests.
    void HideShopUI();
    void Load();
    void InitRates();
    // Works out every free chest's timer from its ready date and the game clock.
    void AsyncSpecialChestCD();

    // Colour 0 to 4 of a new gold chest; 1 to 4 of a new gem chest.
    int RefreshGoldChestColor();
    int RefreshGemChestColor();
    // A new gold or gem cell: a rolled colour, a random piece of it, priced by the player's phase.
    std::shared_ptr<ShopCellVo> MakeChest(ChestType type);

    // Refills free slot `index` with a new piece and starts its cool-down; saves.
    void RefreshSpecialChest(int index);
    // Every running cool-down 7200 seconds shorter, never below 0; saves.
    void SpeedUpSpecialChestCD();
    void RefreshCurrentChests();
    void UpdateStatsUI();
    // Writes the free chests to the game file once they are loaded.
    void Save();

    // Buys one cell: a free bag slot and the price (or a ready free chest) are needed, else the
    // toast says which is missing and nothing changes. Answers the piece bought.
    EquipVoPtr BuyChest(const std::shared_ptr<ShopCellVo>& cell);
    // Up to ten rolled cells of that currency, stopping at a full bag or a short wallet.
    EquipList BuyTenChests(ChestType type);

    // The free slot holding this cell, or -1.
    int SpecialSlotOf(const ShopCellVo& cell) const;

private:
    int RollColor(const std::array<float, 5>& rates, std::array<int, 5>& counts, float increaseRate,
                  int lowestColor);
    // Gives the cell a new piece of the slot's colour, stamped now, ready in `seconds`.
    void FillSpecialChest(ShopCellVo& cell, int slot, int seconds);
    // The whole seconds until the slot's chest opens, within 0 and its cool-down.
    void UpdateTimer(ShopCellVo& cell, int slot);
    void ShowSpecialChests();
    bool CanPay(const ShopCellVo& cell, bool quantity) const;
    EquipVoPtr PayAndLoot(const ShopCellVo& cell);
};

}  // namespace game
