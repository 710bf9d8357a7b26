#pragma once
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "config/tables/Tables.h"

namespace game::test {

// The packaged data folder that the game ships.
std::filesystem::path DataFolder();
// The bundle folder of a resource folder ("Config/Tables/json"): its lower-cased path below
// AssetBundles/Android/.
std::filesystem::path BundleFolder(const std::string& resourceFolder);
// The monster line-up file of the shipped data.
std::filesystem::path LineupFile();

// A JSON file parsed whole; fails the calling test's expectations through an exception when the
// file is missing or is not JSON.
nlohmann::json ReadJsonFile(const std::filesystem::path& path);

// Loads the shipped tables the way the game does at start-up: ConfigManager::Prepare in bundle mode,
// with the tables' bundle read from its bundle folder. Throws the load error when Prepare fails.
std::shared_ptr<const Tables> PrepareShippedTables();

}  // namespace game::test
