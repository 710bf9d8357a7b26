/*
 * Compares the texts of NumUnit with tables: plain digits below one million, two decimals and a
 * unit from there on.
 */
#include <gtest/gtest.h>

#include "framework/utils/StringUtils.h"

using game::StringUtils;

TEST(StringUtilsTest, NumUnitWithTheTenThousandUnit) {
    struct Case {
        double num;
        const char* text;
    };
    // 1'001'250 / 10'000 = 100.125 becomes 100.13. The negative number lies below the threshold
    // and stays plain, whatever its size.
    const Case cases[] = {
        {0, "0"},
        {999'999, "999999"},
        {999'999.5, "1000000"},  // still below the threshold, so no unit
        {1'000'000, "100.00万"},
        {1'234'567, "123.46万"},
        {12'345'678, "1234.57万"},
        {1'001'250, "100.13万"},  // halves away from zero
        {2e12, "200000000.00万"},
        {-5'000'000, "-5000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(StringUtils::NumUnit(c.num), c.text) << c.num;
}

TEST(StringUtilsTest, FurtherUnitsEachStandForAnotherHundred) {
    // These units stand for 10^4, 10^6 and 10^8, and the largest that fits is used: 123'456'789 /
    // 10^8 gives 1.23.
    const std::vector<std::string> units{"万", "百万", "亿"};
    EXPECT_EQ(StringUtils::NumUnit(1'234'567, units), "1.23百万");
    EXPECT_EQ(StringUtils::NumUnit(123'456'789, units), "1.23亿");
    EXPECT_EQ(StringUtils::NumUnit(1e12, units), "10000.00亿");  // the last unit takes the rest
    EXPECT_EQ(StringUtils::NumUnit(999'999, units), "999999");
    EXPECT_EQ(StringUtils::NumUnit(12'345'678, {}), "12345678");
}
