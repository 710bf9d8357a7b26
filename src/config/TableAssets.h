#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/async/Task.h"

namespace game {

// The tables' asset bundle as the table loader reads it: text assets by full resource path
// ("Assets/GameResources/Config/Tables/json/tbhero.json").
class ITableBundle {
public:
    virtual ~ITableBundle() = default;
    // The asset's text, or nothing when the bundle holds no text asset of that name.
    virtual std::optional<std::string> LoadText(const std::string& assetName) const = 0;
};

// What the table loader needs of the asset service: its bundle switch, and the bundle of a
// resource folder. The asset service installs an implementation at start-up; without one the
// tables are read from plain files.
class ITableAssets {
public:
    virtual ~ITableAssets() = default;
    virtual bool UseAssetBundle() const = 0;
    // The bundle of the folder ("Config/Tables/json"), or nullptr when the fetch yields none.
    virtual platform::Task<std::shared_ptr<const ITableBundle>> GetAssetBundle(const std::string& folder) = 0;
};

}  // namespace game
