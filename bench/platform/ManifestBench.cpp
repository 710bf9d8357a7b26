// The bundle manifest: the dependency lists of every bundle, as the asset service asks for them
// when it loads each bundle, over a chain of links and over many bundles sharing a few.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/assets/AssetBundleManifest.h"

namespace {

std::string Name(int64_t i) { return "b" + std::to_string(i); }

// b0 -> b1 -> ... -> bN.
nlohmann::json Chain(int64_t links) {
    nlohmann::json record = nlohmann::json::object();
    for (int64_t i = 0; i < links; ++i) record[Name(i)] = {Name(i + 1)};
    record[Name(links)] = nlohmann::json::array();
    return record;
}

// N screens, each depending on the same four shared bundles, which depend on one another.
nlohmann::json Shared(int64_t screens) {
    nlohmann::json record = {{"sprites", {"textures"}}, {"mats", {"shaders", "textures"}},
                             {"shaders", nlohmann::json::array()}, {"textures", nlohmann::json::array()}};
    for (int64_t i = 0; i < screens; ++i) record["ui/" + Name(i)] = {"sprites", "mats"};
    return record;
}

void EveryBundlesDependencies(benchmark::State& state, const nlohmann::json& record) {
    for (auto _ : state) {
        auto manifest = platform::AssetBundleManifest::FromJson(record);
        size_t total = 0;
        for (const auto& bundle : manifest->GetAllAssetBundles()) total += manifest->GetAllDependencies(bundle).size();
        benchmark::DoNotOptimize(total);
    }
}

void BM_ManifestChain(benchmark::State& state) { EveryBundlesDependencies(state, Chain(state.range(0))); }
BENCHMARK(BM_ManifestChain)->Arg(100)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_ManifestSharedBundles(benchmark::State& state) { EveryBundlesDependencies(state, Shared(state.range(0))); }
BENCHMARK(BM_ManifestSharedBundles)->Arg(100)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
