/*
 * Turns the short skill descriptions of a test into full configuration rows and installs them in
 * the process-wide ConfigManager, where the combat code looks them up. Tables go in before the
 * first cast and come out again in TearDown, and the effects a cast played are read back from the
 * battle's skill store.
 */
#include "combat/skill/SkillFixture.h"

#include "config/ConfigManager.h"

namespace game::test {
namespace {

// The arguments are positional and must keep the order of the row's constructor; the literal
// numbers are the same for every test skill.
RowPtr<Skill> SkillRowOf(const SkillShape& s) {
    return std::make_shared<const Skill>(
        s.id, "skill" + std::to_string(s.id), 10, 1, 1, 1, s.attachType, s.elementalType, s.attachIntensity,
        s.spellAnimateIndex, s.spellFxId, s.spellCostTime, s.projectileFxId, s.projectileCostTime,
        s.projectileType, s.projectileSlotType, s.projectileSlotOffset, s.impactFxId, "", "");
}

RowPtr<SkillLevel> SkillLevelRowOf(const SkillShape& s, int lv) {
    return std::make_shared<const SkillLevel>(s.id, lv, s.powerRate, s.impactCount, s.cd, s.cost, s.buffIds,
                                              s.passiveIds, "");
}

}  // namespace

// The manager outlives the test, so rows left in it would reach the next one.
void SkillFixture::TearDown() {
    ConfigManager::Instance().SetTables(nullptr);
    BuffFixture::TearDown();
}

// Each call replaces the whole set of tables, so a test passes all its rows at once.
void SkillFixture::InstallTables(const std::vector<SkillShape>& skills, RowList<Buff> buffs,
                                 RowList<PassiveSkill> passives, RowList<PassiveSkillLevel> passiveLevels) {
    // Qualified because the fixture's own Skill function hides the row type of that name.
    RowList<game::Skill> skillRows;
    RowList<SkillLevel> levelRows;
    for (const SkillShape& shape : skills) {
        skillRows.push_back(SkillRowOf(shape));
        // Any other level has no row, which a test can use to ask for a missing one.
        for (int lv : {1, 2}) levelRows.push_back(SkillLevelRowOf(shape, lv));
    }
    Tables tables;
    tables.Set(TbSkill(std::move(skillRows)));
    tables.Set(TbSkillLevel(std::move(levelRows)));
    tables.Set(TbBuff(std::move(buffs)));
    tables.Set(TbPassiveSkill(std::move(passives)));
    tables.Set(TbPassiveSkillLevel(std::move(passiveLevels)));
    ConfigManager::Instance().SetTables(std::make_shared<const Tables>(std::move(tables)));
}

std::vector<platform::SceneObject*> SkillFixture::SlotsOf(int fxId) const {
    std::vector<platform::SceneObject*> slots;
    for (const auto& instance : battle->skillFx->played)
        if (instance.fxId == fxId) slots.push_back(instance.slot);
    return slots;
}

}  // namespace game::test
