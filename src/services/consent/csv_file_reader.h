#pragma once
// The reader of the consent pop-up's translation table: comma-separated rows, UTF-8 with or without a byte-order
// mark, lines ended by a line feed, a carriage return or both. A column that begins with a quote is quoted: two
// quotes stand for one, commas are text, and a line end continues the value on the next line (joined with a line
// feed); the first single quote ends the quoted part, and what follows it up to the next comma is appended as it
// stands. Any other column runs unchanged to the next comma or the line end.

#include <istream>
#include <memory>
#include <string>
#include <vector>

enum class EmptyLineBehavior { NoColumns = 0, EmptyColumn = 1, Ignore = 2, EndOfFile = 3 };

class CsvFileCommon {
public:
    static constexpr int DelimiterIndex = 0;
    static constexpr int QuoteIndex = 1;
    /// The delimiter, the quote, carriage return and line feed; the reader uses the first two.
    char SpecialChars[4] = {',', '"', '\r', '\n'};

    char Delimiter() const { return SpecialChars[DelimiterIndex]; }
    void SetDelimiter(char c) { SpecialChars[DelimiterIndex] = c; }
    char Quote() const { return SpecialChars[QuoteIndex]; }
    void SetQuote(char c) { SpecialChars[QuoteIndex] = c; }
};

class CsvFileReader : public CsvFileCommon {
public:
    CsvFileReader(std::istream& stream, EmptyLineBehavior emptyLineBehavior);

    /// Reads the next row into `columns`, reusing its entries; false at the end of the text (or at an empty line
    /// under EndOfFile). A null list throws std::invalid_argument naming "columns".
    bool ReadRow(std::vector<std::string>* columns);
    /// Appends every further row; always true. A null grid throws std::invalid_argument naming "dataGrid".
    bool ReadAll(std::vector<std::vector<std::string>>* dataGrid);

    EmptyLineBehavior emptyLineBehavior;

private:
    bool ReadLine();
    std::string ReadQuotedColumn();
    std::string ReadUnquotedColumn();

    std::istream& Reader;
    std::string CurrLine;
    size_t CurrPos = 0;
    bool first_ = true;
};
