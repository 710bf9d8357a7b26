#pragma once
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "combat/ports/CombatController.h"
#include "combat/unit/Unit.h"
#include "config/tables/TableTypes.h"
#include "support/CombatFixture.h"
#include "support/CombatRows.h"
#include "support/RecordingFx.h"
#include "support/SeedStage.h"

namespace platform {
class SceneObject;
}

namespace game {
class AvatarUnitBase;
class CombatUnitVo;
class Health;
}  // namespace game

namespace game::test {

class RecordingPassives;
class TestActor;

// The battle as the combat model's tests need it: two sides of combatants built from design rows
// the way the battle builds and sets them up, alive lists per side, the fight flag, seed requests
// planting real seeds at the seats, and recording effect stores and floating texts.
class BattleHarness : public CombatController {
public:
    struct Combatant {
        platform::SceneObject* object = nullptr;
        TestActor* actor = nullptr;
        Unit* unit = nullptr;
        game::Health* health = nullptr;
        std::shared_ptr<CombatUnitVo> record;
        std::shared_ptr<RecordingPassives> passives;
        int deaths = 0;
        int tookDamageEvents = 0;
    };

    // Builds the harness with the shipped element configuration and installs it as the battle
    // controller, the buff and skill effect stores and the floating texts.
    static std::shared_ptr<BattleHarness> Install();
    static void Uninstall();

    // A hero (left side) from its level row, as the hero builder sets the base block.
    Combatant& AddHero(const RowPtr<HeroLevel>& row, int seat,
                       ElementalType element = ElementalType::Physical, float growFactor = 1);
    // A hero (left side) on a ready record, as the battle sets up the player's own team member.
    Combatant& AddHero(std::shared_ptr<CombatUnitVo> record) { return Spawn(std::move(record), true); }
    // A monster (right side) from its rows, as the battle's wave set-up does (bonus factor 1).
    Combatant& AddMonster(const RowPtr<Monster>& monster, const RowPtr<MonsterLevel>& level, int seat);
    // The records the two builders make: a hero's from its level row, a monster's from its rows.
    static std::shared_ptr<CombatUnitVo> HeroRecord(const RowPtr<HeroLevel>& row, int seat,
                                                    ElementalType element = ElementalType::Physical,
                                                    float growFactor = 1);
    static std::shared_ptr<CombatUnitVo> MonsterRecord(const RowPtr<Monster>& monster,
                                                       const RowPtr<MonsterLevel>& level, int seat);
    // Points the attacker's target assigner at one target.
    static void Target(Combatant& attacker, Combatant& target);
    // Empties the harness's own records (floating texts, effect calls, passive calls, seed requests
    // and the offered gauges, which a battle hands on and lets go), each keeping room for a frame's
    // worth, so that a long fight's records neither grow nor keep gauges alive.
    void DropRecords();

    const std::vector<AnimationActionController*>& GetLeftAliveCombatUnits() override;
    const std::vector<AnimationActionController*>& GetRightAliveCombatUnits() override;
    const std::vector<AvatarUnitBase*>& GetLeftAliveAvatarUnits() override;
    const std::vector<AvatarUnitBase*>& GetRightAliveAvatarUnits() override;
    bool IsCombating() const override { return combating; }
    // Whether anyone of the side still has hit points.
    bool AnyAlive(bool heroSide) const { return FirstAlive(heroSide) != nullptr; }
    // The side's first unit with hit points, as its alive list would start; null when none has.
    Unit* FirstAlive(bool heroSide) const;
    void GenerateSeedCore(AnimationActionController* caster, int seat) override;
    void TryReactionWithSeedCore(const AttachmentDataPtr& triggerData, int seat) override;

    bool combating = true;
    std::vector<std::pair<AnimationActionController*, int>> seedRequests;
    std::vector<std::pair<AttachmentDataPtr, int>> seedOffers;
    SeedStage seeds;
    std::shared_ptr<RecordingFxStore> buffFx = std::make_shared<RecordingFxStore>();
    std::shared_ptr<RecordingFxStore> skillFx = std::make_shared<RecordingFxStore>();
    std::shared_ptr<RecordingFloatTips> tips = std::make_shared<RecordingFloatTips>();
    std::deque<Combatant> left;
    std::deque<Combatant> right;

private:
    Combatant& Spawn(std::shared_ptr<CombatUnitVo> record, bool heroSide);
    // Where the combatant at that seat of a side stands; the origin for an empty seat.
    platform::Vector3 SeatPosition(bool heroSide, int seat) const;
    static void Listen(Combatant& combatant);
    template <typename Out, typename Pick>
    static const std::vector<Out>& Refill(std::vector<Out>& list, const std::deque<Combatant>& side,
                                          Pick pick);

    std::vector<AnimationActionController*> leftActors_, rightActors_;
    std::vector<AvatarUnitBase*> leftUnits_, rightUnits_;
};

// A combat fixture with an installed battle harness.
class BattleFixture : public CombatFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<BattleHarness> battle;
};

}  // namespace game::test
