// Loading all 25 design tables of the shipped data set, from text in memory and from the files.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

#include "config/TableFile.h"
#include "config/tables/TableErrors.h"
#include "config/tables/Tables.h"

namespace {

std::string TableFolder() { return std::string(GAME_DATA_DIR) + "/AssetBundles/Android/config/tables/json/"; }

// Turns a TableLoadError into an empty result, so a table that can't be loaded ends in a skipped
// benchmark; any other exception still passes through.
std::optional<std::string> ReadTable(const std::string& file) {
    try {
        return game::ReadTableFile(TableFolder() + file + ".json");
    } catch (const game::TableLoadError&) {
        return std::nullopt;
    }
}

// The texts of all 25 files, or nothing when one is missing.
std::optional<std::map<std::string, std::string>> ReadAll() {
    std::map<std::string, std::string> texts;
    for (auto name : game::Tables::FileNames()) {
        std::string file(name);
        auto text = ReadTable(file);
        // One unreadable table discards the texts gathered so far, so callers get the full set or
        // nothing.
        if (!text) return std::nullopt;
        // The key is the bare table name, without folder or extension, because the loader below
        // looks texts up by that name.
        texts[file] = std::move(*text);
    }
    return texts;
}

void BM_BuildAllTablesFromText(benchmark::State& state) {
    // Read before the timed loop, so that only parsing and building the tables count, not file
    // access.
    auto texts = ReadAll();
    if (!texts) {
        state.SkipWithError("shipped tables missing");
        return;
    }
    for (auto _ : state) {
        game::Tables tables([&](const std::string& file) { return game::ParseTableText(file, texts->at(file)); });
        benchmark::DoNotOptimize(tables.TbHero().DataList().size());
    }
}
BENCHMARK(BM_BuildAllTablesFromText)->Unit(benchmark::kMicrosecond);

void BM_LoadAllTablesFromFiles(benchmark::State& state) {
    // A trial read whose texts are dropped: the loop dereferences ReadTable's result unchecked and
    // relies on every file having been found here.
    if (!ReadAll()) {
        state.SkipWithError("shipped tables missing");
        return;
    }
    for (auto _ : state) {
        game::Tables tables([](const std::string& file) { return game::ParseTableText(file, *ReadTable(file)); });
        benchmark::DoNotOptimize(tables.TbHero().DataList().size());
    }
}
BENCHMARK(BM_LoadAllTablesFromFiles)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
