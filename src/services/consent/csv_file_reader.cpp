/*
 * Turns a character stream into rows of columns in one forward pass. ReadRow loads a line into
 * CurrLine and cuts columns from it; CurrPos is the shared cursor, which both column methods leave
 * on a delimiter or at the end of the line. A quoted column may load further lines itself, so one
 * row can span several lines, and empty lines inside quotes never reach the empty-line rule.
 */
#include "services/consent/csv_file_reader.h"

#include <stdexcept>

// Keeps a reference to the stream, which must outlive the reader.
CsvFileReader::CsvFileReader(std::istream& stream, EmptyLineBehavior behavior)
    : emptyLineBehavior(behavior), Reader(stream) {}

bool CsvFileReader::ReadLine() {
    CurrLine.clear();
    CurrPos = 0;
    // Kept as an int so that the end marker stays distinct from every byte value.
    int c = Reader.get();
    if (c == std::char_traits<char>::eof()) return false;
    while (c != std::char_traits<char>::eof() && c != '\n' && c != '\r') {
        CurrLine.push_back(static_cast<char>(c));
        c = Reader.get();
    }
    // Takes a carriage return and line feed as one line end; otherwise an empty line would follow
    // each such row.
    if (c == '\r' && Reader.peek() == '\n') Reader.get();
    if (first_) {
        first_ = false;
        if (CurrLine.starts_with("\xEF\xBB\xBF")) CurrLine.erase(0, 3);
    }
    return true;
}

bool CsvFileReader::ReadRow(std::vector<std::string>* columns) {
    if (!columns) throw std::invalid_argument("columns");
    while (true) {
        if (!ReadLine()) return false;
        if (!CurrLine.empty()) break;
        switch (emptyLineBehavior) {
            case EmptyLineBehavior::NoColumns:
                columns->clear();
                return true;
            case EmptyLineBehavior::EmptyColumn:
                columns->assign(1, "");
                return true;
            case EmptyLineBehavior::Ignore:
                continue;
            case EmptyLineBehavior::EndOfFile:
                return false;
        }
    }
    // For the line a, the first column stops at 1, the step over the comma moves to 2, the end of
    // the line, and one more pass adds an empty second column.
    size_t count = 0;
    while (true) {
        std::string column =
            CurrPos < CurrLine.size() && CurrLine[CurrPos] == Quote() ? ReadQuotedColumn() : ReadUnquotedColumn();
        if (count < columns->size())
            (*columns)[count] = std::move(column);
        else
            columns->push_back(std::move(column));
        ++count;
        if (CurrPos >= CurrLine.size()) break;
        ++CurrPos;  // over the delimiter
    }
    // Drops entries left over from a longer earlier row.
    columns->resize(count);
    return true;
}

bool CsvFileReader::ReadAll(std::vector<std::vector<std::string>>* dataGrid) {
    if (!dataGrid) throw std::invalid_argument("dataGrid");
    std::vector<std::string> row;
    while (ReadRow(&row)) dataGrid->push_back(row);
    return true;
}

std::string CsvFileReader::ReadQuotedColumn() {
    std::string value;
    ++CurrPos;  // over the opening quote
    while (true) {
        if (CurrPos >= CurrLine.size()) {
            // The value goes on over the line end; a text that ends here ends the value.
            std::string kept = std::move(CurrLine);
            if (!ReadLine()) {
                CurrLine = std::move(kept);
                CurrPos = CurrLine.size();
                return value;
            }
            value.push_back('\n');
            continue;
        }
        const char c = CurrLine[CurrPos];
        if (c == Quote()) {
            // For "a""b"c the doubled quote yields a"b so far; the next quote stands alone and
            // ends the quoted part, and c is appended below.
            if (CurrPos + 1 < CurrLine.size() && CurrLine[CurrPos + 1] == Quote()) {
                value.push_back(c);
                CurrPos += 2;
                continue;
            }
            ++CurrPos;
            break;
        }
        value.push_back(c);
        ++CurrPos;
    }
    return value + ReadUnquotedColumn();
}

std::string CsvFileReader::ReadUnquotedColumn() {
    const size_t start = CurrPos;
    const size_t end = CurrLine.find(Delimiter(), CurrPos);
    CurrPos = end == std::string::npos ? CurrLine.size() : end;
    return CurrLine.substr(start, CurrPos - start);
}
