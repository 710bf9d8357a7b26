#pragma once
#include <memory>
#include <vector>

#include "combat/buff/BuffFixture.h"
#include "combat/records/SkillVo.h"
#include "combat/skill/SkillManager.h"
#include "config/tables/TableTypes.h"
#include "support/TestActor.h"

namespace game::test {

// One skill as a test needs it: its row and the level rows at levels 1 and 2 share these numbers.
struct SkillShape {
    int id = 1;
    int elementalType = 1;  // water
    int attachType = 2;     // the Skill0 channel
    int attachIntensity = 1;
    int spellAnimateIndex = 0;
    int spellFxId = 11;
    float spellCostTime = 0.5f;
    int projectileFxId = 21;
    float projectileCostTime = 0.5f;
    int projectileType = 0;
    int projectileSlotType = 0;
    platform::Vector3 projectileSlotOffset;
    int impactFxId = 31;
    float powerRate = 1.5f;
    int impactCount = 1;
    float cd = 5;
    int cost = 0;
    std::vector<int> buffIds;
    std::vector<int> passiveIds;
};

// A battle whose combatants carry skill casters playing into the harness's skill store, over
// tables holding the test's skill, buff and passive rows.
class SkillFixture : public BuffFixture {
protected:
    void TearDown() override;

    void InstallTables(const std::vector<SkillShape>& skills, RowList<Buff> buffs = {},
                       RowList<PassiveSkill> passives = {}, RowList<PassiveSkillLevel> passiveLevels = {});
    static std::shared_ptr<SkillVo> Skill(int id, int lv = 1) { return std::make_shared<SkillVo>(id, lv); }
    static SkillManager& Caster(Combatant& c) { return *c.actor->skillManager; }
    // Frames of 0.25 s, which the phase pauses of 0.5 s divide exactly.
    void Quarters(int count) { Frames(count, 0.25f); }
    // The slots of the skill effects played with that effect id, in play order.
    std::vector<platform::SceneObject*> SlotsOf(int fxId) const;
};

}  // namespace game::test
