#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "config/tables/TableErrors.h"
#include "config/tables/TableNode.h"
#include "platform/core/Vector.h"

// Reading one field of a row from a table file's value by the strict encoding of the design tables, and writing
// its text for ToString. Every field kind has one Decode and one AppendText overload.
namespace game {

void Decode(const TableNode& value, int& out);
void Decode(const TableNode& value, float& out);
void Decode(const TableNode& value, std::string& out);
void Decode(const TableNode& value, bool& out);
void Decode(const TableNode& value, std::optional<int>& out);
void Decode(const TableNode& value, platform::Vector3& out);

// An enumeration is a number taken as its integer value, member or not.
template <typename E>
    requires std::is_enum_v<E>
void Decode(const TableNode& value, E& out) {
    int number = 0;
    Decode(value, number);
    out = static_cast<E>(number);
}

// A nested row is an object read by the row's own rules.
template <typename Row>
void Decode(const TableNode& value, std::shared_ptr<const Row>& out) {
    if (!value.IsObject()) throw FieldError("expected an object");
    out = std::make_shared<const Row>(value);
}

template <typename T>
void Decode(const TableNode& value, std::vector<T>& out) {
    if (!value.IsArray()) throw FieldError("expected an array");
    const auto items = value.Items();
    out.clear();
    out.reserve(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        try {
            Decode(items[i], out.emplace_back());
        } catch (FieldError& e) {
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
}

template <typename T>
inline constexpr bool IsOptionalField = false;
template <typename T>
inline constexpr bool IsOptionalField<std::optional<T>> = true;

// The keys that hold element codes ("elemental_type", "shield_elemental_type",
// "context_elemental_types") take only codes of elements, 0 (Physical) to 9 (Freeze): the combat
// model indexes its tables with them. Fields of other keys and kinds pass unchecked.
void CheckElementCodes(std::string_view key, int value);
void CheckElementCodes(std::string_view key, const std::vector<int>& values);
template <typename T>
void CheckElementCodes(std::string_view, const T&) {}

// Reads the field `key` of a row object into `out`. Only an optional field may be absent.
template <typename T>
void ReadField(const TableFields& row, std::string_view key, T& out) {
    const auto found = row.Find(key);
    try {
        if (!found) {
            if constexpr (IsOptionalField<T>) {
                out.reset();
                return;
            } else {
                throw FieldError("missing");
            }
        }
        Decode(*found, out);
        CheckElementCodes(key, out);
    } catch (FieldError& e) {
        throw e.Within(key);
    }
}

void AppendText(std::string& out, int value);
void AppendText(std::string& out, float value);
void AppendText(std::string& out, const std::string& value);
void AppendText(std::string& out, bool value);
void AppendText(std::string& out, const std::optional<int>& value);
void AppendText(std::string& out, const platform::Vector3& value);

// Enumerations print by member name through their own EnumText (found by argument lookup).
template <typename E>
    requires std::is_enum_v<E>
void AppendText(std::string& out, E value) {
    out += EnumText(value);
}

template <typename Row>
void AppendText(std::string& out, const std::shared_ptr<const Row>& row) {
    if (row) out += row->ToString();
}

template <typename T>
void AppendText(std::string& out, const std::vector<T>& list) {
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) out += ',';
        AppendText(out, list[i]);
    }
    out += ']';
}

// One "Name:value," entry of a row's ToString.
template <typename T>
void AppendField(std::string& out, std::string_view name, const T& value) {
    out += name;
    out += ':';
    AppendText(out, value);
    out += ',';
}

}  // namespace game
