// Filling placeholders: the forms the game's texts use, and the mistakes that must not pass silently.

#include <gtest/gtest.h>

#include "screens/localisation/text_format.h"

namespace {

TEST(TextFormat, PlaceholdersAreFilled) {
    struct Case {
        const char* pattern;
        TextParams params;
        const char* expected;
    };
    // A tie rounds away from zero: 2.25 is exact in binary and must give 2.3, where rounding to
    // even would give 2.2. A positive width pads on the left, a negative one on the right. The
    // minus sign is not counted among the zeros, so -4 under 000 is -004, and a text ignores a
    // number format.
    const Case cases[] = {
        {"Time Remaining {0:00}:{1:00}:{2:00}", {5, 7, 30}, "Time Remaining 05:07:30"},
        {"Free Chest In\n{0:0}:{1:00}", {3, 5}, "Free Chest In\n3:05"},
        {"The {0} leveled up! Upgrade the {0}!", {"Ninja"}, "The Ninja leveled up! Upgrade the Ninja!"},
        {"<color='#ffea00'>{0}</color> gold", {int64_t{1350}}, "<color='#ffea00'>1350</color> gold"},
        {"{0:0.0}x", {2.25}, "2.3x"},
        {"[{0,4}|{1,-4}]", {5, "ab"}, "[   5|ab  ]"},
        {"{{0}} stays", {}, "{0} stays"},
        {"{0:00}", {"text"}, "text"},
        {"{0:000}", {-4}, "-004"},
    };
    // A refused pattern yields the fallback text, which no case expects, so it fails as an
    // ordinary mismatch.
    for (const Case& c : cases) EXPECT_EQ(TextFormat::Format(c.pattern, c.params).value_or("<failed>"), c.expected);
}

TEST(TextFormat, BadPlaceholdersAreRefusedWithWhereAndWhy) {
    struct Case {
        const char* pattern;
        TextParams params;
        const char* why;
    };
    const Case cases[] = {
        {"Challenge complete!\n{0}\n{1}", {"Win"}, "placeholder {1} with 1 parameters given"},
        {"Broken {0", {1}, "an unclosed '{'"},
        {"Stray } here", {}, "a lone '}'"},
        {"{name}", {1}, "a placeholder without a number"},
        {"{0:N2}", {1}, "the format \"N2\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(TextFormat::Format(c.pattern, c.params, &error)) << c.pattern;
        // Only a part is looked for, so the message may say more around it.
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
    }
}

}  // namespace
