/*
 * Turns a recipe's text into variants: lines are stripped of comments and joined where they go on,
 * split into words, and each word except ':' passes through Checked, which refuses it or returns
 * what sox will get. Checked knows nothing of lines, so the parser catches its errors and adds the
 * number of the variant's first line.
 */
#include "bake/effect_recipe.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/kind.h"
#include "bake/text.h"

namespace Bake {
namespace {

namespace fs = std::filesystem;

/// The effects of SoX 14.4 that a recipe may use; those of kRefused are left out.
constexpr std::array kEffects = {
    "allpass", "band",     "bandpass",  "bandreject", "bass",    "bend",    "biquad",    "chorus",     "channels",
    "compand", "contrast", "dcshift",   "deemph",     "delay",   "dither",  "divide",    "downsample", "earwax",
    "echo",    "echos",    "equalizer", "fade",       "fir",     "firfit",  "flanger",   "gain",       "highpass",
    "hilbert", "loudness", "lowpass",   "mcompand",   "norm",    "oops",    "overdrive", "pad",        "phaser",
    "pitch",   "rate",     "remix",     "repeat",     "reverb",  "reverse", "riaa",      "silence",    "sinc",
    "speed",   "splice",   "stat",      "stats",      "stretch", "swap",    "synth",     "tempo",      "treble",
    "tremolo", "trim",     "upsample",  "vad",        "vol",
};

/// sox takes these for effects wherever they stand, so they are refused as any word.
constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kRefused = {{
    {"ladspa", "loads a library"},
    {"noiseprof", "writes a noise profile"},
    {"noisered", "reads a noise profile"},
    {"spectrogram", "writes a picture"},
    {"newfile", "starts another output file"},
    {"restart", "starts the chain again"},
    {"input", "is internal to sox"},
    {"output", "is internal to sox"},
}};

bool IsEffect(std::string_view word) { return std::find(kEffects.begin(), kEffects.end(), word) != kEffects.end(); }

// Goes by spelling alone and never asks the disk: "a.wav" is no path here, but "1/2" is.
bool NamesPath(std::string_view word) {
    return word.find('/') != std::string_view::npos || word.starts_with('~') || word == "." || word == "..";
}

// Compares whole path components, not characters, so "/tree/src2/a" is not inside "/tree/src". The
// root counts as inside itself.
bool Inside(const fs::path& path, const fs::path& root) {
    auto [rootEnd, pathAt] = std::mismatch(root.begin(), root.end(), path.begin(), path.end());
    return rootEnd == root.end();
}

/// The word as sox gets it; throws the reason when it is refused.
std::string Checked(const std::string& word, bool startsChain, const fs::path& folder, const fs::path& root) {
    if (word.starts_with('|')) throw BakeError(fmt::format("\"{}\" would run a command", word));
    // Runs before the test for a chain's start, so that a refused effect gets its own reason there
    // too.
    for (const auto& [effect, reason] : kRefused) {
        if (word == effect) throw BakeError(fmt::format("the effect {} {}, which a recipe may not do", effect, reason));
    }
    if (startsChain && !IsEffect(word)) {
        throw BakeError(fmt::format("\"{}\" is not an effect that a recipe may use", word));
    }
    if (!NamesPath(word)) return word;
    // The filesystem library does not expand '~', so the test below would take it for a plain name
    // in the folder.
    if (word.starts_with('~')) throw BakeError(fmt::format("\"{}\" names a file outside the source folder", word));
    // Symbolic links count where they lead.
    std::error_code pathError, rootError;
    // An absolute word replaces the folder in this join, and is then held to the same test. The
    // file need not exist: the part that does is resolved and the rest is tidied by its text.
    fs::path resolved = fs::weakly_canonical(folder / word, pathError);
    fs::path top = fs::weakly_canonical(root, rootError);
    // A root that ends in a slash has an empty last component, which would match nothing in the
    // path.
    if (top.filename().empty()) top = top.parent_path();
    if (pathError || rootError || !Inside(resolved, top)) {
        throw BakeError(fmt::format("\"{}\" names a file outside the source folder", word));
    }
    // The full path matters because sox runs in a scratch folder, not in the recipe's.
    return resolved.string();
}

}  // namespace

std::vector<EffectVariant> ParseEffectRecipe(std::string_view text, const fs::path& folder, const fs::path& root) {
    std::vector<EffectVariant> variants;
    std::string pending;
    int pendingLine = 0;
    const std::vector<std::string_view> lines = Lines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        // Comes before the test for '\', so a line may go on even with a comment after the '\'.
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
        bool goesOn = line.ends_with('\\');
        if (goesOn) line.remove_suffix(1);
        if (pending.empty()) pendingLine = static_cast<int>(i) + 1;
        // Parts the words of joined lines, and keeps pending from being empty, so pendingLine
        // stays at the first line.
        pending += ' ';
        pending += line;
        // A '\' on the very last line has nothing to join, so the variant ends there.
        if (goesOn && i + 1 < lines.size()) continue;

        std::vector<std::string> words = Words(pending);
        pending.clear();
        if (words.empty()) continue;
        EffectVariant variant{pendingLine, {}};
        // True at the start and after each ':', so a leading, doubled or trailing ':' is caught.
        bool startsChain = true;
        for (const std::string& word : words) {
            if (word == ":") {
                if (startsChain) throw BakeError(fmt::format("line {}: a ':' with no effect before it", pendingLine));
                variant.words.push_back(word);
                startsChain = true;
                continue;
            }
            try {
                variant.words.push_back(Checked(word, startsChain, folder, root));
            } catch (const BakeError& error) {
                throw BakeError(fmt::format("line {}: {}", pendingLine, error.what()));
            }
            startsChain = false;
        }
        if (startsChain) throw BakeError(fmt::format("line {}: a ':' with no effect after it", pendingLine));
        variants.push_back(std::move(variant));
    }
    if (variants.empty()) throw BakeError("the recipe has no line of effects");
    return variants;
}

// The name depends on the variant's place: a line added in the middle of a recipe shifts the names
// of all later ones.
std::string VariantOutput(std::string_view relative, std::size_t index) {
    return WithExtension(relative, index == 0 ? std::string(".wav") : fmt::format(" {}.wav", index + 1));
}

}  // namespace Bake
