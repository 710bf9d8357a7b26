#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "progression/save/StoredValue.h"

namespace game {

// Items of one saved list: the records that can be rebuilt, and the raw records that cannot (an id
// the tables no longer hold, a place or affix that does not exist). The raw records are kept and
// written back unchanged after the live items, so a table change never destroys a save.
template <typename Item>
struct StoredItems {
    std::vector<std::shared_ptr<Item>> items;
    std::vector<nlohmann::json> heldBack;
    // Parts of records that could not be read and were left at their defaults ("/<index>/count").
    std::vector<StoredRepair> repairs;
};

inline void LogHeldBack(const std::string& key, const std::string& problem, const nlohmann::json& record) {
    GAME_LOG_ERROR(key + ": a saved record is skipped and kept as it is (" + problem + "): " + record.dump());
}

// Moves the records of a live list that cannot be rebuilt into `heldBack` (their records as read).
template <typename Item>
void HoldBackUnrestorable(std::vector<std::shared_ptr<Item>>& items, std::vector<nlohmann::json>& heldBack,
                          const std::string& key) {
    std::erase_if(items, [&](const std::shared_ptr<Item>& item) {
        const std::string problem = item->RestoreProblem();
        if (problem.empty()) return false;
        LogHeldBack(key, problem, item->storedRecord);
        heldBack.push_back(item->storedRecord);
        return true;
    });
}

// Reads a saved list; a record that cannot be read or rebuilt is logged with the key and held back,
// a part of a record that cannot be read is left at its default and noted.
template <typename Item>
StoredItems<Item> ReadStoredItems(const nlohmann::json* list, const std::string& key) {
    StoredItems<Item> stored;
    if (!list) return stored;
    if (!list->is_array()) {
        GAME_LOG_ERROR(key + ": the saved value is no list and is read as an empty one: " + list->dump());
        return stored;
    }
    for (size_t index = 0; index < list->size(); ++index) {
        const nlohmann::json& record = (*list)[index];
        std::string why;
        std::vector<StoredRepair> repairs;
        std::optional<Item> item = ReadStoredValue<Item>(record, why, &repairs);
        if (!item) {
            LogHeldBack(key, why, record);
            stored.heldBack.push_back(record);
            continue;
        }
        for (StoredRepair& repair : repairs)
            stored.repairs.push_back({"/" + std::to_string(index) + repair.path, std::move(repair.problem)});
        stored.items.push_back(std::make_shared<Item>(std::move(*item)));
    }
    HoldBackUnrestorable(stored.items, stored.heldBack, key);
    return stored;
}

// The list as saved: the live items followed by the held-back records.
template <typename Item>
nlohmann::json WriteStoredItems(const std::vector<std::shared_ptr<Item>>& items,
                                const std::vector<nlohmann::json>& heldBack) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& item : items) list.push_back(*item);
    for (const auto& record : heldBack) list.push_back(record);
    return list;
}

}  // namespace game
