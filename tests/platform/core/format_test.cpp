/*
 * Checks number formatting, first for single values against a table and then inside composite
 * patterns with numbered placeholders. The table covers plain output, custom digit patterns and
 * the standard letter formats with an optional precision. A composite pattern hands the text after
 * a placeholder's colon to the same kind of formatting, then pads the result to the width asked
 * for. Patterns that cannot be used must throw std::invalid_argument with the pattern in the
 * message.
 */
#include "platform/core/format.h"

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

// One row of the table: the value, the format applied to it and the exact text expected.
struct Case {
    FormatArg value;
    const char* format;
    const char* expected;
};

// Halves round away from zero on the printed decimal digits, so 2.5 gives 3 and 1.005 to two
// places gives 1.01. A comma after the last digit place divides by a thousand: 1234567 becomes
// 1,235 before the K. Sections split by semicolons serve positive, negative and zero values; when
// the negative section is empty, the first is used with a minus sign.
TEST(Format, NumbersPrintAsTheFormatAsks) {
    const std::vector<Case> cases = {
        // Plain forms: integers in full, floating values by their shortest digits.
        {42, "", "42"},
        {std::numeric_limits<std::int64_t>::min(), "", "-9223372036854775808"},
        {std::numeric_limits<std::uint64_t>::max(), "", "18446744073709551615"},
        {0.1f, "", "0.1"},
        {2.5, "", "2.5"},
        {-0.0, "", "0"},
        {1e15, "", "1E+15"},
        {1.25e-7, "", "1.25E-07"},
        {123456.0, "", "123456"},
        // Custom patterns.
        {5, "00", "05"},
        {123, "00", "123"},
        {3.14159, "0.0", "3.1"},
        {1234567, "#,##0", "1,234,567"},
        {999, "#,##0", "999"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {1.5, "0.##", "1.5"},
        {2.0, "0.##", "2"},
        {0.5, "#.##", ".5"},
        {0, "#", ""},
        {0, "#,##0", "0"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"},
        {2.675, "0.00", "2.68"},  // rounds the digits as they print, not the binary value just below
        {0.15f, "0.0", "0.2"},
        {9.96, "0.0", "10.0"},
        {-0.4, "0", "0"},  // no minus sign on a zero
        {1234567, "#,##0,K", "1,235K"},
        {0.256, "0%", "26%"},
        {42, "'#'0", "#42"},
        {7, "\\#0 pts", "#7 pts"},
        {5, "+0;-0;zero", "+5"},
        {-5, "+0;-0;zero", "-5"},
        {0, "+0;-0;zero", "zero"},
        {0.01, "+0;-0;zero", "zero"},  // rounds to zero, so takes the zero section
        {-3, "0;(0)", "(3)"},
        {-3, "0;", "-3"},
        {5551234, "###-####", "555-1234"},
        {1e20, "0", "100000000000000000000"},
        // Standard formats.
        {1234.5678, "N2", "1,234.57"},
        {1234, "N0", "1,234"},
        {1234, "N", "1,234.00"},
        {-0.005, "N2", "-0.01"},
        {2.5, "F0", "3"},
        {1.005, "F2", "1.01"},
        {7, "F3", "7.000"},
        {42, "D5", "00042"},
        {-42, "D3", "-042"},
        {0.5, "P0", "50 %"},
        {0.12345, "P1", "12.3 %"},
        {1234.5, "n1", "1,234.5"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format::Value(c.value, c.format), c.expected) << "format \"" << c.format << "\"";
    // NaN and the infinities print as words, whatever digit pattern is given.
    EXPECT_EQ(Format::Value(std::numeric_limits<double>::quiet_NaN(), "0.0"), "NaN");
    EXPECT_EQ(Format::Value(-std::numeric_limits<float>::infinity()), "-Infinity");
}

TEST(Format, CompositeFillsPlaceholders) {
    EXPECT_EQ(Format::Composite("{0} of {1}", 3, 10), "3 of 10");
    EXPECT_EQ(Format::Composite("{1}{0}{1}", "a", "b"), "bab");
    // A positive width pads on the left and a negative one on the right; text longer than the
    // width is kept whole.
    EXPECT_EQ(Format::Composite("[{0,5}] [{0,-5}] [{1,3}]", "ab", "long text"), "[   ab] [ab   ] [long text]");
    EXPECT_EQ(Format::Composite("[{0,6:0.0}]", 3.14159), "[   3.1]");
    // Doubled braces stand for one literal brace, so three in a row are a literal brace and the
    // edge of a placeholder.
    EXPECT_EQ(Format::Composite("{{{0}}} }}{{", 1), "{1} }{");
    EXPECT_EQ(Format::Composite("Score: {0:N0} ({1:P0})", 1234567, 0.25f), "Score: 1,234,567 (25 %)");
    EXPECT_EQ(Format::Composite("{0:0.0} is ignored for {1:0.0}", 1.25, "text"), "1.3 is ignored for text");
    EXPECT_EQ(Format::Composite("[{0,4}]", "é"), "[   é]");  // pads by characters, not bytes
    EXPECT_EQ(Format::Composite("no placeholders"), "no placeholders");
    const std::vector<FormatArg> args = {std::string("x"), 2u, 'c'};
    EXPECT_EQ(Format::Composite("{0}{1}{2}", args), "x2c");
}

TEST(Format, BadPatternsThrowNamingThePattern) {
    // The single argument is the double 1.5, which is why {1} is out of range and D2, a format for
    // whole numbers, is refused.
    for (const char* pattern : {"{1}", "{0", "{0,}", "{}", "a } b", "{x}", "{0:D2}", "{0:0.0E+0}", "{0:'0}",
                                "{0:0;0;0;0}", "{0:X4}", "{0:0\\}"}) {
        try {
            Format::Composite(pattern, 1.5);
            // Does not stop the loop, so one run reports every pattern that was wrongly accepted.
            ADD_FAILURE() << "no error for " << pattern;
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(pattern), std::string::npos) << e.what();
        }
    }
}

}  // namespace
