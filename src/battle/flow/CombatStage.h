#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/Scheduler.h"
#include "battle/command/CombatBoost.h"
#include "battle/records/CombatGroup.h"
#include "battle/flow/SeedField.h"
#include "framework/core/OwnedTimers.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/LifeToken.h"

namespace platform {
class SceneObject;
}

namespace game {

class AbyssBattle;
class ActorController;
class AvatarUnitBase;
class Unit;
namespace battle {
class CombatController;
}

// Where a battle stands. Only one transition is pending at a time: a wave switch or a settlement.
enum class BattlePhase { Idle, Running, SwitchingWave, Settling, Settled };

// The battle scene's stage: the seats of both sides (children "LeftSeats" and "RightSeats" of its
// object, one child per seat), the combatants' records, actors and units, the targeting, the alive
// queries, and the fight itself: start, attack ticks, automatic skills, the outcome test every
// 0.5 s, wave switches, settlement, pause and resume, revival and the clean-up. Left is the hero
// side, right the monster side.
class CombatStage : public platform::Component {
public:
    static constexpr float AutoCastInterval = 0.1f;
    static constexpr float CheckResultInterval = 0.5f;
    static constexpr float WaveSwitchDelay = 1.0f;
    static constexpr float SettleDelay = 1.0f;
    static constexpr float RebirthDelay = 0.1f;
    static constexpr int WinStars = 3;

    std::vector<platform::SceneObject*> leftCombatUnitSeats;
    std::vector<platform::SceneObject*> rightCombatUnitSeats;
    CombatUnitVoList leftCombatUnitVos;
    CombatUnitVoList rightCombatUnitVos;
    std::vector<ActorController*> leftCombatUnits;
    std::vector<ActorController*> rightCombatUnits;
    std::vector<Unit*> leftAvatarUnits;
    std::vector<Unit*> rightAvatarUnits;
    bool IsCombatReadying = true;
    bool IsCombating = false;
    int combatId = 0;
    int autoCastTimer = 0;
    int checkCombatResultTimer = 0;
    battle::CombatController* _combatController = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The scene's one stage, or nullptr.
    static CombatStage* Find();

    BattlePhase Phase() const { return phase_; }
    // The current battle: cancelled by the next clean-up and dead with the stage. A continuation of
    // the battle checks it after every await.
    platform::LifeToken BattleToken() const { return battleToken_; }
    void SetCombating(bool value);
    CombatBoost& Boost() { return _combatBoost; }
    SeedField& Seeds() { return seeds_; }

    // Building the sides.
    void InitCombat(int combatId0);
    platform::Task<void> ConfigCombat(CombatUnitVoList heroList, CombatUnitVoList monsterList);
    platform::Task<void> ConfigCombat_Hero(CombatUnitVoList heroList);
    platform::Task<void> ConfigCombat_Monster(CombatUnitVoList monsterList);
    const std::vector<AvatarUnitBase*>& GetLeftAliveUnits();
    const std::vector<AvatarUnitBase*>& GetRightAliveUnits();
    void SwitchCombatTarget(ActorController* actor);
    bool CheckCombatTargetValide(ActorController* actor) const;
    void AssignHeroCombatTarget();
    // The seat object of a side, or nullptr outside the list.
    platform::SceneObject* Seat(bool leftSide, int seat) const;

    // Running the fight.
    void StartCombat();
    void PauseCombat();
    void ResumeCombat();
    void StopCombat();
    // The outcome test; true when the battle is decided or not running.
    bool CheckCombatResult();
    void Rebirth2Combat();
    void FullRecovery();
    void CleanupCombat(bool isMonster, bool removeBuff);
    void CleanupHeroSkillFxs();
    // Ends the battle: the fight stopped, both sides and every seed cleared, every pending wave
    // switch or settlement cancelled, the command stack emptied.
    void CleanupCombatStage(bool IsSnap2Battleground);
    void PlaySpecialBeamAttack();
    // The retreat question is open: a wave switch or a settlement that comes due waits for the
    // answer, and a wave switch under way does not resume the fight. Closing it without leaving
    // runs what waited, or resumes the fight when nothing else holds it.
    void OpenQuestion();
    void CloseQuestion();
    bool IsQuestionOpen() const { return questionOpen_; }
    // Whether a wave switch or a settlement is pending.
    bool IsTransitionPending() const {
        return phase_ == BattlePhase::SwitchingWave || phase_ == BattlePhase::Settling;
    }

private:
    platform::Task<void> ConfigCombatUnits(bool leftSide);
    platform::Task<void> SwitchWave();
    void StartCombatActionSchedule(const std::vector<ActorController*>& actors);
    void OnCombatActionSchedule(ActorController* actor);
    void AutoCastTick();
    void Settle(bool won);
    void PopLoseUI();
    void SettleWin();
    void SettleAbyssWin(AbyssBattle& abyss);
    void ForEachAlive(void (*action)(ActorController&));
    std::shared_ptr<CombatUnitVo> MonsterRecord(const CombatUnitVo& member, float factor) const;

    CombatBoost _combatBoost;
    Scheduler _starScheduler;
    std::vector<AvatarUnitBase*> _leftAliveUnits, _rightAliveUnits;
    SeedField seeds_;
    OwnedTimers timers_;      // the fight's repeating ticks and combat delays
    OwnedTimers transition_;  // the pending wave switch, settlement or revival
    platform::LifeToken battleToken_;  // cancelled at every clean-up: continuations of the old battle stop
    BattlePhase phase_ = BattlePhase::Idle;
    bool started_ = false;
    bool questionOpen_ = false;
    std::optional<bool> deferredVerdict_;
    bool deferredSwitch_ = false;
};

}  // namespace game
