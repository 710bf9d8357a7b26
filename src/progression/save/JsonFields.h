#pragma once
#include <memory>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "framework/time/DateTime.h"

// Stored forms shared by every saved record: a shared record is its fields or null, and a
// date-time is the milliseconds of its clock face or null when it was never set.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <typename T>
struct adl_serializer<std::shared_ptr<T>> {
    static void to_json(json& j, const std::shared_ptr<T>& record) {
        if (record)
            j = *record;
        else
            j = nullptr;
    }
    static void from_json(const json& j, std::shared_ptr<T>& record) {
        if (j.is_null()) {
            record.reset();
            return;
        }
        auto made = std::make_shared<T>();
        j.get_to(*made);
        record = std::move(made);
    }
};

template <>
struct adl_serializer<std::optional<game::DateTime>> {
    static void to_json(json& j, const std::optional<game::DateTime>& time) {
        if (time)
            j = time->Milliseconds();
        else
            j = nullptr;
    }
    static void from_json(const json& j, std::optional<game::DateTime>& time) {
        if (j.is_null())
            time.reset();
        else
            time = game::DateTime::FromMilliseconds(j.get<int64_t>());
    }
};
NLOHMANN_JSON_NAMESPACE_END

namespace game {

// Reads a stored field when the record has it; a field missing from an older save keeps the
// value the record's constructor gave it. A field of the wrong kind throws.
template <typename T>
void ReadStored(const nlohmann::json& record, std::string_view key, T& field) {
    const auto it = record.find(key);
    if (it != record.end()) it->get_to(field);
}

}  // namespace game
