#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/records/CombatGroup.h"
#include "battle/records/CombatMonsterConfig.h"
#include "combat/ports/CombatController.h"
#include "platform/async/Task.h"
#include "platform/scene/LifeToken.h"
#include "platform/scene/Component.h"

namespace game {

class ActorController;
class CombatStage;
class MapController;
class SkillVo;

namespace battle {

// The battle's orchestrator and single point of contact: takes a request with the hero group and
// the monster waves, opens the combat screen, loads the bundles, has the stage build both sides
// and start the fight, brings in the waves one by one, opens the win and lose screens, asks before
// a retreat, revives, casts the skills the player taps, and serves the combat model the battle
// services it calls (the combat model's CombatController port). One per run.
class CombatController : public game::CombatController {
public:
    CombatGroup heroGroup;
    std::vector<CombatGroup> monsterGroups;
    size_t currentCombatTeamIndex = 0;
    int combatId = 0;
    MapController* mapController = nullptr;

    game::CombatStage* CombatStage() const;
    ActorController* Player();
    ActorController* GetPlayerCtrl() const;
    // A request is being built (from its start until the fight starts or the request fails).
    bool IsBuilding() const { return building_; }

    // The request: refused while another is being built. `powerCost` is what the caller took for
    // it, handed back when the request fails.
    platform::Task<void> RequestCombat(int combatId0, CombatGroup heroGroup0, std::vector<CombatGroup> monsterGroups0,
                                       int powerCost = 0);
    platform::Task<void> UpdateMonsterTeam();
    bool CheckCombatMonsterGroupAce() const;
    // The parsed line-up, loaded once per run; fails when the file is missing or malformed.
    platform::Task<const CombatMonsterConfig*> LoadCombatMonsterConfig();
    // A request or a wave that could not be built: the stage cleaned up, the overlay and the
    // combat screen hidden, the power handed back, the home screen shown and the reason toasted.
    void FailRequest(const std::string& reason, int powerCost);
    // A running battle that cannot go on: the same, and back to the main scene.
    void AbortBattle(const std::string& reason);

    // The fight of the prepared wave after the abyss rune pick: the rune skills and passives on
    // the hero, the skill buttons rebuilt, the fight started with its banner.
    void RefreshAndStartCombat();

    // Screens.
    void ShowCombatUI();
    void HideCombatUI();
    void ShowCombatWinUI(int lootId, int exp);
    void ShowCombatLoseUI();
    void RefreshSkillsCD(int roleId);
    // The combat screen's countdown to the next abyss wave, and its wave bar.
    void CallAbyssUnitNext2Prepare();
    void UpdateAbyssUnitCount(int unitCount, bool animation);

    // The retreat question; refused while a wave switch or a settlement is pending.
    void RequestBreakCombat();
    void Rebirth2Combat();
    void CleanupCombatStage(bool IsSnap2Battleground);
    // A random standing monster casts its first skill; nothing without a stage.
    void PlaySpecialBeamAttack();
    // Hold and continue the whole fight, and revive the heroes at full health; nothing without a stage.
    void PauseCombat();
    void ResumeCombat();
    void FullRecovery();
    // The end of a battle from the win or lose screen: clean-up and back to the main scene.
    void EndBattle();
    void ResetHeroMembersHealth();
    void ResponseCombat();

    // Skills.
    bool CastSkill(int roleId, const std::shared_ptr<SkillVo>& skillVo);
    bool CastSkill(ActorController* unit, const std::shared_ptr<SkillVo>& skillVo);

    // The combat model's services.
    const std::vector<AnimationActionController*>& GetLeftAliveCombatUnits() override;
    const std::vector<AnimationActionController*>& GetRightAliveCombatUnits() override;
    const std::vector<AvatarUnitBase*>& GetLeftAliveAvatarUnits() override;
    const std::vector<AvatarUnitBase*>& GetRightAliveAvatarUnits() override;
    bool IsCombating() const override;
    void GenerateSeedCore(AnimationActionController* caster, int seat) override;
    void TryReactionWithSeedCore(const std::shared_ptr<AttachmentData>& triggerData, int seat) override;

private:
    platform::Task<void> BuildAndStart(int powerCost);
    bool StillBuilding(const std::shared_ptr<bool>& alive, const platform::LifeToken& battle);
    const std::vector<AnimationActionController*>& Alive(std::vector<AnimationActionController*>& list, bool left);

    std::optional<CombatMonsterConfig> combatMonsterConfig_;
    mutable platform::Weak<game::CombatStage> stage_;  // the scene's stage, found again once it has gone
    std::vector<AnimationActionController*> leftAliveUnitCtrls_, rightAliveUnitCtrls_;
    std::vector<AvatarUnitBase*> noUnits_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool building_ = false;

public:
    ~CombatController() override { *alive_ = false; }
};

}  // namespace battle
}  // namespace game
