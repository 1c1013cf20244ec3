#include "bake/score.h"

#include <regex>
#include <string>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/lines.h"

namespace Bake {
namespace {

/// The beat of a tempo field's text after "Q:", in quarter notes: "1/4=120" gives 1, "\"Allegro\" 3/8=40" gives 1.5
/// and "1/4 1/8=60" (a beat of tied notes) gives 1.5.
double BeatOf(const std::string& tempo, int line) {
    std::size_t equals = tempo.find('=');
    static const std::regex note(R"((\d+)\s*/\s*(\d+))");
    double quarters = 0;
    if (equals != std::string::npos) {
        std::string notes = tempo.substr(0, equals);
        for (std::sregex_iterator it(notes.begin(), notes.end(), note), end; it != end; ++it) {
            double denominator = std::stod((*it)[2].str());
            if (denominator > 0) quarters += 4 * std::stod((*it)[1].str()) / denominator;
        }
    }
    if (quarters <= 0) {
        throw BakeError(fmt::format("line {}: give the tempo with its note, as in \"Q:1/4=120\"", line));
    }
    return quarters;
}

}  // namespace

Score ReadScore(std::string_view abc) {
    Score score;
    int tunes = 0;
    bool tempoSeen = false;
    int lineNumber = 0;
    for (std::string_view text : Lines(abc)) {
        const std::string line(text);
        ++lineNumber;
        if (line.starts_with("X:")) ++tunes;
        if (line.starts_with("Q:") && !tempoSeen) {
            score.beatInQuarters = BeatOf(line.substr(2), lineNumber);
            tempoSeen = true;
        }
        static const std::regex directive(R"(%\s*bake:\s*(.*?)\s*)");
        std::smatch found;
        if (line.starts_with('%') && !line.starts_with("%%") && std::regex_match(line, found, directive)) {
            if (found[1] == "once") {
                score.loops = false;
            } else if (found[1] == "loop") {
                score.loops = true;
            } else {
                throw BakeError(
                    fmt::format("line {}: \"{}\" is neither \"% bake: loop\" nor \"% bake: once\"", lineNumber, line));
            }
        }
    }
    if (tunes != 1) {
        throw BakeError(tunes == 0 ? "the score has no tune (no \"X:\" line)"
                                   : fmt::format("the score holds {} tunes; a file is one piece", tunes));
    }
    return score;
}

}  // namespace Bake
