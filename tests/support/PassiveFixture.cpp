/*
 * Builds passive design rows and a one-against-one battle to try them in. SetUp creates the hero,
 * its target and the passive manager, and tests then install their rows into the config manager,
 * from which TearDown removes them.
 */
#include "support/PassiveFixture.h"

#include <algorithm>

#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"

namespace game::test {

PassiveRows PassiveRowsOf(const std::string& className, const PassiveSetup& setup, float paramValue,
                          std::vector<int> contextTypes) {
    // The context types fill one of two list columns: the first for ReactionAmplify, the second
    // for other kinds. The unused column stays empty.
    const bool reaction = className == "ReactionAmplify";
    auto row = std::make_shared<const PassiveSkill>(
        setup.id, "passive" + std::to_string(setup.id), 0, setup.effectType, 2, 5, 1.0f, className,
        ToInt(setup.affectType), ToInt(setup.amplifyType), ToInt(setup.attr), setup.duration, setup.countMax,
        setup.timeSolo ? 1 : 0, 1, 0, reaction ? contextTypes : std::vector<int>{},
        reaction ? std::vector<int>{} : contextTypes, 9, 2, 1.5f, "", "desc" + std::to_string(setup.id));
    auto level = std::make_shared<const PassiveSkillLevel>(setup.id, setup.lv, setup.value, paramValue);
    return {row, level};
}

void PassiveFixture::SetUp() {
    BattleFixture::SetUp();
    hero = &battle->AddHero(HeroLevelRow(1, 1), 0);
    monster = &battle->AddMonster(MonsterRow(10, 10), MonsterLevelRow(10, 1), 0);
    BattleHarness::Target(*hero, *monster);
    // Needs the hero's actor, so it follows AddHero.
    hero->unit->PassiveSkillManager = std::make_shared<PassiveSkillManager>(hero->actor);
    player = TestPlayerServices::Install();
}

void PassiveFixture::TearDown() {
    TestPlayerServices::Uninstall();
    ConfigManager::Instance().SetTables(nullptr);
    BattleFixture::TearDown();
}

void PassiveFixture::InstallPassiveTables(const std::vector<PassiveRows>& rows) {
    RowList<PassiveSkill> skills;
    RowList<PassiveSkillLevel> levels;
    for (const PassiveRows& r : rows) {
        // Several levels of one passive share a skill row: id 1 at levels 1 and 2 gives one skill
        // row and two level rows.
        if (!std::any_of(skills.begin(), skills.end(), [&](const auto& s) { return s->Id == r.row->Id; }))
            skills.push_back(r.row);
        levels.push_back(r.level);
    }
    auto tables = std::make_shared<Tables>();
    tables->Set(TbPassiveSkill(std::move(skills))).Set(TbPassiveSkillLevel(std::move(levels)));
    ConfigManager::Instance().SetTables(tables);
}

}  // namespace game::test
