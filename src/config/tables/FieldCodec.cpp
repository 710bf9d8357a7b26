#include "config/tables/FieldCodec.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/ValueText.h"

namespace game {

namespace {

double NumberOf(const nlohmann::json& value) {
    if (!value.is_number()) throw FieldError("expected a number");
    return value.get<double>();
}

}  // namespace

void Decode(const nlohmann::json& value, int& out) {
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    const char* outOfRange = "expected a number in the 32-bit integer range";
    if (value.is_number_unsigned()) {
        auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(max)) throw FieldError(outOfRange);
        out = static_cast<int>(number);
    } else if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < min || number > max) throw FieldError(outOfRange);
        out = static_cast<int>(number);
    } else {
        double truncated = std::trunc(NumberOf(value));
        if (!(truncated >= min && truncated <= max)) throw FieldError(outOfRange);
        out = static_cast<int>(truncated);
    }
}

void Decode(const nlohmann::json& value, float& out) {
    double number = NumberOf(value);
    if (!(std::fabs(number) <= FLT_MAX)) throw FieldError("expected a number in the float range");
    out = static_cast<float>(number);
}

void Decode(const nlohmann::json& value, std::string& out) {
    if (!value.is_string()) throw FieldError("expected a string");
    out = value.get<std::string>();
}

void Decode(const nlohmann::json& value, bool& out) {
    if (!value.is_boolean()) throw FieldError("expected true or false");
    out = value.get<bool>();
}

void Decode(const nlohmann::json& value, std::optional<int>& out) {
    if (value.is_null()) {
        out.reset();
        return;
    }
    int number = 0;
    Decode(value, number);
    out = number;
}

void Decode(const nlohmann::json& value, platform::Vector3& out) {
    if (!value.is_object()) throw FieldError("expected an object with x, y and z");
    ReadField(value, "x", out.x);
    ReadField(value, "y", out.y);
    ReadField(value, "z", out.z);
}

void AppendText(std::string& out, int value) { out += std::to_string(value); }

void AppendText(std::string& out, float value) { out += platform::ToText(value); }

void AppendText(std::string& out, const std::string& value) { out += value; }

void AppendText(std::string& out, bool value) { out += platform::ToText(value); }

void AppendText(std::string& out, const std::optional<int>& value) {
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
