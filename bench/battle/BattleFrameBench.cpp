// One battle frame with ten actors on their stage: five heroes against five monsters, each
// attacking the actor across from it through its scheduler and the fixed-step command processor,
// with hit effects, floating numbers, status bars and anger timers. Hit points are raised so that
// nobody falls while the benchmark runs.
#include <benchmark/benchmark.h>

#include "support/BattleWorld.h"
#include "battle/actor/ActorController.h"
#include "battle/command/AttackAction.h"
#include "battle/command/CombatBoost.h"
#include "combat/attr/CombatUnitVo.h"
#include "combat/unit/Unit.h"
#include "framework/core/TimerManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

namespace {

using game::ActorController;

class StageStep : public platform::Component {
public:
    game::CombatBoost boost;
    void Update() override { boost.Update(); }
};

void Schedule(ActorController* actor) {
    actor->ConfigActionScheduler([actor] {
        auto command = std::make_shared<game::AttackAction>("attack");
        command->Caster = platform::Weak<ActorController>(actor);
        command->CombatTargetAssigner = actor->AvatarUnit->CombatTargetAssigner;
        game::CommandManager::AddCommand(command);
    });
    actor->StartActionScheduler();
    actor->StartupAngerIncrease();
}

void Endure(ActorController* actor) {
    auto record = actor->Record();
    record->AvatarBaseVo->MaxHealth = 100000000;
    record->Health = record->MaxHealth();
    actor->Init(record);
}

void BM_BattleFrameTenActors(benchmark::State& state) {
    platform::Logger::SetEnabled(false);
    platform::MainLoop::ResetWorld();
    game::TimerManager::ResetInstance();
    platform::Time::Reset();
    game::test::BattleWorld world;
    world.Open();
    const int monsterIds[] = {1001, 1002, 1003, 1004, 1005};
    for (int i = 0; i < 5; ++i) {
        Endure(world.SpawnHero(10, {-3, 0, 2.0f * static_cast<float>(i)}));
        Endure(world.SpawnMonster(monsterIds[i], 10, {3, 0, 2.0f * static_cast<float>(i)}));
    }
    for (int i = 0; i < 5; ++i) {
        game::test::BattleWorld::Target(world.heroes[static_cast<size_t>(i)], world.monsters[static_cast<size_t>(i)]);
        game::test::BattleWorld::Target(world.monsters[static_cast<size_t>(i)], world.heroes[static_cast<size_t>(i)]);
    }
    auto* stage = platform::SceneObject::Create("CombatStage")->AddComponent<StageStep>();
    stage->boost.Startup();
    for (ActorController* actor : world.heroes) Schedule(actor);
    for (ActorController* actor : world.monsters) Schedule(actor);
    world.Run(2.0f, 1.0f / 60);  // past the first attacks, effects and texts
    for (auto _ : state) platform::MainLoop::Step(1.0f / 60);
    state.counters["actors"] = 10;
    world.Close();
    platform::MainLoop::ResetWorld();
    game::TimerManager::ResetInstance();
}
BENCHMARK(BM_BattleFrameTenActors)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
