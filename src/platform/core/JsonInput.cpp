#include "platform/core/JsonInput.h"

#include <cfloat>
#include <cmath>

#include "platform/core/InputFile.h"

namespace platform {
namespace {
// Why the text breaks the readers' limits (nesting too deep, a list too long), before anything is
// built; empty when it keeps them. Brackets inside strings are not counted. Malformed text is left
// for the parser to report.
std::string BreaksLimits(std::string_view text) {
    // Per open level: whether it is a list and the items seen so far (commas, plus the first).
    struct Level {
        bool list;
        size_t items;
    };
    Level levels[JsonInput::kMaxDepth + 1];
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (depth == JsonInput::kMaxDepth)
                return "nested deeper than " + std::to_string(JsonInput::kMaxDepth) + " levels";
            levels[depth++] = {c == '[', 0};
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        } else if (c == ',' && depth > 0 && levels[depth - 1].list &&
                   ++levels[depth - 1].items >= JsonInput::kMaxListItems) {
            return "a list holds more than " + std::to_string(JsonInput::kMaxListItems) + " items";
        }
    }
    return "";
}

std::string TooLarge() {
    return "larger than " + std::to_string(JsonInput::kMaxBytes >> 20) + " MB";
}

std::string RangeText(int64_t min, int64_t max) {
    if (min == std::numeric_limits<int32_t>::min() && max == std::numeric_limits<int32_t>::max())
        return "expected a number in the 32-bit integer range";
    return "expected a number from " + std::to_string(min) + " to " + std::to_string(max);
}
}  // namespace

std::string JsonFieldError::Located() const {
    return (path_.empty() ? "" : " key \"" + path_ + "\"") + ": " + problem_;
}

nlohmann::json JsonInput::Parse(std::string_view text) {
    if (text.size() > kMaxBytes) throw JsonSyntaxError(TooLarge());
    if (std::string why = BreaksLimits(text); !why.empty()) throw JsonSyntaxError(why);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonSyntaxError(std::string("not valid JSON: ") + e.what());
    }
}

std::string JsonInput::ReadText(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxBytes) throw InputFileError(path, TooLarge());
    return InputFile::Read(path);
}

nlohmann::json JsonInput::ReadFile(const std::filesystem::path& path) {
    const std::string text = ReadText(path);
    try {
        return Parse(text);
    } catch (const JsonSyntaxError& e) {
        throw InputFileError(path, e.what());
    }
}

int64_t JsonInput::ToInteger(const nlohmann::json& value, int64_t min, int64_t max) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<uint64_t>();
        if (max < 0 || number > static_cast<uint64_t>(max)) throw JsonFieldError(RangeText(min, max));
        const auto signedNumber = static_cast<int64_t>(number);
        if (signedNumber < min) throw JsonFieldError(RangeText(min, max));
        return signedNumber;
    }
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        if (number < min || number > max) throw JsonFieldError(RangeText(min, max));
        return number;
    }
    if (!value.is_number()) throw JsonFieldError("expected a number");
    // Compared as doubles before any conversion: a double outside the integer's range has no
    // defined conversion.
    const double truncated = std::trunc(value.get<double>());
    if (!(truncated >= static_cast<double>(min) && truncated < static_cast<double>(max) + 1.0))
        throw JsonFieldError(RangeText(min, max));
    return static_cast<int64_t>(truncated);
}

float JsonInput::ToFloat(const nlohmann::json& value) {
    if (!value.is_number()) throw JsonFieldError("expected a number");
    const double number = value.get<double>();
    if (!(std::fabs(number) <= FLT_MAX)) throw JsonFieldError("expected a number in the float range");
    return static_cast<float>(number);
}

float JsonInput::Float(const nlohmann::json& object, std::string_view key, float fallback) {
    auto found = object.find(key);
    if (found == object.end()) return fallback;
    try {
        return ToFloat(*found);
    } catch (JsonFieldError& e) {
        throw e.Within(key);
    }
}

}  // namespace platform
