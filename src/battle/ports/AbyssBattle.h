#pragma once
#include <memory>
#include <vector>

#include "battle/records/CombatGroup.h"
#include "config/tables/RowBase.h"
#include "config/enums/GameEnums.h"
#include "config/tables/StageRows.h"
#include "framework/core/Port.h"

namespace game {

class SkillVo;

// What an abyss battle asks of the abyss tower, through Port<AbyssBattle>: the rune pick that
// opens before the first wave of a floor, the shield bonus armed for a floor's first fight, the
// health carried from wave to wave, the wave and floor results and the passive runes. The battle
// calls it only in the abyss (combat mode Roguelike); progression's abyss controller implements it.
class AbyssBattle {
public:
    virtual ~AbyssBattle() = default;

    // The abyss tower while a battle of that mode is fought: none outside the abyss, or when no
    // tower is connected.
    static AbyssBattle* Of(CombatMode mode) {
        return mode == CombatMode::Roguelike ? Port<AbyssBattle>::Installed() : nullptr;
    }

    virtual bool CheckWillSelectRune() const = 0;
    virtual void UpdateWillSelectRune(bool value) = 0;
    virtual bool CheckWillStartupShieldAmplify() const = 0;
    virtual void UpdateStartupShieldAmplify(bool value) = 0;
    // Opens the rune pick with new offers; the fight waits for RefreshAndStartCombat.
    virtual void ShowAbyssShopUI() = 0;
    // The hero's battle skills in the abyss (those of the skill runes), and the passive runes
    // added to the player's hero of the prepared fight.
    virtual const std::vector<std::shared_ptr<SkillVo>>& GetCombatSkillVos() = 0;
    virtual void AddPassiveRunes() = 0;

    // The heroes' records of a new wave, already at full health, take what the last won wave of
    // the same floor left them.
    virtual void RestoreHealths(const CombatUnitVoList& heroList) = 0;
    virtual void SnapshootHealths(const CombatUnitVoList& heroList) = 0;

    // Results: whether another wave follows on the floor, a won wave counted, a cleared floor
    // recorded, and the floor row of the battle being fought.
    virtual bool CheckNextCount() const = 0;
    virtual void ActiveAbyssUnitCount(bool animation) = 0;
    virtual void UpdateAbyssRecord() = 0;
    virtual RowPtr<Abyss> GetChallengedAbyss() const = 0;
};

}  // namespace game
