/*
 * Tests reading numbers from text and writing them back, with the stress on input that is only
 * partly a number and on values at the edge of their type.
 */
#include "base/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace base {
namespace {

TEST(NumberText, ReadsOnlyAWholeTextThatFits) {
    // The largest value of 32 bits; one more, in the list below, must be refused rather than wrap
    // round.
    EXPECT_EQ(parse_number<std::uint32_t>("+4294967295"), 4294967295U);
    for (const char* text : {"", "+", "-1", "+-0", "++1", " 1", "1 ", "1.0", "4294967296"})
        EXPECT_EQ(parse_number<std::uint32_t>(text), std::nullopt) << text;

    EXPECT_EQ(parse_number<double>("-2.5e3"), -2500.0);
    for (const char* text : {"1,5", "2px", "+-1", "1e999"})
        EXPECT_EQ(parse_number<double>(text), std::nullopt) << text;
}

TEST(NumberText, WritesTheShortestTextThatReadsBack) {
    EXPECT_EQ(real_text(-3000), "-3000.0");
    // The sum is not the double nearest to 0.3, so all these digits are needed to read it back.
    EXPECT_EQ(real_text(0.1 + 0.2), "0.30000000000000004");
    EXPECT_EQ(real_text(1e21), "1e+21");
    EXPECT_EQ(decimal_text(3000), "3000");
    EXPECT_EQ(decimal_text(1e-7), "0.0000001");

    using Limits = std::numeric_limits<double>;
    // Very large, very small and endlessly repeating values must all survive the way through plain
    // decimals.
    for (const double value : {Limits::lowest(), -Limits::min(), 20.0 / 3})
        EXPECT_EQ(parse_number<double>(decimal_text(value)), value);
}

} // namespace
} // namespace base
