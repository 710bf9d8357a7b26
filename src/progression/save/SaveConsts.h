#pragma once
#include <string_view>

namespace game {

// Every save key of the game, each constant named like its key.
class SaveConsts {
public:
    // System file.
    static constexpr std::string_view MusicStartup = "MusicStartup";
    static constexpr std::string_view AudioStartup = "AudioStartup";
    static constexpr std::string_view PrivacyCheckOn = "PrivacyCheckOn";
    static constexpr std::string_view AllArchives = "AllArchives";
    // Game file of the archive.
    static constexpr std::string_view AutoDecomposeStartup = "AutoDecomposeStartup";
    static constexpr std::string_view AutoDecomposeColorChecks = "AutoDecomposeColorChecks";
    static constexpr std::string_view ShopSepcialChests = "ShopSepcialChests";
    // Store file of the archive.
    static constexpr std::string_view PlayerVo = "PlayerVo";
    static constexpr std::string_view BagEquips = "BagEquips";
    static constexpr std::string_view StoreEquips = "StoreEquips";
    static constexpr std::string_view BagUsedOrders = "BagUsedOrders";
    static constexpr std::string_view BagPropUsedOrders = "BagPropUsedOrders";
    static constexpr std::string_view StoreUsedOrders = "StoreUsedOrders";
    static constexpr std::string_view BagProps = "BagProps";
    static constexpr std::string_view StoreProps = "StoreProps";
    static constexpr std::string_view UnlockStoreRow = "UnlockStoreRow";
    // Worn equipment is stored inside the player record; nothing reads or writes this key.
    static constexpr std::string_view DressEquips = "DressEquips";
};

}  // namespace game
