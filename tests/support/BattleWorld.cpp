/*
 * Stages a battle with real model prefabs, so that tests watch actors move through the main loop.
 * Open must run before any spawn: it clears shared state, loads tables and assets, and installs
 * this object as battle view and combat controller. The spawn functions build a record from table
 * rows, put a model on a seat object and list the actor under its side; the alive lists are worked
 * out from those lists at each request. Close ends the actors first and the services last.
 */
#include "support/BattleWorld.h"

#include "platform/core/ServiceRegistry.h"
#include "platform/pool/ObjectPool.h"
#include "battle/actor/ActorController.h"
#include "battle/command/CommandManager.h"
#include "battle/ui/FloatTipsService.h"
#include "combat/Health.h"
#include "combat/gauge/ElementalConfig.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/ability/CombatTargetAssigner.h"
#include "combat/FxManager.h"
#include "combat/unit/Unit.h"
#include "config/ConfigManager.h"
#include "config/tables/Tables.h"
#include "framework/assets/AssetManager.h"
#include "framework/core/Port.h"
#include "framework/core/TimerManager.h"
#include "framework/events/Messenger.h"
#include "platform/assets/Template.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/input/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"
#include "support/BattleHarness.h"
#include "support/FightDriver.h"

namespace game::test {
namespace {

// The application object's one job each frame, first of all.
class TimerPump : public platform::Component {
public:
    int ExecutionOrder() const override { return -1000; }
    void Update() override { TimerManager::Instance().Update(); }
};

}  // namespace

void BattleWorld::Open() {
    platform::Screen::Reset();
    platform::ObjectPool::Reset();
    CommandManager::Clear();
    Messenger::Cleanup();
    const auto& data = ShippedFightData::Get(GAME_DATA_DIR);
    ConfigManager::Instance().tables = data.tables;
    platform::Settings::Load(GAME_DATA_DIR);
    // The mode is switched before the old manager is dropped, so that the first template load
    // below creates one that works in bundle mode.
    AssetManager::useAssetBundle() = true;
    AssetManager::ResetInstance();  // made again in bundle mode

    platform::SceneObject::Create("[App]")->AddComponent<TimerPump>();
    platform::SceneObject::Create("ElementalConfig")->AddComponent<ElementalConfig>()->LoadSceneData();
    auto* eye = platform::SceneObject::Create("MainCamera");
    eye->localPosition = {0, 0, -10};
    mainCamera = eye->AddComponent<platform::Camera>();
    canvas = platform::SceneObject::Create("CombatCanvas");
    // The ports take shared pointers, but this object belongs to the test, so the deleters do
    // nothing. The world therefore has to outlive every use made of it through a port; the audio
    // recorder, a plain member, follows the same rule.
    Port<BattleView>::Install(std::shared_ptr<BattleView>(this, [](BattleView*) {}));
    Port<AudioPort>::Install(std::shared_ptr<AudioPort>(&audio, [](AudioPort*) {}));
    Port<CombatController>::Install(std::shared_ptr<CombatController>(this, [](CombatController*) {}));
    tips = std::make_shared<FloatTipsService>();
    Port<CombatFloatTips>::Install(tips);
    tips->SetTemplate(LoadTemplate(FloatTipsService::TemplatePath));
    LoadTemplate("Prefabs/Combat/FxConfig")->Instantiate();
    // One frame passes here so that the objects created above have had an update before a test
    // spawns its first actor.
    Step();
}

void BattleWorld::Close() {
    // Loads under way (sprites of element icons) finish, and the plays of destroyed models hand
    // their completion to attacks still waiting, before the world goes.
    for (platform::SceneObject* root : platform::SceneObject::Roots()) platform::SceneObject::Destroy(root);
    // At 1/64 second a frame this makes seven frames: after six the time is 0.09375, still below
    // 0.1. The clearing below waits for them, since completions arriving in these frames may still
    // use commands, pooled objects and listeners.
    Run(0.1f);
    CommandManager::Clear();
    platform::MainLoop::ResetWorld();
    platform::ObjectPool::Reset();
    Messenger::Cleanup();
    AssetManager::useAssetBundle() = false;
    platform::ResetServices();
}

void BattleWorld::Step(float dt) { platform::MainLoop::Step(dt); }

// Runs whole frames, so the time is rounded up to the next frame; zero seconds runs none. The
// frame time must be positive, or the loop would not end.
void BattleWorld::Run(float seconds, float dt) {
    for (float t = 0; t < seconds; t += dt) Step(dt);
}

// Blocks the test until the asset task is done, within a limit of 100. A task still unfinished
// then and one that yields no template end alike, in an exception naming the path, so callers need
// no null check.
std::shared_ptr<platform::Template> BattleWorld::LoadTemplate(const std::string& path) {
    auto task = AssetManager::Instance().GetTemplate(path);
    platform::MainLoop::RunUntilDone(task, 100);
    auto loaded = task.IsDone() ? task.Result() : nullptr;
    if (!loaded) throw std::runtime_error("template did not load: " + path);
    return loaded;
}

// The seat object carries the position and the model hangs below it. The record must not be null:
// its seat number is read for the name before ownership moves to the actor. The actor joins its
// side's list only after Init, so the alive lists do not offer it half set up.
ActorController* BattleWorld::Spawn(const std::string& modelPath, std::shared_ptr<CombatUnitVo> record,
                                   platform::Vector3 at, bool heroSide) {
    auto* seat = platform::SceneObject::Create((heroSide ? "hero seat " : "monster seat ") + std::to_string(record->Seat));
    seat->localPosition = at;
    platform::SceneObject* model = platform::ObjectPool::Spawn(LoadTemplate(modelPath), seat, false);
    auto* actor = model->GetComponent<ActorController>();
    actor->Init(std::move(record));
    (heroSide ? heroes : monsters).push_back(actor);
    return actor;
}

// The seat is the number of heroes spawned so far, so the first gets 0 and the second 1. The level
// selects the row of hero 1 but leaves the model the same.
ActorController* BattleWorld::SpawnHero(int level, platform::Vector3 at) {
    const auto& tables = *ConfigManager::Instance().tables;
    auto record = BattleHarness::HeroRecord(tables.TbHeroLevel().Get(1, level), static_cast<int>(heroes.size()));
    record->IsPlayer = true;
    return Spawn("Prefabs/Character/Hero/1/1", record, at, true);
}

// The level row is found through the monster's own LevelId, not through its id. The id names both
// folder and prefab: 1001 loads Prefabs/Character/Monsters/1001/1001.
ActorController* BattleWorld::SpawnMonster(int monsterId, int level, platform::Vector3 at) {
    const auto& tables = *ConfigManager::Instance().tables;
    auto monster = tables.TbMonster().Get(monsterId);
    auto record = BattleHarness::MonsterRecord(monster, tables.TbMonsterLevel().Get(monster->LevelId, level),
                                               static_cast<int>(monsters.size()));
    const std::string id = std::to_string(monsterId);
    return Spawn("Prefabs/Character/Monsters/" + id + "/" + id, record, at, false);
}

// Replaces the attacker's whole target list and works one way only, so a duel needs two calls.
// Both actors must already have their units.
void BattleWorld::Target(ActorController* attacker, ActorController* target) {
    attacker->AvatarUnit->CombatTargetAssigner->Targets = {target->AvatarUnit};
}

void BattleWorld::SpawnDuel() {
    hero = SpawnHero(1, {-2, 0, 0});
    monster = SpawnMonster(1001, 1, {2, 0, 0});
    Target(hero, monster);
    Target(monster, hero);
    // Scripted after both spawns, so that any draw made during set-up does not use up one of the
    // sixty.
    ScriptPlainHits();
}

void BattleWorld::ScriptPlainHits(int count) {
    for (int i = 0; i < count; ++i) platform::Random::ScriptValues({0.99f});
}

namespace {

// Keeps spawn order and skips actors without a unit or with a dead one: of three heroes with the
// second dead, the first and third remain. The caller gets a reference to the member vector, which
// the next call of the same getter refills, so a loop over it must not ask that getter again.
template <typename Out, typename Pick>
const std::vector<Out>& Refill(std::vector<Out>& list, const std::vector<ActorController*>& side, Pick pick) {
    list.clear();
    for (ActorController* actor : side)
        if (actor->AvatarUnit && !actor->AvatarUnit->Health->IsDead()) list.push_back(pick(actor));
    return list;
}

}  // namespace

const std::vector<AnimationActionController*>& BattleWorld::GetLeftAliveCombatUnits() {
    return Refill(leftActors_, heroes, [](ActorController* a) -> AnimationActionController* { return a; });
}

const std::vector<AnimationActionController*>& BattleWorld::GetRightAliveCombatUnits() {
    return Refill(rightActors_, monsters, [](ActorController* a) -> AnimationActionController* { return a; });
}

const std::vector<AvatarUnitBase*>& BattleWorld::GetLeftAliveAvatarUnits() {
    return Refill(leftUnits_, heroes, [](ActorController* a) { return a->AvatarUnit; });
}

const std::vector<AvatarUnitBase*>& BattleWorld::GetRightAliveAvatarUnits() {
    return Refill(rightUnits_, monsters, [](ActorController* a) { return a->AvatarUnit; });
}

}  // namespace game::test
