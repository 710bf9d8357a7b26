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

inline void LogNoList(const std::string& key, const nlohmann::json& value) {
    GAME_LOG_ERROR(key + ": the saved value is no list and is read as an empty one: " + value.dump());
}

// Gathers the items of one saved list in list order: a record that cannot be read is logged and
// held back at once, one whose item cannot be rebuilt is held back after them (logged at Take), a
// part of a record that cannot be read is left at its default and noted with its index.
template <typename Item>
class StoredItemsReader {
public:
    StoredItemsReader(const std::string& key, size_t count) : key_(key) { stored_.items.reserve(count); }

    // The next record, read by the general reader.
    void Read(const nlohmann::json& record) {
        std::string why;
        std::vector<StoredRepair> repairs;
        std::optional<Item> item = ReadStoredValue<Item>(record, why, &repairs);
        const size_t index = next_++;
        if (!item) {
            LogHeldBack(key_, why, record);
            stored_.heldBack.push_back(record);
            return;
        }
        for (StoredRepair& repair : repairs)
            stored_.repairs.push_back({"/" + std::to_string(index) + repair.path, std::move(repair.problem)});
        auto made = std::make_shared<Item>(std::move(*item));
        const nlohmann::json& stored = made->storedRecord;
        Keep(std::move(made), [&stored] { return stored; });
    }
    // The next record, read without repair; `record` gives the record as stored, asked only when
    // the item cannot be rebuilt.
    template <typename Record>
    void Add(std::shared_ptr<Item> item, const Record& record) {
        ++next_;
        Keep(std::move(item), record);
    }
    StoredItems<Item> Take() {
        for (auto& [problem, record] : unrestorable_) {
            LogHeldBack(key_, problem, record);
            stored_.heldBack.push_back(std::move(record));
        }
        return std::move(stored_);
    }

private:
    template <typename Record>
    void Keep(std::shared_ptr<Item> item, const Record& record) {
        std::string problem = item->RestoreProblem();
        if (problem.empty())
            stored_.items.push_back(std::move(item));
        else
            unrestorable_.emplace_back(std::move(problem), record());
    }

    const std::string& key_;
    size_t next_ = 0;
    StoredItems<Item> stored_;
    std::vector<std::pair<std::string, nlohmann::json>> unrestorable_;
};

// Reads a saved list; a record that cannot be read or rebuilt is logged with the key and held back,
// a part of a record that cannot be read is left at its default and noted.
template <typename Item>
StoredItems<Item> ReadStoredItems(const nlohmann::json* list, const std::string& key) {
    if (!list) return {};
    if (!list->is_array()) {
        LogNoList(key, *list);
        return {};
    }
    StoredItemsReader<Item> reader(key, list->size());
    for (const nlohmann::json& record : *list) reader.Read(record);
    return reader.Take();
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
