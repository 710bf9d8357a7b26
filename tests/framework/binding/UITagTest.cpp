/*
 * Runs a table of JSON values for `uiType` through UITag::Configure and checks, for each, either
 * the stored number or the path and wording of the JsonFieldError.
 */
#include "framework/binding/UITag.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonInput.h"

TEST(UITag, ElementKindIsOneOfTheNineteenOrFailsNamingTheKey) {
    struct Case {
        nlohmann::json uiType;
        std::string problem;  // empty: read
    };
    const Case cases[] = {
        {0, ""},
        {18, ""},
        {2.5, ""},
        {19, "expected a number from 0 to 18"},
        {-1, "expected a number from 0 to 18"},
        {1e20, "expected a number from 0 to 18"},
        {"Text", "expected a number"},
    };
    for (const auto& c : cases) {
        game::UITag tag;
        try {
            tag.Configure({{"uiType", c.uiType}});
            EXPECT_EQ(c.problem, "") << c.uiType;
            // The fraction is cut off, not rounded: for 2.5, get<int>() gives 2 and the tag must
            // hold 2 as well.
            EXPECT_EQ(static_cast<int>(tag.uiType), c.uiType.get<int>());
        } catch (const platform::JsonFieldError& e) {
            EXPECT_EQ(e.Path(), "uiType");
            EXPECT_EQ(e.Problem(), c.problem) << c.uiType;
        }
    }
}
