#pragma once
#include <memory>
#include <vector>

#include "combat/attr/AvatarBaseVo.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/buff/BuffManager.h"
#include "config/tables/TableTypes.h"
#include "support/BattleHarness.h"

namespace game::test {

// Buff rows in one line each, every field the engine does not read left neutral.
RowPtr<BuffAffect> AffectRow(int id, int type, int target, std::vector<int> buffTypes, std::vector<float> buffParams,
                             float interval = 0, int impactFxId = 0, platform::Vector3 fxOffset = {});
RowPtr<Buff> BuffRow(int id, RowList<BuffAffect> affects, float duration = 0, int countLimit = 0);

// A battle with the buff engine showing its effects in the harness's buff store; the engine is
// fresh for every test.
class BuffFixture : public BattleFixture {
protected:
    using Combatant = BattleHarness::Combatant;

    void SetUp() override;

    Combatant& Hero(int seat, const CombatStats& stats = {});
    Combatant& Monster(int seat, const CombatStats& stats = {});
    static AvatarBaseVo& Extra(Combatant& c) { return *c.record->ExtraAttrVo; }
    // A permanent one-effect buff applied by `caster`.
    void Apply(Combatant& caster, int type, int target, AttrType code, float param);
    // Frames of 0.1 s, the countdown step.
    void Steps(int count) { Frames(count, 0.1f); }

    BuffManager& buffs() { return BuffManager::Instance(); }
};

}  // namespace game::test
