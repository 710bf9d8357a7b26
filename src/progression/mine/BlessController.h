#pragma once
#include <memory>
#include <vector>

#include "framework/core/Injector.h"
#include "platform/async/Task.h"
#include "progression/records/MineFieldVo.h"

namespace game {

class BlessScreen;

// The four mine fields: each yields its prop over a cycle on the game clock, also while the game
// is closed; blessings add yield or time and count towards the field's level (1 to 5); the
// triple blessing shortens the cycle to 4 hours. Every change that costs or gains something is
// committed to the store with the wallet and the bag.
class BlessController : public IInjectable {
public:
    static constexpr int BlessSpeedUpSeconds = 600;

    std::shared_ptr<BlessScreen> _blessUI;

    platform::Task<std::shared_ptr<BlessScreen>> ShowBlessUI();
    // Closes the mine screen and saves the player record.
    void HideBlessUI();
    // The player record's fields, made on first use, brought up to date with the game clock.
    std::vector<std::shared_ptr<MineFieldVo>>& GetMineFieldVos();

    void StartMining(MineFieldVo& field);
    void CompleteMining(MineFieldVo& field);
    void UnlockMineField(MineFieldVo& field);
    // `multiple` 1 is a paid blessing, 3 the free one after a video.
    void BlessMine(MineFieldVo& field, int multiple);
    void TryBlessBonus(MineFieldVo& field);
    void UpgradeMineField(MineFieldVo& field);
    void TryUpgradeMineField(MineFieldVo& field);
    bool StartupVip(MineFieldVo& field);
    bool CheckCompleteMining(const MineFieldVo& field) const { return field.yieldNormalizeTime() >= 1.0f; }
    // Takes the pickable yield into the bag and marks it picked; false when there is none or
    // the bag has no room for the prop.
    bool PickMine(MineFieldVo& field);

private:
    void MakeMineFields();
    void BringUpToDate(MineFieldVo& field);
    void SpeedUp(MineFieldVo& field, int multiple);
};

}  // namespace game
