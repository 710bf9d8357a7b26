/*
 * Applies the player record's rules for balances, levelling, sweeps, the daily reset and offline
 * time. Wallet changes end in a setter that stores the value and then raises the event, with sums
 * saturated and wallet spends stopped at 0. Experience enters through AddExp and may cross several
 * levels in one call. The row with the next threshold is cached beside the level it was fetched
 * for, and has to be renewed when that level changes. Levelling needs a role on the record,
 * because experience and skill points live there.
 */
#include "progression/player/PlayerVo.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "config/ConfigManager.h"
#include "config/GameConfig.h"
#include "framework/core/Port.h"
#include "framework/time/NetworkTime.h"
#include "platform/core/Log.h"
#include "platform/core/ValueText.h"
#include "progression/player/LevelUpServices.h"
#include "progression/player/SaturatingAdd.h"
#include "progression/save/JsonFields.h"

namespace game {
namespace {
DateTime Now() {
    return NetworkTime::Instance().GetCurrentTime();
}

// The balance less the spend, never below 0.
template <typename T>
T Spent(T balance, int value) {
    // The cast to 64 bits comes before the negation, so even the smallest int can be negated. With
    // a balance of 30, a spend of 50 gives -20, which is raised to 0.
    return std::max<T>(SaturatingAdd(balance, -static_cast<int64_t>(value)), 0);
}

// Null while the tables are not loaded, which callers treat like a missing level row.
RowPtr<HeroLevel> HeroLevelRow(int id, int lv) {
    const auto& tables = ConfigManager::Instance().tables;
    return tables ? tables->TbHeroLevel().Get(id, lv) : nullptr;
}
}  // namespace

void PlayerVo::SetLv(int value) {
    _lv = value;
    FireOnWalletUpdated(WalletType::Lv);
}

void PlayerVo::SetGold(int64_t value) {
    _gold = value;
    FireOnWalletUpdated(WalletType::Gold);
}

void PlayerVo::SetGem(int value) {
    _gem = value;
    FireOnWalletUpdated(WalletType::Gem);
}

void PlayerVo::SetPower(int value) {
    _power = value;
    FireOnWalletUpdated(WalletType::Power);
}

void PlayerVo::SetPowerMax(int value) {
    _powerMax = value;
    FireOnWalletUpdated(WalletType::PowerMax);
}

void PlayerVo::SetStage(int value) {
    _stage = std::max(_stage, value);
}

void PlayerVo::FireOnWalletUpdated(WalletType type) {
    if (OnWalletUpdated.HasSubscribers()) OnWalletUpdated.Invoke(type);
}

void PlayerVo::AddGold(int value) {
    SetGold(SaturatingAdd(_gold, value));
}
void PlayerVo::MinusGold(int value) {
    SetGold(Spent(_gold, value));
}
void PlayerVo::AddGem(int value) {
    SetGem(SaturatingAdd(_gem, value));
}
void PlayerVo::MinusGem(int value) {
    SetGem(Spent(_gem, value));
}

void PlayerVo::AddPower(int value) {
    GAME_LOG("AddPower Power: " + platform::ToText(_power) + " addValue: " + platform::ToText(value));
    SetPower(SaturatingAdd(_power, value));
}

void PlayerVo::AddPowerCheckMax(int value) {
    // Power may already stand above the maximum, since AddPower has no such limit. Without this
    // return, 120 of 100 would be cut down to 100 by the min below; 95 plus 10 ends at 100.
    if (_power >= _powerMax) return;
    SetPower(std::min(SaturatingAdd(_power, value), _powerMax));
}

void PlayerVo::MinusPower(int value) {
    SetPower(Spent(_power, value));
}
void PlayerVo::AddPowerMax(int value) {
    SetPowerMax(SaturatingAdd(_powerMax, value));
}
void PlayerVo::MinusPowerMax(int value) {
    SetPowerMax(Spent(_powerMax, value));
}

RoleVo& PlayerVo::Role() const {
    // CurrentExp, ProcessLvUpgrade and LevelUp reach the role through here, so a record without
    // one throws instead of dereferencing null.
    if (!RoleVo) throw std::logic_error("PlayerVo: the record has no role");
    return *RoleVo;
}

int PlayerVo::CurrentExp() const {
    return Role().Exp;
}

int PlayerVo::CurrentExpMax() {
    if (!_nextHeroLevel) _nextHeroLevel = HeroLevelRow(Id, _lv + 1);
    return _nextHeroLevel ? _nextHeroLevel->Exp : std::numeric_limits<int>::max();
}

bool PlayerVo::CheckLvMax() const {
    return _lv >= GameConfig::LvMax;
}

void PlayerVo::AddExp(int value) {
    // One Exp event follows the whole gain, however many levels it crossed; ProcessLvUpgrade
    // called directly raises no Exp event.
    ProcessLvUpgrade(value);
    FireOnWalletUpdated(WalletType::Exp);
}

void PlayerVo::CacheNextLevel() {
    _currentLv = _lv;
    _nextHeroLevel = HeroLevelRow(Id, _lv + 1);
}

void PlayerVo::ProcessLvUpgrade(int addExp) {
    game::RoleVo& role = Role();
    // _currentLv is not saved, so a record loaded at level 12 arrives here with 0 and fetches the
    // row of level 13.
    if (_lv != _currentLv) CacheNextLevel();
    if (!_nextHeroLevel || CheckLvMax()) {
        // No further level can be reached, so experience piles up on the role, held at the int
        // limit.
        role.Exp = SaturatingAdd(role.Exp, addExp);
        GAME_LOG("满级了 ProcessLvUpgrade, _nextHeroLevel: " +
                 (_nextHeroLevel ? _nextHeroLevel->ToString() : std::string("null")) + " current lv: " +
                 platform::ToText(_lv) + " CheckLvMax(): " + platform::ToText(CheckLvMax()));
        return;
    }
    int64_t left = addExp;
    // Each pass gains at most one level. With 80 experience, 150 added and thresholds of 100 and
    // then 200, the first pass levels up with 130 left, and the second stores 130.
    for (;;) {
        const int64_t need = CurrentExpMax();
        if (role.Exp + left < need) {
            role.Exp = SaturatingAdd(role.Exp, left);
            return;
        }
        // Worked out before LevelUp, which sets role.Exp to 0.
        left = role.Exp + left - need;
        LevelUp();
        // Meeting the threshold exactly, such as 80 plus 20 of 100, stops here at the new level
        // with 0 experience.
        if (left <= 0) return;
        if (CheckLvMax() || !_nextHeroLevel) {
            role.Exp = SaturatingAdd(role.Exp, left);
            return;
        }
    }
}

void PlayerVo::LevelUp() {
    SetLv(_lv + 1);
    game::RoleVo& role = Role();
    role.Lv = _lv;
    role.SkillPoint = SaturatingAdd(role.SkillPoint, 1);
    role.Exp = 0;
    // Fetches the new level's threshold before the loop in ProcessLvUpgrade compares against it.
    CacheNextLevel();
    // Comes last, so the services find the level, skill point and experience already updated.
    if (LevelUpServices* services = Port<LevelUpServices>::Installed()) {
        services->UpdateCombatUnitVo();
        services->PerformTask(1);
    }
}

void PlayerVo::AddAbyssStone(int value) {
    if (!AbyssVo) AbyssVo = std::make_shared<game::AbyssVo>();
    AbyssVo->Stone = SaturatingAdd(AbyssVo->Stone, value);
}

bool PlayerVo::CheckAbyssStone(int cost) const {
    return AbyssVo && AbyssVo->Stone >= cost;
}

void PlayerVo::MinusAbyssStone(int value) {
    // A spend does not create the record, unlike AddAbyssStone; it is logged and dropped.
    if (!AbyssVo) {
        platform::LogError("MinusAbyssStone: the player has no abyss record");
        return;
    }
    AbyssVo->Stone = SaturatingAdd(AbyssVo->Stone, -static_cast<int64_t>(value));
}

bool PlayerVo::CheckCdkeyPicked(int id) const {
    return std::find(PickedCdkeyIds.begin(), PickedCdkeyIds.end(), id) != PickedCdkeyIds.end();
}

void PlayerVo::StartSweepStage(bool isHardMode, int stageId) {
    CurrentSweepStageHardMode = isHardMode;
    CurrentSweepStageId = stageId;
    SweepDate = Now();
}

void PlayerVo::StopSweepStage() {
    // The hard-mode flag keeps its last value, as IsStageSweeping looks only at the id and the
    // date.
    CurrentSweepStageId = 0;
    SweepDate.reset();
}

void PlayerVo::ClampStoredCounts() {
    ClampStoredCount(_gold, "gold");
    ClampStoredCount(_gem, "gems");
    ClampStoredCount(_power, "power");
    ClampStoredCount(_powerMax, "power maximum");
    ClampStoredCount(CurrentFreeStatsLootCount, "free loot count");
    ClampStoredCount(CurrentADStatsLootCount, "advert loot count");
    if (AbyssVo) ClampStoredCount(AbyssVo->Stone, "abyss stones");
    if (RoleVo) ClampStoredCount(RoleVo->SkillPoint, "skill points");
}

void PlayerVo::ResetEveryDay() {
    CurrentADStatsLootCount = 0;
    ResetDate = Now();
}

int PlayerVo::GetCurrentOfflineSeconds() const {
    int seconds = 0;
    if (OfflineDate) {
        const int64_t elapsed = (Now() - *OfflineDate) / DateTime::kMsPerSecond;
        // Clamped in 64 bits before narrowing: a clock behind the logout date gives 0, and a huge
        // gap gives the largest int.
        seconds = static_cast<int>(std::clamp<int64_t>(elapsed, 0, std::numeric_limits<int>::max()));
    }
    GAME_LOG("GetCurrentOfflineSeconds offlineSeconds: " + platform::ToText(seconds));
    return seconds;
}

}  // namespace game
