#include "platform/core/JsonInput.h"

#include <simdjson.h>

#include <array>
#include <cfloat>
#include <cmath>
#include <optional>

#include "platform/core/InputFile.h"

namespace platform {
namespace {
// The position of the quote that closes the string opened at `open`: the first one after it not
// escaped by an odd run of backslashes; the text's size when the string is not closed.
size_t ClosingQuote(std::string_view text, size_t open) {
    for (size_t at = open + 1;; ++at) {
        at = text.find('"', at);
        if (at == std::string_view::npos) return text.size();
        size_t backslashes = 0;
        while (text[at - 1 - backslashes] == '\\') ++backslashes;
        if (backslashes % 2 == 0) return at;
    }
}

// The bytes that matter to the limits outside strings.
constexpr std::array<bool, 256> kMarks = [] {
    std::array<bool, 256> marks{};
    for (unsigned char c : std::string_view("\"[]{},")) marks[c] = true;
    return marks;
}();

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
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!kMarks[static_cast<unsigned char>(c)]) continue;
        if (c == '"') {
            i = ClosingQuote(text, i);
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

// Whether a parsed value keeps the limits BreaksLimits checks in its text, `depth` objects and
// lists around it: no deeper nesting, no longer list. Walking the tree costs less than the text;
// only objects and lists are stepped into.
bool KeepsLimits(simdjson::dom::element value, int depth) {
    using Type = simdjson::dom::element_type;
    const auto keeps = [depth](simdjson::dom::element inner) {
        const Type type = inner.type();
        return (type != Type::ARRAY && type != Type::OBJECT) || KeepsLimits(inner, depth + 1);
    };
    const Type type = value.type();
    if (type != Type::ARRAY && type != Type::OBJECT) return true;
    if (depth == JsonInput::kMaxDepth) return false;
    if (type == Type::OBJECT) {
        for (auto [key, member] : simdjson::dom::object(value))
            if (!keeps(member)) return false;
        return true;
    }
    const simdjson::dom::array items(value);
    if (items.size() > JsonInput::kMaxListItems) return false;
    for (simdjson::dom::element item : items)
        if (!keeps(item)) return false;
    return true;
}

// The text holds what the two parsers read differently: a \u escape of a UTF-16 surrogate, or
// -0 without a fraction or exponent (an integer for the reference parser).
bool NeedsReferenceParser(std::string_view text) {
    for (size_t at = text.find("\\u"); at != std::string_view::npos; at = text.find("\\u", at + 2))
        if (at + 2 < text.size() && (text[at + 2] == 'd' || text[at + 2] == 'D')) return true;
    for (size_t at = text.find("-0"); at != std::string_view::npos; at = text.find("-0", at + 2))
        if (at + 2 == text.size() || std::string_view(".eE").find(text[at + 2]) == std::string_view::npos)
            return true;
    return false;
}

nlohmann::json Build(simdjson::dom::element element) {
    using Type = simdjson::dom::element_type;
    switch (element.type()) {
        case Type::OBJECT: {
            nlohmann::json object = nlohmann::json::object();
            auto& members = *object.get_ptr<nlohmann::json::object_t*>();
            // A repeated key keeps its last value, as the reference parser does.
            for (auto [key, value] : simdjson::dom::object(element))
                members.insert_or_assign(std::string(key), Build(value));
            return object;
        }
        case Type::ARRAY: {
            const simdjson::dom::array items(element);
            nlohmann::json::array_t list;
            list.reserve(items.size());
            for (simdjson::dom::element item : items) list.push_back(Build(item));
            return nlohmann::json(std::move(list));
        }
        case Type::INT64: {
            const int64_t number = int64_t(element);
            // A number without a sign is unsigned there, whatever its size.
            if (number >= 0) return nlohmann::json(static_cast<uint64_t>(number));
            return nlohmann::json(number);
        }
        case Type::UINT64:
            return nlohmann::json(uint64_t(element));
        case Type::DOUBLE:
            return nlohmann::json(double(element));
        case Type::STRING:
            return nlohmann::json(std::string(std::string_view(element)));
        case Type::BOOL:
            return nlohmann::json(bool(element));
        case Type::NULL_VALUE:
            break;
    }
    return nlohmann::json();
}

// The parsed text by the fast parser, or nothing where only the reference parser can tell the
// value or the error: both accept the same texts within the limits and build the same values, and
// every error text comes from the reference parser.
std::optional<nlohmann::json> FastParse(std::string_view text) {
    auto parser = JsonInput::FreeParser(text.size());
    simdjson::dom::element root;
    if (!JsonInput::ParseTree(text, *parser, root)) return std::nullopt;
    return Build(root);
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
    if (auto parsed = FastParse(text)) return std::move(*parsed);
    if (std::string why = BreaksLimits(text); !why.empty()) throw JsonSyntaxError(why);
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        throw JsonSyntaxError(std::string("not valid JSON: ") + e.what());
    }
}

bool JsonInput::ParseTree(std::string_view text, simdjson::dom::parser& parser, simdjson::dom::element& root) {
    // Empty text may come without a buffer, which the fast parser would copy from.
    if (text.empty() || text.size() > kMaxBytes || NeedsReferenceParser(text)) return false;
    return parser.parse(text.data(), text.size()).get(root) == simdjson::SUCCESS && KeepsLimits(root, 0);
}

std::shared_ptr<simdjson::dom::parser> JsonInput::FreeParser(size_t textSize) {
    constexpr size_t kReusedCapacity = size_t{1} << 20;
    thread_local auto reused = std::make_shared<simdjson::dom::parser>();
    if (textSize <= kReusedCapacity && reused.use_count() == 1) return reused;
    return std::make_shared<simdjson::dom::parser>();
}

nlohmann::json JsonInput::Build(const simdjson::dom::element& value) {
    return platform::Build(value);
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
