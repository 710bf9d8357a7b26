#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/tables/Tables.h"
#include "framework/core/Singleton.h"
#include "platform/assets/AssetBundle.h"
#include "platform/async/Task.h"

namespace game {

// Loads the design tables once at start-up and holds them for the run.
class ConfigManager : public Singleton<ConfigManager> {
public:
    // The root of all tables; empty until Prepare has built it.
    std::shared_ptr<const Tables> tables;
    // The bundle the table files come from in bundle mode; kept for the run.
    std::shared_ptr<platform::AssetBundle> assetBundle;

    // In bundle mode (the asset service's switch) fetches the tables' bundle first; then builds
    // every table, stores the root and checks the buff (1, 1). Fails with the error that stopped
    // the load; in file mode it completes at once.
    platform::Task<void> Prepare();

    // The synchronous part of Prepare: builds the root from `loader`, stores it, checks buff (1, 1).
    void PrepareTables(const Tables::JsonLoader& loader);

    // The parsed text of a table file (name without extension): the text asset
    // Assets/GameResources/Config/Tables/json/<file>.json of the tables' bundle in bundle mode,
    // else the file at that path below FileRoot().
    static TableDocument LoadJson(const std::string& file);

    // The folder file mode reads below: the setting "TablesRoot", else the working folder.
    static std::filesystem::path FileRoot();

    // Installs a hand-made root (tests of other areas).
    void SetTables(std::shared_ptr<const Tables> root) { tables = std::move(root); }
};

}  // namespace game
