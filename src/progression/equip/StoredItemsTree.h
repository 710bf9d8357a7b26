#pragma once
#include <simdjson.h>

#include <memory>
#include <string>

#include "platform/core/JsonInput.h"
#include "progression/equip/StoredItems.h"

namespace game {

// A saved list read from the parsed save without building it: a record that reads as it stands
// (an Item with a ReadPlainRecord) is read straight into its item, and built only when the item
// cannot be rebuilt; any other record is built and read by the general reader with its repairs.
// The result is the one ReadStoredItems gives for the list built.
template <typename Item>
StoredItems<Item> ReadTreeItems(const simdjson::dom::element& list, const std::string& key) {
    simdjson::dom::array records;
    if (list.get_array().get(records) != simdjson::SUCCESS) {
        LogNoList(key, platform::JsonInput::Build(list));
        return {};
    }
    StoredItemsReader<Item> reader(key, records.size());
    for (simdjson::dom::element record : records) {
        if constexpr (requires(Item& item) { ReadPlainRecord(record, item); }) {
            auto item = std::make_shared<Item>();
            if (ReadPlainRecord(record, *item)) {
                reader.Add(std::move(item), [record] { return platform::JsonInput::Build(record); });
                continue;
            }
        }
        reader.Read(platform::JsonInput::Build(record));
    }
    return reader.Take();
}

}  // namespace game
