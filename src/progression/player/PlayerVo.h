#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "config/enums/GameEnums.h"
#include "config/tables/RowBase.h"
#include "config/tables/UnitRows.h"
#include "framework/time/DateTime.h"
#include "platform/core/Multicast.h"
#include "progression/player/RoleVo.h"
#include "progression/records/AbyssVo.h"
#include "progression/records/MineFieldVo.h"
#include "progression/records/StageVo.h"
#include "progression/records/TaskVo.h"

namespace game {

// The persisted player record: level, stage progress, the hero's role, the wallet, the abyss
// record, bonus, task, mine-field and gift-code state, and the game-clock dates from which daily
// resets, sweeps and offline time are measured. Every balance and counter addition saturates.
// An unset date-time is std::nullopt (stored as null).
class PlayerVo {
public:
    PlayerVo() = default;
    PlayerVo(const PlayerVo&) = delete;
    PlayerVo& operator=(const PlayerVo&) = delete;
    PlayerVo(PlayerVo&&) = default;
    PlayerVo& operator=(PlayerVo&&) = default;

    int Id = 0;
    std::shared_ptr<game::RoleVo> RoleVo;
    std::vector<std::shared_ptr<game::RoleVo>> Partners;
    std::shared_ptr<game::AbyssVo> AbyssVo;
    int DailyBonusWhichDay = -1;
    int DailyBonusQueryLv = 0;
    std::optional<DateTime> DailyBonusPickDate;
    std::vector<std::shared_ptr<TaskVo>> RecordTaskVos;
    std::optional<DateTime> LoginDate;  // not saved
    std::optional<DateTime> OfflineDate;
    int OfflineTotalSeconds = 0;
    std::vector<int> PickedCdkeyIds;
    std::vector<std::shared_ptr<MineFieldVo>> MineFieldVos;
    int CurrentFreeStatsLootCount = 0;
    int CurrentADStatsLootCount = 0;
    std::optional<DateTime> ResetDate;
    int CurrentAbyssId = 0;
    int CurrentSweepStageId = 0;
    bool CurrentSweepStageHardMode = false;
    std::optional<DateTime> SweepDate;
    bool wasBattleGuided = false;
    // Raised after each wallet, level or experience change.
    platform::Multicast<WalletType> OnWalletUpdated;

    // Setting a balance or the level stores it and raises the event with its type.
    int Lv() const { return _lv; }
    void SetLv(int value);
    int64_t Gold() const { return _gold; }
    void SetGold(int64_t value);
    int Gem() const { return _gem; }
    void SetGem(int value);
    int Power() const { return _power; }
    void SetPower(int value);
    int PowerMax() const { return _powerMax; }
    void SetPowerMax(int value);
    // Only a higher stage is kept; no event.
    int Stage() const { return _stage; }
    void SetStage(int value);
    std::vector<std::shared_ptr<StageVo>>& StageVos() { return _stageVos; }
    const std::vector<std::shared_ptr<StageVo>>& StageVos() const { return _stageVos; }

    void FireOnWalletUpdated(WalletType type);

    // Wallet: a spend never leaves a balance below 0; callers test the Check first.
    void AddGold(int value);
    void MinusGold(int value);
    bool CheckGoldEnough(int cost) const { return _gold >= cost; }
    void AddGem(int value);
    void MinusGem(int value);
    bool CheckGemEnough(int cost) const { return _gem >= cost; }
    void AddPower(int value);
    // Fills power up to the maximum; nothing (and no event) once it is reached.
    void AddPowerCheckMax(int value);
    void MinusPower(int value);
    bool CheckPowerEnough(int cost) const { return _power >= cost; }
    void AddPowerMax(int value);
    void MinusPowerMax(int value);

    // Level and experience (the role holds the experience).
    int CurrentExp() const;
    // The experience the next level needs; the largest int when the table has no next level.
    int CurrentExpMax();
    bool CheckLvMax() const;
    void AddExp(int value);
    void ProcessLvUpgrade(int addExp);

    void AddAbyssStone(int value);
    bool CheckAbyssStone(int cost) const;
    void MinusAbyssStone(int value);

    void AddCdkeyPicked(int id) { PickedCdkeyIds.push_back(id); }
    bool CheckCdkeyPicked(int id) const;

    void StartSweepStage(bool isHardMode, int stageId);
    void StopSweepStage();
    bool IsStageSweeping() const { return CurrentSweepStageId > 0 && SweepDate.has_value(); }

    // Balances and counts read below zero from a save are set to zero (logged).
    void ClampStoredCounts();

    void ResetEveryDay();
    // Whole seconds from the last logout to now; 0 before the first logout or when negative.
    int GetCurrentOfflineSeconds() const;

private:
    game::RoleVo& Role() const;
    // Caches the next hero-level row for the current level.
    void CacheNextLevel();
    void LevelUp();

    int _lv = 0;
    int _stage = 0;
    std::vector<std::shared_ptr<StageVo>> _stageVos;
    int64_t _gold = 0;
    int _gem = 0;
    int _power = 0;
    int _powerMax = 0;
    int _currentLv = 0;
    RowPtr<HeroLevel> _nextHeroLevel;

public:
    // Stored without the cached level row, the login date and the event.
    NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(
        PlayerVo, Id, _lv, _stage, _stageVos, RoleVo, Partners, AbyssVo, _gold, _gem, _power, _powerMax,
        DailyBonusWhichDay, DailyBonusQueryLv, DailyBonusPickDate, RecordTaskVos, OfflineDate,
        OfflineTotalSeconds, PickedCdkeyIds, MineFieldVos, CurrentFreeStatsLootCount, CurrentADStatsLootCount,
        ResetDate, CurrentAbyssId, CurrentSweepStageId, CurrentSweepStageHardMode, SweepDate, wasBattleGuided)
};

}  // namespace game
