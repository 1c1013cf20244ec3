// The table reader: how rows, quotes, line breaks and bad rows are read, and the language columns.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "screens/localisation/default_strings.h"
#include "screens/localisation/localization_csv_parser.h"
#include "screens/localisation/text_format.h"
#include "screens/log_catcher.h"

namespace {

const std::string kHeader = "key,en,note,zh,zht,fr,ru,es,ja,ko,pt,de,it,id\n";
// Follows a row's key and English cell, each with its comma: 2 fields, 11 empty ones and the
// quoted last one make the 14 of the header. Without the quotes the last field would not count and
// the row would be skipped.
const std::string kRest = ",,,,,,,,,,,\"\"";  // the note, ten languages and an empty quoted last field

// A missing key is reported as a failure but does not stop the test, and the caller then gets
// whatever the parser left in the text.
std::string English(const LocalizationCSVParser& parser, const std::string& key) {
    std::string text;
    EXPECT_TRUE(parser.TryGetString(DeviceLanguage::English, key, text)) << key;
    return text;
}

// Each row is read by a new parser as the one row after the header. A backslash followed by n, two
// characters in the file, becomes a line break, and so does a real break inside quotes. Spaces
// around a key are part of it, while control bytes before it are not.
TEST(LocalisationTable, FieldsAreReadAsWritten) {
    struct Case {
        const char* what;
        std::string row;
        std::string key, english;
    };
    const Case cases[] = {
        {"plain", "greet,Hello," + kRest, "greet", "Hello"},
        {"comma and doubled quote", "quote,\"Say \"\"hi\"\", then go\"," + kRest, "quote", "Say \"hi\", then go"},
        {"backslash n", "two,Line one\\nLine two," + kRest, "two", "Line one\nLine two"},
        {"quoted over two lines", "wrap,\"Line one\nLine two\"," + kRest, "wrap", "Line one\nLine two"},
        {"CR LF inside quotes gives two breaks", "crlf,\"a\r\nb\"," + kRest, "crlf", "a\n\nb"},
        {"empty English cell", "blank,," + kRest, "blank", ""},
        {"leading control bytes skipped", "\t\x01tab,Tabbed," + kRest, "tab", "Tabbed"},
        {"key kept as it stands", " Spaced Key ,Yes," + kRest, " Spaced Key ", "Yes"},
    };
    for (const Case& c : cases) {
        LocalizationCSVParser parser;
        parser.ParseData(kHeader + c.row + "\n");
        ASSERT_EQ(parser.size(), 1u) << c.what;
        EXPECT_EQ(English(parser, c.key), c.english) << c.what;
    }
}

// A row must have exactly 14 fields. Those with fewer or more are dropped with a warning that
// gives the number found, and reading goes on with the next row.
TEST(LocalisationTable, RowsOfTheWrongLengthAreSkippedWithTheirRowNumber) {
    struct Case {
        const char* what;
        std::string row;
        int fields;
    };
    const Case cases[] = {
        {"unquoted empty last field does not count", "k,a,,,,,,,,,,,,", 13},
        {"too many", "k,a,,,,,,,,,,,,,\"\"", 15},
        {"text after a closing quote is a field of its own", "k,\"a\"b," + kRest, 15},
        {"one field", "lonely", 1},
    };
    for (const Case& c : cases) {
        LogCatcher log;
        LocalizationCSVParser parser;
        // The good row before is number 1 and the bad one number 2, as the blank line between them
        // is not counted. The good row after shows that the reader recovers.
        parser.ParseData(kHeader + "ok,Fine," + kRest + "\n\n" + c.row + "\nafter,Still read," + kRest + "\n");
        EXPECT_EQ(parser.size(), 2u) << c.what;
        // Row numbers count rows after the header; the blank line is no row.
        EXPECT_TRUE(log.Has("[LocalizationCSVParser] found " + std::to_string(c.fields) + " fields on lineNumber 2",
                            LogKind::Warning))
            << c.what;
        EXPECT_EQ(English(parser, "after"), "Still read");
    }
}

TEST(LocalisationTable, LaterRowsWinAndAnOpenQuoteEndsTheTable) {
    LocalizationCSVParser parser;
    // A single carriage return ends a row here. The quote opened in the last row is never closed,
    // so that row runs to the end of the data and is not stored, which leaves one key with its
    // second value.
    parser.ParseData(kHeader + "k,First," + kRest + "\rk,Second," + kRest + "\rx,\"never closed" + kRest + "\r");
    EXPECT_EQ(English(parser, "k"), "Second");
    EXPECT_EQ(parser.size(), 1u);

    LocalizationCSVParser headerOnly;
    headerOnly.ParseData(kHeader);
    LogCatcher log;
    // Filled beforehand to show that a failed look-up empties the text and does not leave the old
    // value in it.
    std::string text = "x";
    EXPECT_FALSE(headerOnly.TryGetString(DeviceLanguage::English, "k", text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(log.Has("[LocalizationCSVParser] TryGetString(English, k) failed with exception: ", LogKind::Error));
}

// Plain Chinese shares the simplified column. A language without a column, Dutch here, is sent to
// the English one with a warning and is reported as unsupported.
TEST(LocalisationTable, LanguagesReadTheirColumns) {
    using K = LocalizationCSVParser::LANGUAGE_KEY;
    struct Case {
        DeviceLanguage language;
        K column;
        bool supported;
    };
    const Case cases[] = {
        {DeviceLanguage::Portuguese, K::PORT_BRA, true},
        {DeviceLanguage::Chinese, K::CHINESE_SIMPLIFIED, true},
        {DeviceLanguage::ChineseSimplified, K::CHINESE_SIMPLIFIED, true},
        {DeviceLanguage::ChineseTraditional, K::CHINESE_TRAD, true},
        {DeviceLanguage::Spanish, K::SPANISH_MEX, true},
        {DeviceLanguage::Indonesian, K::INDO, true},
        {DeviceLanguage::Dutch, K::ENGLISH, false},
    };
    for (const Case& c : cases) {
        // A new catcher for each case, so that the warning for Dutch cannot be seen by another
        // case.
        LogCatcher log;
        EXPECT_EQ(LocalizationCSVParser::GetCSVKeyForSystemLanguage(c.language), c.column);
        EXPECT_EQ(LocalizationCSVParser::IsSystemLanguageSupported(c.language), c.supported);
        EXPECT_EQ(log.Has("GetCSVKeyForSystemLanguage unknown SystemLanguage: Dutch", LogKind::Warning),
                  c.language == DeviceLanguage::Dutch);
    }
    LocalizationCSVParser parser;
    // Each cell holds its own column's short name, so the text read back shows which column was
    // used: pt is the eleventh field and de the twelfth.
    parser.ParseData(kHeader + "k,en,note,zh,zht,fr,ru,es,ja,ko,pt,de,it,id\n");
    std::string text;
    ASSERT_TRUE(parser.TryGetString(DeviceLanguage::Portuguese, "k", text));
    EXPECT_EQ(text, "pt");
    ASSERT_TRUE(parser.TryGetString(DeviceLanguage::German, "k", text));
    EXPECT_EQ(text, "de");
}

/// The highest placeholder number of a text, -1 for none.
int HighestPlaceholder(const std::string& text) {
    int highest = -1;
    // Looks at the one digit after each brace, so it tells 0 to 9 apart: the text
    // {0:00}:{1:00}:{2:00} gives 2. The size check covers a brace at the very end, and the cast is
    // needed because isdigit must not be given a negative char, which a byte of a non-English
    // letter can be.
    for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
        if (at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1])))
            highest = std::max(highest, text[at + 1] - '0');
    return highest;
}

TEST(LocalisationTable, TheShippedTableHasEveryBuiltInKeyInEnglishWithTheSamePlaceholders) {
    // Opened as binary so the parser gets the line ends exactly as they are in the file. The path
    // comes from a macro that the build must define.
    std::ifstream file(std::string(QM_SOURCE_ASSETS) + "/text/localisation.csv", std::ios::binary);
    ASSERT_TRUE(file);
    std::stringstream bytes;
    bytes << file.rdbuf();
    LogCatcher log;
    LocalizationCSVParser parser;
    parser.ParseData(bytes.str());
    // Rows of the wrong length are skipped with a warning, so none here means that no row was lost
    // that way.
    EXPECT_EQ(log.Count(LogKind::Warning), 0);
    // A fixed count: adding or removing a built-in text means changing this number too.
    EXPECT_EQ(DefaultStrings::Pairs().size(), 144u);
    for (const auto& [key, builtIn] : DefaultStrings::Pairs()) {
        std::string text;
        ASSERT_TRUE(parser.TryGetString(DeviceLanguage::English, key, text)) << key;
        EXPECT_EQ(text, builtIn) << "the shipped English is the built-in text as it stands: " << key;
        EXPECT_FALSE(text.empty()) << key;
        EXPECT_EQ(HighestPlaceholder(text), HighestPlaceholder(builtIn)) << key;
        // Numbers start at 0, so a highest of 2 needs 3 parameters, and a text with none gives -1
        // + 1 = 0. The value 7 is arbitrary, as the check is that formatting succeeds.
        TextParams params(static_cast<size_t>(HighestPlaceholder(text) + 1), TextParam(7));
        EXPECT_TRUE(TextFormat::Format(text, params)) << key;
    }
}

}  // namespace
