#include "platform/core/JsonInput.h"

#include <gtest/gtest.h>
#include <simdjson.h>

#include <string>
#include <string_view>
#include <vector>

namespace {
using nlohmann::json;
using platform::JsonInput;
using platform::JsonSyntaxError;

// Equal values of equal kinds all the way down (json's == takes 1 and 1u, or 1 and 1.0, for equal).
bool SameKinds(const json& a, const json& b) {
    if (a.type() != b.type() || a != b) return false;
    if (a.is_object()) {
        for (auto it = a.begin(); it != a.end(); ++it)
            if (!SameKinds(*it, b.at(it.key()))) return false;
    } else if (a.is_array()) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!SameKinds(a[i], b[i])) return false;
    }
    return true;
}

// Whatever parser sits under the reader, a text reads as the reference parser reads it: the same
// values of the same number kinds, or the same error.
TEST(JsonInputTest, ReadsEveryTextAsTheReferenceParser) {
    const std::vector<std::string> texts = {
        R"({"b": [1, -2, 3.5, true, false, null], "a": {"x": "y"}})",
        "0", "-0", "-0.0", "12", "-12", "1.0", "1E2", "1e-400", "-1e-400", "1e400", "-1e400",
        "9223372036854775807", "9223372036854775808", "18446744073709551615", "18446744073709551616",
        "-9223372036854775808", "-9223372036854775809", "123456789012345678901234567890",
        R"({"k": 1, "k": 2})", R"({"k": {"a": 1}, "k": [2]})",
        R"("\u00e9\u4e2d")", R"("\ud83d\ude00")", R"("\ud800")", R"("\udc00")", R"("\ud800\u0041")",
        R"("\u0000")", "\"tab\tinside\"", "\"\xff\"", "\xef\xbb\xbf[1]", " [ 1 , 2 ] ", "[1,]", "{\"a\":1,}",
        "01", "1.", ".5", "+1", "[1] [2]", "", "nul", "\"open", "[\"\\\"\"]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string expectedError;
        json expected;
        try {
            expected = json::parse(text);
        } catch (const json::exception& e) {
            expectedError = std::string("not valid JSON: ") + e.what();
        }
        try {
            const json read = JsonInput::Parse(text);
            EXPECT_EQ(expectedError, "");
            EXPECT_TRUE(SameKinds(read, expected)) << read.dump();
        } catch (const JsonSyntaxError& e) {
            EXPECT_EQ(e.what(), expectedError);
        }
    }
    EXPECT_THROW(JsonInput::Parse(std::string_view()), JsonSyntaxError);  // no buffer at all
}

// The limits count brackets outside strings only; a quote after an odd run of backslashes stays
// inside its string, after an even run it closes it.
TEST(JsonInputTest, CountsBracketsOutsideStringsOnly) {
    const std::string deep = std::string(JsonInput::kMaxDepth, '[');
    const std::string close = std::string(JsonInput::kMaxDepth, ']');
    EXPECT_NO_THROW(JsonInput::Parse("[\"\\\"" + deep + "\"]"));
    EXPECT_NO_THROW(JsonInput::Parse("[\"\\\\\\\"" + deep + "\"]"));
    EXPECT_NO_THROW(JsonInput::Parse("[\"\\\\\"," + deep.substr(1) + close.substr(1) + "]"));
    try {
        JsonInput::Parse("[\"\\\\\"," + deep + close + "]");
        FAIL() << "a list nested 129 levels was read";
    } catch (const JsonSyntaxError& e) {
        EXPECT_STREQ(e.what(), "nested deeper than 128 levels");
    }
}

// The parsed tree stands for the text only where Parse reads it: the tree built is what Parse
// gives; where Parse refuses the text (not JSON, beyond a limit) or only the reference parser reads
// it as meant, there is no tree. Texts at the limits themselves still give one.
TEST(JsonInputTest, GivesATreeOnlyWhereParseReadsTheTextAsTheTreeHoldsIt) {
    const auto nested = [](int levels, const std::string& open, const std::string& close) {
        std::string text;
        for (int i = 0; i < levels; ++i) text += open;
        text += "1";
        for (int i = 0; i < levels; ++i) text += close;
        return text;
    };
    const auto list = [](size_t items) {
        std::string text = "[0";
        for (size_t i = 1; i < items; ++i) text += ",0";
        return text + "]";
    };
    const int depth = JsonInput::kMaxDepth;
    const struct {
        std::string text;
        bool tree;
        bool read;  // by Parse
    } cases[] = {
        {R"({"b": [1, -2, 3.5, true, false, null], "a": {"x": "y"}, "a": 7})", true, true},
        {nested(depth, "[", "]"), true, true},
        {nested(depth / 2, "{\"k\":[", "]}"), true, true},
        {nested(depth + 1, "[", "]"), false, false},
        {"[" + nested(depth / 2, "{\"k\":[", "]}") + "]", false, false},
        {"[\"" + std::string(depth + 1, '[') + "\"]", true, true},
        {list(JsonInput::kMaxListItems), true, true},
        {list(JsonInput::kMaxListItems + 1), false, false},
        {"{\"a\": " + list(JsonInput::kMaxListItems + 1) + "}", false, false},
        {R"("\ud83d\ude00")", false, true},
        {"-0", false, true},
        {"[1,]", false, false},
        {"", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        simdjson::dom::parser parser;
        simdjson::dom::element root;
        const bool tree = JsonInput::ParseTree(c.text, parser, root);
        EXPECT_EQ(tree, c.tree);
        if (!c.read) {
            EXPECT_THROW(JsonInput::Parse(c.text), JsonSyntaxError);
        } else if (tree) {
            EXPECT_TRUE(SameKinds(JsonInput::Build(root), JsonInput::Parse(c.text)));
        }
    }
}

}  // namespace
