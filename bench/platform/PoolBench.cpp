/*
 * Times one round trip through the object pool, a spawn under a fixed parent and the despawn, with
 * the world reset before and after.
 */
#include <benchmark/benchmark.h>

#include "platform/assets/Template.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/MainLoop.h"
#include "platform/scene/SceneObject.h"

using namespace platform;

// A spawn and a despawn of a pooled three-object template that is already warm.
static void BM_PoolSpawnDespawn(benchmark::State& state) {
    MainLoop::ResetWorld();
    auto prefab = Template::Parse(R"({"name": "Fx", "children": [{"name": "A"}, {"name": "B"}]})", "Fx.prefab", "Fx");
    SceneObject* parent = SceneObject::Create("Seat");
    // One instance is enough, since each iteration gives its object back before the next spawn.
    ObjectPool::Prewarm(prefab, 1);
    for (auto _ : state) {
        SceneObject* instance = ObjectPool::Spawn(prefab, parent);
        benchmark::DoNotOptimize(instance);
        ObjectPool::Despawn(instance);
    }
    MainLoop::ResetWorld();
}
BENCHMARK(BM_PoolSpawnDespawn);
