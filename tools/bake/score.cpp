/*
 * Scans the score once, line by line, counting tunes, taking the beat from the first tempo field
 * and the looping from comments. The tempo text goes through BeatOf, which sums its note fractions
 * and answers 0 for anything it can't read, and ReadScore turns that 0 into an error with the line
 * number. The tune count is judged only after the last line, so a bad tempo or directive is
 * reported first.
 */
#include "bake/score.h"

#include <charconv>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/text.h"

namespace Bake {
namespace {

/// Reads a whole number at `at`, moving past it; nullopt (and `at` unmoved) when there is none.
std::optional<int> WholeNumber(std::string_view text, std::size_t& at) {
    int value = 0;
    // from_chars skips no blanks and takes no plus sign, so the number must start right at `at`;
    // one too large for an int counts as none.
    auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    at = static_cast<std::size_t>(end - text.data());
    return value;
}

/// The beat of a tempo field's text after "Q:", in quarter notes: "1/4=120" gives 1, "\"Allegro\" 3/8=40" gives 1.5
/// and "1/4 1/8=60" (a beat of tied notes) gives 1.5. 0 when it names no note.
double BeatOf(std::string_view tempo) {
    std::size_t equals = tempo.find('=');
    if (equals == std::string_view::npos) return 0;
    std::string_view notes = tempo.substr(0, equals);
    // Cutting after the last quote drops a leading tempo name, so digits or slashes inside it are
    // never read as notes.
    if (std::size_t quote = notes.rfind('"'); quote != std::string_view::npos) notes = notes.substr(quote + 1);
    double quarters = 0;
    for (const std::string& word : Words(notes)) {
        std::size_t at = 0;
        std::optional<int> top = WholeNumber(word, at);
        if (!top || at >= word.size() || word[at] != '/') return 0;
        ++at;
        std::optional<int> bottom = WholeNumber(word, at);
        if (!bottom || *bottom <= 0 || at != word.size()) return 0;
        // A whole note is four quarters, so 3/8 adds 4 * 3 / 8 = 1.5; tied notes add up.
        quarters += 4.0 * *top / *bottom;
    }
    return quarters;
}

}  // namespace

Score ReadScore(std::string_view abc) {
    Score score;
    int tunes = 0;
    bool tempoSeen = false;
    int lineNumber = 0;
    for (std::string_view line : Lines(abc)) {
        ++lineNumber;
        if (line.starts_with("X:")) ++tunes;
        // Later tempo changes are neither read nor checked: the first field sets the beat for the
        // whole piece.
        if (line.starts_with("Q:") && !tempoSeen) {
            score.beatInQuarters = BeatOf(line.substr(2));
            if (score.beatInQuarters <= 0) {
                throw BakeError(fmt::format("line {}: give the tempo with its note, as in \"Q:1/4=120\"", lineNumber));
            }
            tempoSeen = true;
        }
        // Lines starting with "%%" are skipped, so a "bake:" after a double percent sign is no
        // directive. When several directives stand in a file, the last one wins.
        if (!line.starts_with('%') || line.starts_with("%%")) continue;
        std::string_view comment = Trimmed(line.substr(1));
        if (!comment.starts_with("bake:")) continue;
        std::string_view directive = Trimmed(comment.substr(5));
        if (directive == "once") {
            score.loops = false;
        } else if (directive == "loop") {
            score.loops = true;
        } else {
            throw BakeError(
                fmt::format("line {}: \"{}\" is neither \"% bake: loop\" nor \"% bake: once\"", lineNumber, line));
        }
    }
    if (tunes != 1) {
        throw BakeError(tunes == 0 ? "the score has no tune (no \"X:\" line)"
                                   : fmt::format("the score holds {} tunes; a file is one piece", tunes));
    }
    return score;
}

}  // namespace Bake
