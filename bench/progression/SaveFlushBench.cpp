// Flushing and opening a large store file: 1,000 equipment items in the bag beside the player
// record, written through the durable file (temporary file, sync, backup, rename, folder sync).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "progression/equip/EquipVo.h"
#include "progression/player/PlayerVo.h"
#include "progression/save/SaveConsts.h"
#include "progression/save/SaveManager.h"

namespace {
namespace fs = std::filesystem;
using game::SaveConsts;
using game::SaveManager;
using game::SaveType;

game::EquipList Items(int count) {
    game::EquipList items;
    for (int i = 0; i < count; ++i) {
        auto item = std::make_shared<game::EquipVo>();
        item->id = 1000 + i % 50;
        item->order = i;
        item->original = game::Original::Bag;
        item->seed = 7919 * i;
        item->intensifyLv = 1 + i % 20;
        item->IsAffixGenerated = true;
        item->MainAttrType = game::AttrType::Attack;
        item->ViceAttrTypes = {game::AttrType::CriticalRate, game::AttrType::Dodge, game::AttrType::Counter};
        item->PassiveSkillId = i % 3;
        item->PassiveSkillLv = i % 3;
        items.push_back(std::move(item));
    }
    return items;
}

// A save folder of its own with archive 0 selected; removed at the end.
class BenchFolder {
public:
    BenchFolder() : path_(fs::temp_directory_path() / ("save_bench_" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
        platform::Logger::SetEnabled(false);
        platform::Settings::Set("PersistentDataPath", path_.string());
        SaveManager::ResetInstance();
        SaveManager::Instance().SetCurrentArchive(0);
    }
    ~BenchFolder() {
        SaveManager::ResetInstance();
        fs::remove_all(path_);
    }

private:
    fs::path path_;
};

void SaveLargeStore(SaveManager& saves, const game::EquipList& items) {
    game::PlayerVo player;
    player.RoleVo = std::make_shared<game::RoleVo>();
    saves.Save(SaveConsts::PlayerVo, player, SaveType::Store, false);
    saves.Save(SaveConsts::BagEquips, items, SaveType::Store, false);
}

// What a caller pays for one flushed save of the bag: the items serialised, then the file flushed.
void BM_SaveAndFlushBagOf1000Items(benchmark::State& state) {
    BenchFolder folder;
    SaveManager& saves = SaveManager::Instance();
    const auto items = Items(static_cast<int>(state.range(0)));
    SaveLargeStore(saves, items);
    for (auto _ : state) benchmark::DoNotOptimize(saves.Save(SaveConsts::BagEquips, items, SaveType::Store, true));
}
BENCHMARK(BM_SaveAndFlushBagOf1000Items)->Arg(1000)->Unit(benchmark::kMillisecond);

// The flush alone: the file text encoded with its checksum and written durably.
void BM_FlushStoreFileOf1000Items(benchmark::State& state) {
    BenchFolder folder;
    SaveManager& saves = SaveManager::Instance();
    SaveLargeStore(saves, Items(static_cast<int>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(saves.Sync(SaveType::Store));
}
BENCHMARK(BM_FlushStoreFileOf1000Items)->Arg(1000)->Unit(benchmark::kMillisecond);

// Opening the file at start-up and reading the bag back as items.
void BM_OpenAndLoadBagOf1000Items(benchmark::State& state) {
    BenchFolder folder;
    SaveLargeStore(SaveManager::Instance(), Items(static_cast<int>(state.range(0))));
    SaveManager::Instance().Sync(SaveType::Store);
    for (auto _ : state) {
        SaveManager::Instance().SetCurrentArchive(0);
        benchmark::DoNotOptimize(SaveManager::Instance().Load<game::EquipList>(SaveConsts::BagEquips, SaveType::Store));
    }
}
BENCHMARK(BM_OpenAndLoadBagOf1000Items)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
