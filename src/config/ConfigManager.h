#pragma once
#include <memory>

#include "config/tables/Tables.h"

namespace game {

// Loads the design tables once at start-up and holds them for the run.
class ConfigManager {
public:
    static ConfigManager& Instance();

    // The root of all tables; empty until the tables are loaded.
    std::shared_ptr<const Tables> tables;

    // Installs a hand-made root (tests of other areas).
    void SetTables(std::shared_ptr<const Tables> root) { tables = std::move(root); }
};

}  // namespace game
