/*
 * Turns JSON values into typed row fields and typed fields back into text. ReadField calls a
 * Decode overload and then CheckElementCodes on the decoded value; a mismatch throws FieldError,
 * and each enclosing level adds its key or index as the error travels outwards. The AppendText
 * overloads do the opposite work for AppendField when a row prints itself.
 */
#include "config/tables/FieldCodec.h"

#include <algorithm>
#include <array>

#include "config/enums/GameEnums.h"
#include "platform/core/JsonInput.h"
#include "platform/core/ValueText.h"

namespace game {

void Decode(const TableNode& value, int& out) { out = platform::JsonInput::ToInteger<int>(value.Scalar()); }

void Decode(const TableNode& value, float& out) { out = platform::JsonInput::ToFloat(value.Scalar()); }

void Decode(const TableNode& value, std::string& out) {
    if (!value.IsString()) throw FieldError("expected a string");
    out = value.String();
}

void Decode(const TableNode& value, bool& out) {
    const nlohmann::json scalar = value.Scalar();
    // is_boolean does no conversion, so a number 1 is refused rather than read as true.
    if (!scalar.is_boolean()) throw FieldError("expected true or false");
    out = scalar.get<bool>();
}

void Decode(const TableNode& value, std::optional<int>& out) {
    if (value.IsNull()) {
        out.reset();
        return;
    }
    // Decoding into a local first leaves out as it was when the number is malformed.
    int number = 0;
    Decode(value, number);
    out = number;
}

void Decode(const TableNode& value, platform::Vector3& out) {
    if (!value.IsObject()) throw FieldError("expected an object with x, y and z");
    const TableFields fields(value);
    // Each component is required. If y is missing, x has already been written when the error
    // leaves.
    ReadField(fields, "x", out.x);
    ReadField(fields, "y", out.y);
    ReadField(fields, "z", out.z);
}

namespace {
// Matched on the JSON key alone, whichever row type reads it.
constexpr std::array<std::string_view, 3> ElementCodeKeys{"elemental_type", "shield_elemental_type",
                                                          "context_elemental_types"};
constexpr int LastElementCode = static_cast<int>(ElementalType::Freeze);

bool HoldsElementCodes(std::string_view key) {
    return std::find(ElementCodeKeys.begin(), ElementCodeKeys.end(), key) != ElementCodeKeys.end();
}

void CheckElementCode(int value) {
    if (value < 0 || value > LastElementCode)
        throw FieldError("expected an element code from 0 to " + std::to_string(LastElementCode));
}
}  // namespace

void CheckElementCodes(std::string_view key, int value) {
    if (HoldsElementCodes(key)) CheckElementCode(value);
}

void CheckElementCodes(std::string_view key, const std::vector<int>& values) {
    if (!HoldsElementCodes(key)) return;
    for (size_t i = 0; i < values.size(); ++i) {
        try {
            CheckElementCode(values[i]);
        } catch (FieldError& e) {
            // With {3, 12} the second code fails and the error gains "[1]"; ReadField then adds
            // the list's key. An empty list passes.
            throw e.Within("[" + std::to_string(i) + "]");
        }
    }
}

void AppendText(std::string& out, int value) { out += std::to_string(value); }

void AppendText(std::string& out, float value) { out += platform::ToText(value); }

void AppendText(std::string& out, const std::string& value) { out += value; }

void AppendText(std::string& out, bool value) { out += platform::ToText(value); }

void AppendText(std::string& out, const std::optional<int>& value) {
    // An empty optional adds nothing, so an unset ExpireTime prints as "ExpireTime:,".
    if (value) out += std::to_string(*value);
}

void AppendText(std::string& out, const platform::Vector3& value) {
    out += '(';
    out += platform::FormatFixed(value.x, 2);
    out += ", ";
    out += platform::FormatFixed(value.y, 2);
    out += ", ";
    out += platform::FormatFixed(value.z, 2);
    out += ')';
}

}  // namespace game
