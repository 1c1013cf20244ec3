#pragma once
// Reads the table of localised texts: comma-separated, a header row that is skipped, then rows of exactly 14 fields
// (the key, the English text, a free note column and eleven more languages). Rows end at LF or CR; a quoted field may
// hold commas, line breaks and doubled quotes; a backslash and n stand for a line break. A row of any other length is
// skipped with a warning that gives its row number (counting rows after the header from 1).

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "screens/localisation/device_language.h"

class LocalizationCSVParser {
public:
    /// A language's field in a row.
    enum class LANGUAGE_KEY {
        ENGLISH = 1,
        CHINESE_SIMPLIFIED = 3,
        CHINESE_TRAD = 4,
        FRENCH = 5,
        RUSSIAN = 6,
        SPANISH_MEX = 7,
        JAPANESE = 8,
        KOREAN = 9,
        PORT_BRA = 10,
        GERMAN = 11,
        ITALIAN = 12,
        INDO = 13,
    };
    static constexpr int NUM_FIELDS = 14;

    static bool IsSystemLanguageSupported(DeviceLanguage language);
    /// The column of a language; English, with a warning, for one without a column.
    static LANGUAGE_KEY GetCSVKeyForSystemLanguage(DeviceLanguage language);

    /// Replaces the table with the one in `bytes` (UTF-8).
    void ParseData(std::string_view bytes);

    /// The key's text in the language's column (an empty cell gives true and an empty text); false, with an empty
    /// text and a logged error, when the key is not in the table.
    bool TryGetString(DeviceLanguage language, const std::string& key, std::string& text) const;

    size_t size() const { return m_data.size(); }

    /// Splits the table into rows of fields, as ParseData reads them, header included. For tests and tools.
    static std::vector<std::vector<std::string>> ReadRows(std::string_view bytes);

private:
    using Row = std::array<std::string, NUM_FIELDS>;
    std::unordered_map<std::string, Row> m_data;
};
