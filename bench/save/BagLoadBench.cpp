// Loading a store file with a huge bag, as a start does: the save files opened (checksum, parse
// within the input limits), the player record read, and the equipment controller's load (each
// item read field by field with its range checks, rebuilt on its design row, slots repaired).
// The item count is the argument: 10^4, 10^5 and 10^6 items (about 200 MB of text: refused by the
// 64 MB limit of every outside file, with its reason).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <string>

#include "config/ConfigManager.h"
#include "config/enums/GameEnums.h"
#include "framework/core/Port.h"
#include "platform/core/JsonInput.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/save/SaveFileFormat.h"
#include "progression/Controllers.h"
#include "progression/manager/EquipController.h"
#include "progression/manager/PlayerManager.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"

namespace {
namespace fs = std::filesystem;
using game::SaveConsts;
using nlohmann::json;

void InstallShippedTables() {
    const fs::path folder = fs::path(GAME_DATA_DIR) / "AssetBundles/Android/config/tables/json";
    game::ConfigManager::Instance().PrepareTables(
        [&](const std::string& file) { return platform::JsonInput::ReadFile(folder / (file + ".json")); });
}

// A store file of one new player and `count` rolled bag items over the shipped equipment rows.
std::string StoreText(int count) {
    using game::AttrType;
    using game::ToInt;
    const auto& rows = game::ConfigManager::Instance().tables->TbEquip().DataList();
    const json vice = {ToInt(AttrType::CriticalRate), ToInt(AttrType::Dodge), ToInt(AttrType::Counter)};
    json bag = json::array();
    for (int i = 0; i < count; ++i)
        bag.push_back({{"id", rows[static_cast<size_t>(i) % rows.size()]->Id},
                       {"order", i},
                       {"original", 1},
                       {"seed", 7919 * (i % 1000)},
                       {"intensifyLv", 1 + i % 20},
                       {"locked", false},
                       {"IsAffixGenerated", true},
                       {"MainAttrType", ToInt(AttrType::Attack)},
                       {"ViceAttrTypes", vice},
                       {"PassiveSkillId", 0},
                       {"PassiveSkillLv", 0}});
    return platform::SaveFileFormat::Encode({{SaveConsts::BagEquips, bag}});
}

// A save folder of its own holding the store file; removed at the end.
class BenchFolder {
public:
    explicit BenchFolder(int count)
        : path_(fs::temp_directory_path() / ("bag_load_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        fs::create_directories(path_ / "archive0");
        std::ofstream(path_ / "archive0/store.json", std::ios::binary) << StoreText(count);
        platform::Settings::Set("PersistentDataPath", path_.string());
    }
    ~BenchFolder() { fs::remove_all(path_); }

private:
    fs::path path_;
};

void Stop() {
    game::Port<game::Injector>::Uninstall();
    game::PlayerManager::ResetInstance();
    game::SaveManager::ResetInstance();
}

// One start's load of the store, from opening the files to the bag in memory.
size_t LoadStore() {
    game::Port<game::Injector>::Install(std::make_shared<game::Injector>(true, nullptr));
    game::SaveManager::Instance().SetCurrentArchive(0);
    game::PlayerManager::Instance().Config();
    auto equip = game::GetController<game::EquipController>();
    equip->Init();
    return equip->BagEquips().size();
}

void BM_LoadStoreWithBagItems(benchmark::State& state) {
    platform::Logger::SetEnabled(std::getenv("BENCH_LOG") != nullptr);
    InstallShippedTables();
    const int count = static_cast<int>(state.range(0));
    BenchFolder folder(count);
    for (auto _ : state) {
        const size_t loaded = LoadStore();
        if (loaded != static_cast<size_t>(count)) {
            const std::string error = game::SaveManager::Instance().LoadError();
            state.SkipWithError((error.empty() ? "loaded " + std::to_string(loaded) + " items"
                                               : "refused: " + error.substr(error.rfind(": ") + 2))
                                    .c_str());
            break;
        }
        state.PauseTiming();  // the run's end is no part of the load
        Stop();
        state.ResumeTiming();
    }
    Stop();
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_LoadStoreWithBagItems)->Arg(10'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
