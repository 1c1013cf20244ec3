#pragma once
// A drive script split into lines of words: one command a line, '#' starts a comment, double quotes hold blanks
// ("character select"), and inside quotes \" and \\ stand for a quote and a backslash.

#include <string>
#include <string_view>
#include <vector>

struct ScriptLine {
    int number = 0;  ///< From 1.
    std::vector<std::string> words;
};

struct ScriptProblem {
    int line = 0;
    std::string message;
};

/// The lines that hold a command, in order; an unclosed quote is a problem of its line.
std::vector<ScriptLine> SplitScript(std::string_view text, std::vector<ScriptProblem>& problems);
