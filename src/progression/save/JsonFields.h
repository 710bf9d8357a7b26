#pragma once
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "framework/time/DateTime.h"
#include "platform/core/Log.h"

// Stored forms shared by every saved record, found by argument-dependent lookup: a shared record
// is its fields or null, and a date-time is the milliseconds of its clock face or null when it was
// never set.
namespace game {

template <typename T>
    requires(!std::is_const_v<T>)
void to_json(nlohmann::json& j, const std::shared_ptr<T>& record) {
    if (record)
        j = *record;
    else
        j = nullptr;
}

template <typename T>
    requires(!std::is_const_v<T>)
void from_json(const nlohmann::json& j, std::shared_ptr<T>& record) {
    if (j.is_null()) {
        record.reset();
        return;
    }
    auto made = std::make_shared<T>();
    j.get_to(*made);
    record = std::move(made);
}

inline void to_json(nlohmann::json& j, const std::optional<DateTime>& time) {
    if (time)
        j = time->Milliseconds();
    else
        j = nullptr;
}

inline void from_json(const nlohmann::json& j, std::optional<DateTime>& time) {
    if (j.is_null())
        time.reset();
    else
        time = DateTime::FromMilliseconds(j.get<int64_t>());
}

// Reads a stored field when the record has it; a field missing from an older save keeps the
// value the record's constructor gave it. A field of the wrong kind throws.
template <typename T>
void ReadStored(const nlohmann::json& record, std::string_view key, T& field) {
    const auto it = record.find(key);
    if (it != record.end()) it->get_to(field);
}

// The fields of a stored record this version does not read (a later version wrote them), kept to
// be written back with the record: an object, or null when there are none.
inline nlohmann::json UnknownFields(const nlohmann::json& record, std::initializer_list<std::string_view> known) {
    nlohmann::json unknown;
    if (!record.is_object()) return unknown;
    for (const auto& [key, value] : record.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) unknown[key] = value;
    return unknown;
}

// Puts the kept unknown fields back into the record as this version writes it.
inline void AddUnknownFields(nlohmann::json& record, const nlohmann::json& unknown) {
    if (!unknown.is_object()) return;
    for (const auto& [key, value] : unknown.items()) record.emplace(key, value);
}

// A stored count or balance below zero (a save edited by hand) is read as zero, with a log line.
template <typename T>
void ClampStoredCount(T& value, std::string_view field) {
    if (value >= 0) return;
    GAME_LOG_WARNING("Saved " + std::string(field) + " " + std::to_string(value) + " is below zero and read as 0");
    value = 0;
}

}  // namespace game
