/*
 * Splits a script into numbered lines of words in one pass, collecting problems instead of
 * stopping at the first, so that one run reports every unclosed quote.
 */
#include "script.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// The words of one line; false when a quote is left open.
bool SplitLine(std::string_view line, std::vector<std::string>& words) {
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '#') break;
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || !IsBlank(line[i]))) {
            char c = line[i++];
            // Quotes switch blanks on and off within a word and don't end it: ab"c d"e is the
            // single word "abc de", and "" alone gives an empty word.
            if (c == '"') {
                quoted = !quoted;
            } else if (quoted && c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                word += line[i++];
            } else if (!quoted && c == '#') {
                // Ends both loops, yet the word read so far is still pushed.
                i = line.size();  // a comment right after a word
            } else {
                word += c;
            }
        }
        if (quoted) return false;
        words.push_back(std::move(word));
    }
    return true;
}

}  // namespace

std::vector<ScriptLine> SplitScript(std::string_view text, std::vector<ScriptProblem>& problems) {
    std::vector<ScriptLine> lines;
    size_t start = 0;
    // Text ending in a line break yields one last empty line at start == size, which is dropped
    // for having no words.
    for (int number = 1; start <= text.size(); ++number) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        ScriptLine parsed{number, {}};
        if (!SplitLine(text.substr(start, end - start), parsed.words))
            problems.push_back({number, "a quote is not closed"});
        else if (!parsed.words.empty())
            lines.push_back(std::move(parsed));
        start = end + 1;
    }
    return lines;
}
