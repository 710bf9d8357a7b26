/*
 * Checks the exact text that ToText gives for booleans and floating-point values, and that
 * FormatNumber gives for a number under a pattern of zeros.
 */
#include "platform/core/ValueText.h"

#include <gtest/gtest.h>

#include <string>

using platform::FormatNumber;
using platform::ToText;

TEST(ValueText, BooleansAndShortestFloats) {
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(0.1f), "0.1");
    // Eight digits are the fewest that read back as the same float.
    EXPECT_EQ(ToText(1.0f / 3.0f), "0.33333334");
    EXPECT_EQ(ToText(5.0f), "5");
    EXPECT_EQ(ToText(-2.5), "-2.5");
    EXPECT_EQ(ToText(1e300 * 1e300), "Infinity");
    EXPECT_EQ(ToText(1.7976931348623157e308), "1.7976931348623157e+308");
}

TEST(ValueText, NumberPatterns) {
    struct Case {
        double value;
        const char* pattern;
        std::string text;
    };
    // Halves round away from zero: 2.5 gives 3 and -2.5 gives -3. Rounding can add a digit, as
    // 9.995 becomes 10.00, and a negative value that rounds to zero loses its minus sign.
    const Case cases[] = {
        {100.125, "0.00", "100.13"}, {0.5, "0", "1"},     {1.5, "0", "2"},        {2.5, "0", "3"},
        {-2.5, "0", "-3"},           {0.004, "0.00", "0.00"}, {-0.004, "0.00", "0.00"}, {12.0, "0.00", "12.00"},
        {9.995, "0.00", "10.00"},   {99999.5, "0", "100000"}, {3.14159, "0.0", "3.1"},  {0, "0", "0"},
        // Values whose fixed form is longer than any short buffer: every digit of the double is written.
        {1e64, "0", "10000000000000000213204190094543968723012578712679649467743338496"},
        {-1e64, "0.0", "-10000000000000000213204190094543968723012578712679649467743338496.0"},
        {5e-324, "0.00", "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatNumber(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
    const std::string largest = FormatNumber(1.7976931348623157e308, "0.0");
    // 309 digits before the point, the point itself and one decimal make 311 characters.
    EXPECT_EQ(largest.size(), 311u);
    EXPECT_TRUE(largest.starts_with("17976931348623157")) << largest;
    EXPECT_TRUE(largest.ends_with("368.0")) << largest;
}
