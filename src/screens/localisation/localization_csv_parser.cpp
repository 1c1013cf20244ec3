/*
 * Turns the bytes of a table into a map from key to row, in stages. SplitLines cuts the bytes into
 * lines, ReadRow builds one row of fields from one or more of them, and ForEachRow hands the rows
 * to a callback, which ParseData and ReadRows each supply. TryGetString then finds a row by key
 * and takes the language's column from it. The lines are views into the caller's bytes, which must
 * outlive the parse; the fields are copies.
 */
#include "screens/localisation/localization_csv_parser.h"

#include "platform/core/log.h"

namespace {

/// The lines of the table: each LF or CR byte ends one, so CR LF leaves an empty line between.
std::vector<std::string_view> SplitLines(std::string_view bytes) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' || bytes[i] == '\r') {
            lines.push_back(bytes.substr(start, i - start));
            start = i + 1;
        }
    // A last line without a line end still counts, while a line end at the very end adds no empty
    // line.
    if (start < bytes.size()) lines.push_back(bytes.substr(start));
    return lines;
}

// Runs before quotes and commas are looked at, so a break written as backslash and n lands inside
// its field and cannot end the row. A backslash before another character, or at the end of the
// line, stays.
std::string WithLineBreaks(std::string_view line) {
    std::string text;
    text.reserve(line.size());
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
            text += '\n';
            ++i;
        } else {
            text += line[i];
        }
    }
    return text;
}

/// Reads one row from lines[at] on, moving `at` past the lines it used. False when the data ends inside a quoted
/// field.
bool ReadRow(const std::vector<std::string_view>& lines, size_t& at, std::vector<std::string>& fields) {
    fields.clear();
    std::string line = WithLineBreaks(lines[at++]);
    std::string field;
    // Tells an empty rest after a comma from a row that has had no comma yet.
    bool sawComma = false;
    size_t i = 0;
    while (true) {
        if (i < line.size() && line[i] == '"') {
            // A quoted field, perhaps over several lines.
            ++i;
            while (true) {
                if (i >= line.size()) {
                    if (at >= lines.size()) return false;
                    // SplitLines took the line end away, so it is put back as LF before the field
                    // goes on with the next line.
                    field += '\n';
                    line = WithLineBreaks(lines[at++]);
                    i = 0;
                    continue;
                }
                if (line[i] == '"') {
                    // A doubled quote is one quote of the text: "a""b" reads as a"b. A single one
                    // closes the field.
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
            fields.push_back(std::move(field));
            // A moved-from string has no guaranteed content, so it is emptied before the next
            // field is added to it.
            field.clear();
            if (i >= line.size()) return true;
            if (line[i] == ',') {
                sawComma = true;
                ++i;
                continue;
            }
            // Anything between the closing quote and the next comma makes a field of its own.
        }
        size_t comma = line.find(',', i);
        // The last field of the row: a,b, gives two fields, whereas a,b,"" gives three, because
        // the quoted empty field was added above.
        if (comma == std::string::npos) {
            field = line.substr(i);
            // An unquoted empty field after the last comma does not count.
            if (!field.empty() || !sawComma) fields.push_back(std::move(field));
            return true;
        }
        fields.push_back(line.substr(i, comma - i));
        sawComma = true;
        i = comma + 1;
    }
}

/// Reads the rows of the table in order; stops at data that ends inside a quoted field.
template <class Use>
void ForEachRow(std::string_view bytes, Use use) {
    std::vector<std::string_view> lines = SplitLines(bytes);
    std::vector<std::string> fields;
    size_t at = 0;
    while (at < lines.size()) {
        // A reference, so that the trimming below changes the entry ReadRow reads.
        std::string_view& line = lines[at];
        // Bytes below 32, such as tabs, are dropped from the start of a row, but spaces stay.
        // Without the unsigned cast, UTF-8 bytes above 127 could be negative and be dropped too.
        // Further lines of a quoted field are not trimmed, as ReadRow takes them itself.
        size_t skip = 0;
        while (skip < line.size() && static_cast<unsigned char>(line[skip]) < 32) ++skip;
        line.remove_prefix(skip);
        // Empty lines, such as those CR LF leaves, are no rows and so do not advance ParseData's
        // row number.
        if (line.empty()) {
            ++at;
            continue;
        }
        if (!ReadRow(lines, at, fields)) return;
        use(fields);
    }
}

}  // namespace

bool LocalizationCSVParser::IsSystemLanguageSupported(DeviceLanguage language) {
    // These are the languages GetCSVKeyForSystemLanguage has a case for. Keep the two lists alike:
    // a language added only here would be looked up in the English column, with a warning.
    switch (language) {
        case DeviceLanguage::Chinese:
        case DeviceLanguage::English:
        case DeviceLanguage::French:
        case DeviceLanguage::German:
        case DeviceLanguage::Indonesian:
        case DeviceLanguage::Italian:
        case DeviceLanguage::Japanese:
        case DeviceLanguage::Korean:
        case DeviceLanguage::Portuguese:
        case DeviceLanguage::Russian:
        case DeviceLanguage::Spanish:
        case DeviceLanguage::ChineseSimplified:
        case DeviceLanguage::ChineseTraditional:
            return true;
        default:
            return false;
    }
}

LocalizationCSVParser::LANGUAGE_KEY LocalizationCSVParser::GetCSVKeyForSystemLanguage(DeviceLanguage language) {
    switch (language) {
        case DeviceLanguage::Chinese:
        case DeviceLanguage::ChineseSimplified:
            return LANGUAGE_KEY::CHINESE_SIMPLIFIED;
        case DeviceLanguage::ChineseTraditional:
            return LANGUAGE_KEY::CHINESE_TRAD;
        case DeviceLanguage::English:
            return LANGUAGE_KEY::ENGLISH;
        case DeviceLanguage::French:
            return LANGUAGE_KEY::FRENCH;
        case DeviceLanguage::German:
            return LANGUAGE_KEY::GERMAN;
        case DeviceLanguage::Indonesian:
            return LANGUAGE_KEY::INDO;
        case DeviceLanguage::Italian:
            return LANGUAGE_KEY::ITALIAN;
        case DeviceLanguage::Japanese:
            return LANGUAGE_KEY::JAPANESE;
        case DeviceLanguage::Korean:
            return LANGUAGE_KEY::KOREAN;
        case DeviceLanguage::Portuguese:
            return LANGUAGE_KEY::PORT_BRA;
        case DeviceLanguage::Russian:
            return LANGUAGE_KEY::RUSSIAN;
        case DeviceLanguage::Spanish:
            return LANGUAGE_KEY::SPANISH_MEX;
        default:
            Log::Warning("[LocalizationCSVParser] GetCSVKeyForSystemLanguage unknown SystemLanguage: " +
                         DeviceLanguages::Name(language));
            return LANGUAGE_KEY::ENGLISH;
    }
}

void LocalizationCSVParser::ParseData(std::string_view bytes) {
    m_data.clear();
    int rowNumber = -1;  // the header is row 0
    ForEachRow(bytes, [&](std::vector<std::string>& fields) {
        // The header is counted but neither stored nor checked for its number of fields.
        if (++rowNumber == 0) return;
        if (fields.size() != NUM_FIELDS) {
            Log::Warning("[LocalizationCSVParser] found " + std::to_string(fields.size()) + " fields on lineNumber " +
                         std::to_string(rowNumber));
            return;
        }
        Row row;
        for (int i = 0; i < NUM_FIELDS; ++i) row[static_cast<size_t>(i)] = std::move(fields[static_cast<size_t>(i)]);
        // std::move is only a cast, so row[0] is still whole when it is looked up; the assignment
        // empties the row afterwards. When a key comes twice, the later row replaces the earlier.
        m_data[row[0]] = std::move(row);
    });
}

bool LocalizationCSVParser::TryGetString(DeviceLanguage language, const std::string& key, std::string& text) const {
    LANGUAGE_KEY column = GetCSVKeyForSystemLanguage(language);
    auto it = m_data.find(key);
    if (it == m_data.end()) {
        Log::Error("[LocalizationCSVParser] TryGetString(" + DeviceLanguages::Name(language) + ", " + key +
                   ") failed with exception: the key is not in the table");
        text.clear();
        return false;
    }
    // The enum's value is the index itself, so French reads row[5]. ParseData stores only rows of
    // full length, which keeps every column in range.
    text = it->second[static_cast<size_t>(column)];
    return true;
}

std::vector<std::vector<std::string>> LocalizationCSVParser::ReadRows(std::string_view bytes) {
    std::vector<std::vector<std::string>> rows;
    // Copied, because ForEachRow reuses the same vector for the next row.
    ForEachRow(bytes, [&](std::vector<std::string>& fields) { rows.push_back(fields); });
    return rows;
}
