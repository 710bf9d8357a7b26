/*
 * Builds buff rows from a few arguments and seats heroes and monsters in a battle, so that tests
 * can hand rows straight to the buff manager.
 */
#include "combat/buff/BuffFixture.h"

namespace game::test {

RowPtr<BuffAffect> AffectRow(int id, int type, int target, std::vector<int> buffTypes, std::vector<float> buffParams,
                             float interval, int impactFxId, platform::Vector3 fxOffset) {
    return std::make_shared<const BuffAffect>(id, type, target, 0, std::move(buffTypes), std::move(buffParams), interval,
                                              impactFxId, fxOffset, "");
}

RowPtr<Buff> BuffRow(int id, RowList<BuffAffect> affects, float duration, int countLimit) {
    return std::make_shared<const Buff>(id, 1, "buff" + std::to_string(id), 0, 0, 0, std::move(affects), duration,
                                        countLimit, "", "");
}

void BuffFixture::SetUp() {
    BattleFixture::SetUp();
    // The store belongs to the battle, so the base SetUp has to come first. The manager is a
    // shared instance and must be pointed at the new battle's store for each test.
    buffs().SetFxStore(battle->buffFx);
}

BuffFixture::Combatant& BuffFixture::Hero(int seat, const CombatStats& stats) {
    return battle->AddHero(HeroLevelRow(1, 1, stats), seat);
}

BuffFixture::Combatant& BuffFixture::Monster(int seat, const CombatStats& stats) {
    return battle->AddMonster(MonsterRow(100, 1), MonsterLevelRow(1, 1, stats), seat);
}

// Each call builds a row with id 1 and leaves the duration at its default of 0.
void BuffFixture::Apply(Combatant& caster, int type, int target, AttrType code, float param) {
    buffs().AddBuff(BuffRow(1, {AffectRow(1, type, target, {ToInt(code)}, {param})}), caster.unit);
}

}  // namespace game::test
