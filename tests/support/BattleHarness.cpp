/*
 * Builds combat units from table rows without a battle scene, and serves as the combat controller
 * that the combat code asks for living units and seed cores. A row becomes a record, and Spawn
 * turns the record into an object with its components, links and listeners, kept in the left
 * (hero) or right (monster) deque. Install must come before any unit is added, because Spawn reads
 * the effect store from FxManager. Calls and effects are recorded along the way, and DropRecords
 * empties those lists between measurements.
 */
#include "support/BattleHarness.h"

#include <algorithm>

#include "app/GamePorts.h"
#include "combat/FxManager.h"
#include "combat/Health.h"
#include "combat/Rounding.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/attr/LevelStats.h"
#include "combat/element/AttachMonitor.h"
#include "combat/element/Enchanting.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/records/ShieldVo.h"
#include "combat/records/SkillVo.h"
#include "combat/skill/SkillManager.h"
#include "combat/unit/HeroUnit.h"
#include "combat/unit/MonsterUnit.h"
#include "platform/scene/SceneObject.h"
#include "support/RecordingPassives.h"
#include "support/TestActor.h"

namespace game::test {

namespace {

// At these values the maximum is four deltas for a hero and eight for a monster.
constexpr int HeroMaxAnger = 200;
constexpr int MonsterMaxAnger = 200;
constexpr int HeroAngerDelta = 50;
constexpr int MonsterAngerDelta = 25;

}  // namespace

// The ports and the returned pointer share the harness, so it lives until Uninstall has
// disconnected the ports and the caller has let go.
std::shared_ptr<BattleHarness> BattleHarness::Install() {
    auto* config = platform::SceneObject::Create("ElementalConfig")->AddComponent<ElementalConfig>();
    config->LoadSceneData();
    auto harness = std::make_shared<BattleHarness>();
    GamePorts{.combatController = harness, .combatFloatTips = harness->tips}.Connect();
    FxManager::Instance().FxConfig.buffFxStore = harness->buffFx;
    FxManager::Instance().FxConfig.skillFxStore = harness->skillFx;
    return harness;
}

// Resetting FxManager drops its hold on this harness's effect stores, so the next one starts with
// its own.
void BattleHarness::Uninstall() {
    GamePorts::Disconnect();
    FxManager::ResetInstance();
}

BattleHarness::Combatant& BattleHarness::AddHero(const RowPtr<HeroLevel>& row, int seat,
                                                 ElementalType element, float growFactor) {
    return Spawn(HeroRecord(row, seat, element, growFactor), true);
}

// Makes the record without spawning anything, so callers can also hand it to a battle that builds
// its own units.
std::shared_ptr<CombatUnitVo> BattleHarness::HeroRecord(const RowPtr<HeroLevel>& row, int seat,
                                                        ElementalType element, float growFactor) {
    auto record = std::make_shared<CombatUnitVo>();
    record->Id = row->Id;
    record->Level = row->Lv;
    record->Seat = seat;
    record->IsPlayer = true;
    record->ElementalType = element;
    record->AvatarBaseVo = std::make_shared<AvatarBaseVo>();
    AvatarBaseVo& base = *record->AvatarBaseVo;
    base.Id = row->Id;
    base.MaxHealth = row->Hp;
    base.SetAttack(row->Attack);
    base.SetDefense(row->Defense);
    CopyLevelStats(base, *row);
    base.MaxAnger = HeroMaxAnger;
    base.AngerDelta = HeroAngerDelta;
    base.GrowFactor = growFactor;
    // Set last because MaxHealth() is read from the finished record; the unit starts at full
    // health.
    record->Health = record->MaxHealth();
    return record;
}

BattleHarness::Combatant& BattleHarness::AddMonster(const RowPtr<Monster>& monster,
                                                    const RowPtr<MonsterLevel>& level, int seat) {
    return Spawn(MonsterRecord(monster, level, seat), false);
}

std::shared_ptr<CombatUnitVo> BattleHarness::MonsterRecord(const RowPtr<Monster>& monster,
                                                           const RowPtr<MonsterLevel>& level, int seat) {
    // With a factor of 1 the rounding returns the table value unchanged for whole numbers up to
    // 16777216, beyond which float cannot hold each integer.
    constexpr float bonusFactor = 1;
    auto record = std::make_shared<CombatUnitVo>();
    record->Id = monster->Id;
    record->Level = level->Lv;
    record->Seat = seat;
    record->Uri = monster->Model;
    record->IsMonster = true;
    record->ElementalType = static_cast<ElementalType>(monster->ElementalType);
    record->AvatarBaseVo = std::make_shared<AvatarBaseVo>();
    AvatarBaseVo& base = *record->AvatarBaseVo;
    base.Id = monster->Id;
    base.IsMonster = true;
    base.SetAttack(RoundHalfEvenToInt(static_cast<float>(level->Attack) * bonusFactor));
    base.SetDefense(RoundHalfEvenToInt(static_cast<float>(level->Defense) * bonusFactor));
    base.MaxHealth = RoundHalfEvenToInt(static_cast<float>(level->Hp) * bonusFactor);
    CopyLevelStats(base, *level);
    base.MaxAnger = MonsterMaxAnger;
    base.GrowFactor = monster->GrowFactor;
    base.AngerDelta = MonsterAngerDelta;
    for (const auto& pair : monster->SkillIds)
        record->SkillVos.push_back(std::make_shared<SkillVo>(pair->Type, pair->Value));
    record->SkillUseInterval = level->SkillUseInterval;
    // ShieldVo stays null for a monster without a valid shield, and Spawn tests that pointer. The
    // shield takes the monster's own element.
    if (level->ShieldValid > 0)
        record->ShieldVo =
            std::make_shared<ShieldVo>(monster->ShieldId, record->ElementalType, level->ShieldAttachUnit,
                                       static_cast<float>(level->Shield));
    record->Health = record->MaxHealth();
    return record;
}

BattleHarness::Combatant& BattleHarness::Spawn(std::shared_ptr<CombatUnitVo> record, bool heroSide) {
    // A deque keeps its elements in place when others are added at the end, so this reference, the
    // returned one and those captured in Listen stay valid as more units are spawned.
    Combatant& c = (heroSide ? left : right).emplace_back();
    c.object = platform::SceneObject::Create((heroSide ? "hero" : "monster") + std::to_string(record->Seat));
    c.health = c.object->AddComponent<game::Health>();
    c.actor = c.object->AddComponent<TestActor>();
    c.object->AddComponent<Enchanting>();
    c.object->AddComponent<AttachMonitor>();
    // Both arms are cast to Unit* because a conditional needs one common type and the two
    // component pointers differ.
    c.unit = heroSide ? static_cast<Unit*>(c.object->AddComponent<HeroUnit>())
                      : static_cast<Unit*>(c.object->AddComponent<MonsterUnit>());
    // The links between unit, health, actor and passives are made before InitCombatUnit, so that
    // set-up code finds them in place.
    c.unit->Health = c.health;
    c.actor->AvatarUnit = c.unit;
    c.passives = std::make_shared<RecordingPassives>(c.actor);
    c.unit->PassiveSkillManager = c.passives;
    // The parameter is empty after this move; from here on the record is read through c.record.
    c.record = std::move(record);
    // The actor's set-up order: the record, the actor's listeners and shield, then the abilities.
    c.unit->InitCombatUnit(c.record);
    // The listeners write to c.record, so it must be set before they are added.
    Listen(c);
    if (c.record->ShieldVo)
        c.actor->ConfigShield(c.record->ShieldVo->Id, c.record->ShieldVo->ElementalType,
                              c.record->ShieldVo->AttachUnit);
    c.unit->InitDealDamageAbility();
    c.unit->InitOtherDamageAbility();
    c.actor->skillManager = c.object->GetOrAddComponent<SkillManager>();
    // The effect store is handed over before the skill abilities are initialised.
    c.actor->skillManager->SetSkillFxStore(FxManager::Instance().FxConfig.skillFxStore);
    c.actor->skillManager->InitSkillDamageAbility();
    return c;
}

// The battle's listeners: health copied into the record, death cleans the unit up once, and every
// took-damage event gives anger.
void BattleHarness::Listen(Combatant& c) {
    // Captures the combatant by reference, so it must outlive its Health component's events.
    c.health->OnHealthUpdated.Add([&c](float value) {
        // The cast drops the fraction: a health of 0.5 is recorded as 0, while death is decided by
        // Health itself.
        c.record->Health = static_cast<int>(value);
        if (!c.health->IsDead() || c.deaths > 0) return;
        // Counted before Cleanup, so a health update raised during the clean-up returns at the
        // check above instead of cleaning up twice.
        ++c.deaths;
        c.unit->Cleanup();
    });
    c.unit->OnTookDamage().Add([&c](const DamageInfoPtr&, ICombatUnit*) {
        ++c.tookDamageEvents;
        c.record->Angry();
    });
}

void BattleHarness::Target(Combatant& attacker, Combatant& target) {
    // Replaces the whole target list, so repeated calls do not add up.
    attacker.unit->CombatTargetAssigner->Targets = {target.unit};
}

namespace {

template <typename T>
void Drop(std::vector<T>& records) {
    constexpr size_t Room = 64;
    records.clear();
    // Room for 64 entries is reserved, so recording up to that many after a drop does not
    // allocate.
    records.reserve(Room);
}

}  // namespace

// Clears only the recorded lists. The units, their death and damage counts and the seeds
// themselves are left as they are.
void BattleHarness::DropRecords() {
    Drop(tips->tips);
    Drop(seedOffers);
    Drop(seedRequests);
    for (auto* store : {buffFx.get(), skillFx.get()}) {
        Drop(store->played);
        Drop(store->stopped);
    }
    for (auto* side : {&left, &right})
        for (Combatant& c : *side) {
            Drop(c.passives->reactions);
            Drop(c.passives->removals);
        }
}

// Returns a reference to a member list that the next call for the same list overwrites, so a
// caller that needs an earlier result must copy it. Units come in the order they were spawned, and
// those at zero health are left out.
template <typename Out, typename Pick>
const std::vector<Out>& BattleHarness::Refill(std::vector<Out>& list, const std::deque<Combatant>& side,
                                              Pick pick) {
    list.clear();
    for (const Combatant& c : side)
        if (c.health->CurValue() > 0) list.push_back(pick(c));
    return list;
}

// Actors and units have separate lists for each side, so asking for one does not disturb a
// reference to the other.
const std::vector<AnimationActionController*>& BattleHarness::GetLeftAliveCombatUnits() {
    return Refill(leftActors_, left,
                  [](const Combatant& c) -> AnimationActionController* { return c.actor; });
}

const std::vector<AnimationActionController*>& BattleHarness::GetRightAliveCombatUnits() {
    return Refill(rightActors_, right,
                  [](const Combatant& c) -> AnimationActionController* { return c.actor; });
}

const std::vector<AvatarUnitBase*>& BattleHarness::GetLeftAliveAvatarUnits() {
    return Refill(leftUnits_, left, [](const Combatant& c) { return c.unit; });
}

const std::vector<AvatarUnitBase*>& BattleHarness::GetRightAliveAvatarUnits() {
    return Refill(rightUnits_, right, [](const Combatant& c) { return c.unit; });
}

// First means first spawned, not lowest seat. Null when the side is empty or has no one left
// alive.
Unit* BattleHarness::FirstAlive(bool heroSide) const {
    for (const Combatant& c : heroSide ? left : right)
        if (c.health->CurValue() > 0) return c.unit;
    return nullptr;
}

// Dead units count too, since a seat keeps its place. A seat that no one holds gives the zero
// vector.
platform::Vector3 BattleHarness::SeatPosition(bool heroSide, int seat) const {
    for (const Combatant& c : heroSide ? left : right)
        if (c.record->Seat == seat) return c.object->Position();
    return {};
}

// The player's seeds grow on the monster side, the others' on the hero side.
void BattleHarness::GenerateSeedCore(AnimationActionController* caster, int seat) {
    seedRequests.emplace_back(caster, seat);
    // A null caster, or one without a unit, counts as not the player's, so its seed goes to the
    // hero side.
    bool playerCaster = caster && caster->AvatarUnit && caster->AvatarUnit->CombatUnitVo()->IsPlayer;
    seeds.GenerateSeedCore(caster, seat, SeatPosition(!playerCaster, seat));
}

void BattleHarness::TryReactionWithSeedCore(const AttachmentDataPtr& triggerData, int seat) {
    // Recorded before it is passed on, so the list holds each offer whether or not a seed reacts.
    seedOffers.emplace_back(triggerData, seat);
    seeds.TryReactionWithSeedCore(triggerData, seat);
}

void BattleFixture::SetUp() {
    CombatFixture::SetUp();
    // The harness creates scene objects, so the base fixture's set-up comes first.
    battle = BattleHarness::Install();
}

void BattleFixture::TearDown() {
    // Taken down in reverse: the ports are disconnected, then the harness is released, and the
    // base fixture finishes last.
    BattleHarness::Uninstall();
    battle.reset();
    CombatFixture::TearDown();
}

}  // namespace game::test
