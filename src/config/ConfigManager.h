#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "config/TableAssets.h"
#include "config/tables/Tables.h"
#include "framework/core/Singleton.h"
#include "platform/async/Task.h"

namespace game {

// Loads the design tables once at start-up and holds them for the run.
class ConfigManager : public Singleton<ConfigManager> {
public:
    // The root of all tables; empty until Prepare has built it.
    std::shared_ptr<const Tables> tables;
    // The bundle the table files came from in bundle mode; kept for the run.
    std::shared_ptr<const ITableBundle> assetBundle;

    // Fetches the tables' bundle in bundle mode, builds every table, stores the root and checks
    // the buff (1, 1). Fails with the error that stopped the load; in file mode it completes at once.
    platform::Task<void> Prepare();

    // The synchronous part of Prepare: builds the root from `loader`, stores it, checks buff (1, 1).
    void PrepareTables(const Tables::JsonLoader& loader);

    // The parsed JSON of a table file (name without extension): from the bundle in bundle mode,
    // else from <FileRoot()>/Assets/GameResources/Config/Tables/json/<file>.json.
    static nlohmann::json LoadJson(const std::string& file);

    // The folder file mode reads below: the setting "TablesRoot", else the working folder.
    static std::filesystem::path FileRoot();

    // Installs the asset service's side of bundle mode (nullptr: file mode).
    void SetAssets(std::shared_ptr<ITableAssets> assets) { assets_ = std::move(assets); }

    // Installs a hand-made root (tests of other areas).
    void SetTables(std::shared_ptr<const Tables> root) { tables = std::move(root); }

private:
    std::shared_ptr<ITableAssets> assets_;
};

}  // namespace game
