#pragma once
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace simdjson::dom {
class element;
class parser;
}  // namespace simdjson::dom

namespace platform {

// One value of a JSON document breaks what its reader expects. `Path` names the key, with list
// indexes and nested keys ("clips[2].length"); the reader puts the file, and the row or node, in
// front: tbhero.json row 3 key "attack": expected a number.
class JsonFieldError : public std::exception {
public:
    explicit JsonFieldError(std::string problem) : problem_(std::move(problem)) {}

    // Puts an outer key or list index in front of the path.
    JsonFieldError& Within(std::string_view segment) {
        if (path_.empty() || path_.front() == '[') path_ = std::string(segment) + path_;
        else path_ = std::string(segment) + "." + path_;
        return *this;
    }
    const std::string& Path() const { return path_; }
    const std::string& Problem() const { return problem_; }
    // ` key "<path>": <problem>`, or `: <problem>` without a path: what follows the file's name.
    std::string Located() const;
    const char* what() const noexcept override { return problem_.c_str(); }

private:
    std::string path_;
    std::string problem_;
};

// Text that is not JSON, or breaks the readers' limits (too deep, too long a list, too large).
class JsonSyntaxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The limits and number readers that every reader of JSON from outside files shares.
class JsonInput {
public:
    // Objects and lists nest at most this deep. Deeper text is refused before anything is built,
    // so no reader (and no copy or text form of a value) recurses without bound.
    static constexpr int kMaxDepth = 128;
    // No outside file is larger, and no list in one holds more items: a hostile file is refused
    // with its reason instead of taking the memory or the time of the device.
    static constexpr size_t kMaxBytes = size_t{64} << 20;
    static constexpr size_t kMaxListItems = 1'000'000;

    // Throws JsonSyntaxError: "not valid JSON: <detail>", "nested deeper than 128 levels", "a list
    // holds more than 1000000 items" or "larger than 64 MB".
    static nlohmann::json Parse(std::string_view text);
    // A regular file read whole, refused unread when larger than kMaxBytes; any failure is an
    // InputFileError "<path>: <problem>". For a reader that parses the text itself (Parse).
    static std::string ReadText(const std::filesystem::path& path);
    // ReadText, then Parse; any failure is an InputFileError "<path>: <problem>".
    static nlohmann::json ReadFile(const std::filesystem::path& path);
    // For a reader that walks a large document without building it: the text parsed into the
    // fast parser's own tree (`root`, valid while `parser` lives and parses nothing else). False,
    // with nothing parsed, when the text breaks the limits, is not JSON or holds what only the
    // reference parser reads as meant: Parse then reads it or tells why not.
    static bool ParseTree(std::string_view text, simdjson::dom::parser& parser, simdjson::dom::element& root);
    // A value of such a tree, built as Parse builds it.
    static nlohmann::json Build(const simdjson::dom::element& value);
    // A parser for a text of this size: the thread's own while nothing else holds it and the text
    // is at most 1 MB (its buffers fit the largest text so far, so they are rarely remade), else a
    // fresh one. Keep it for as long as a tree parsed by it is read.
    static std::shared_ptr<simdjson::dom::parser> FreeParser(size_t textSize);

    // The integer a number holds (a fraction is cut off toward zero) when it lies in [min, max].
    // Throws JsonFieldError "expected a number" or "expected a number from <min> to <max>" ("in
    // the 32-bit integer range" for the whole range of int).
    static int64_t ToInteger(const nlohmann::json& value, int64_t min, int64_t max);
    template <std::integral T>
        requires(sizeof(T) <= sizeof(int32_t))
    static T ToInteger(const nlohmann::json& value, T min = std::numeric_limits<T>::min(),
                       T max = std::numeric_limits<T>::max()) {
        return static_cast<T>(ToInteger(value, static_cast<int64_t>(min), static_cast<int64_t>(max)));
    }
    // A number within the range of float; throws JsonFieldError "expected a number in the float range".
    static float ToFloat(const nlohmann::json& value);

    // The integer under `key` of an object, or `fallback` when the key is absent; the failure
    // names the key.
    template <std::integral T>
        requires(sizeof(T) <= sizeof(int32_t))
    static T Integer(const nlohmann::json& object, std::string_view key, T fallback, T min, T max) {
        auto found = object.find(key);
        if (found == object.end()) return fallback;
        try {
            return ToInteger<T>(*found, min, max);
        } catch (JsonFieldError& e) {
            throw e.Within(key);
        }
    }
    template <std::integral T>
        requires(sizeof(T) <= sizeof(int32_t))
    static T Integer(const nlohmann::json& object, std::string_view key, T fallback) {
        return Integer(object, key, fallback, std::numeric_limits<T>::min(), std::numeric_limits<T>::max());
    }
    static float Float(const nlohmann::json& object, std::string_view key, float fallback);
};

}  // namespace platform
