/*
 * Builds a repeatable fight on the shipped tables and tears it down again. The constructor
 * prepares the world, tables and random seed before the harness and driver exist; AddSides then
 * fills both sides through the driver. The data is held by reference and must outlive the fight.
 */
#include "support/ShippedFight.h"

#include "combat/Health.h"
#include "combat/attr/AvatarBaseVo.h"
#include "combat/attr/CombatUnitVo.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "platform/core/Random.h"
#include "platform/core/ServiceRegistry.h"
#include "platform/scene/MainLoop.h"

namespace game::test {
namespace {

// Exact in a float, so every hit still changes the value; far more than minutes of any side's damage.
constexpr int UnwinnableHitPoints = 10'000'000;

void MakeUnwinnable(BattleHarness::Combatant& combatant) {
    // The maximum goes first because the record's current health is read back from MaxHealth(),
    // and the health component is then started from both record values.
    combatant.record->AvatarBaseVo->MaxHealth = UnwinnableHitPoints;
    combatant.record->Health = combatant.record->MaxHealth();
    combatant.health->InitHealth(static_cast<float>(combatant.record->MaxHealth()),
                                 static_cast<float>(combatant.record->Health));
}

}  // namespace

ShippedFight::ShippedFight(const ShippedFightData& data, int seed) : data_(data) {
    ResetWorld();
    ConfigManager::Instance().SetTables(data.tables);
    platform::Random::InitState(seed);
    battle_ = BattleHarness::Install();
    driver_ = std::make_unique<FightDriver>(*battle_);
}

ShippedFight::~ShippedFight() {
    // The driver was built on the harness object, so it goes before the harness is released.
    driver_.reset();
    BattleHarness::Uninstall();
    battle_.reset();
    ResetWorld();
}

void ShippedFight::ResetWorld() {
    platform::MainLoop::ResetWorld();
    platform::ResetServices();
}

void ShippedFight::AddSides(int heroes, int monsters, bool unwinnable, Lineup lineup) {
    for (int seat = 0; seat < heroes; ++seat) driver_->AddHero(1, data_.FirstStageRequireLv(), seat);
    auto wave = data_.FirstStageFirstWave();
    if (lineup == Lineup::AllRows) {
        // The level is read before the clear, which destroys the first wave's members.
        const int level = wave.front().lv;
        wave.clear();
        for (const auto& row : data_.tables->TbMonster().DataList()) wave.push_back({row->Id, level, 0});
    }
    std::vector<ShippedFightData::WaveMember> line;
    for (int seat = 0; seat < monsters; ++seat) {
        // Seats beyond the line-up start it over: with three members, seats 0 to 4 take members 0,
        // 1, 2, 0, 1. The line-up must not be empty when monsters are asked for.
        auto member = wave[static_cast<size_t>(seat) % wave.size()];
        member.seat = seat;
        line.push_back(member);
    }
    driver_->AddWave(line);
    if (!unwinnable) return;
    for (auto* side : {&battle_->left, &battle_->right})
        for (auto& combatant : *side) MakeUnwinnable(combatant);
}

}  // namespace game::test
