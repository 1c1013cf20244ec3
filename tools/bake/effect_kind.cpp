// Sound effects: each line of a .sox recipe is rendered by sox into a 16-bit, 48 kHz WAV (see effect_recipe.h).
// A variant that clips, is silent or runs on is refused, so that the game's mix gets clean sources.

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/effect_recipe.h"
#include "bake/kinds.h"
#include "bake/sound_file.h"
#include "bake/text.h"

namespace Bake {
namespace {

/// The longest effect, in seconds. Silence goes on for ever, so a chain that gives no length (no synth, or a synth
/// without one) would run until it is stopped; each chain is cut here instead, and a variant this long is refused.
constexpr int kLongestSeconds = 30;
constexpr int kRate = 48000;

/// The sox command for a variant: silence at 48 kHz (mono unless an effect says otherwise) through its effects,
/// each chain cut at the longest length, into a 16-bit WAV, with repeatable noise and dither.
std::vector<std::string> Command(const EffectVariant& variant, const std::filesystem::path& wav) {
    std::vector<std::string> arguments = {"-R", "-r", std::to_string(kRate), "-c", "1", "-n", "-b", "16", wav.string()};
    const std::vector<std::string> cut = {"trim", "0", std::to_string(kLongestSeconds)};
    for (const std::string& word : variant.words) {
        if (word == ":") arguments.insert(arguments.end(), cut.begin(), cut.end());
        arguments.push_back(word);
    }
    arguments.insert(arguments.end(), cut.begin(), cut.end());
    return arguments;
}

/// sox's report without the warnings of the cut at the longest length, which are true of every effect shorter.
std::string WithoutCutWarnings(const std::string& report) {
    std::string kept;
    for (std::string_view line : Lines(report)) {
        if (line.find("WARN trim:") == std::string_view::npos) kept += fmt::format("{}\n", line);
    }
    return kept;
}

/// Refuses a variant that made only silence or ran to the longest length.
void CheckSound(const std::filesystem::path& wav, const std::vector<std::string>& arguments, const RunResult& result) {
    Sound sound = ReadSound(wav);
    if (sound.frames() >= static_cast<std::size_t>(kLongestSeconds * kRate)) {
        FailRun(kSox, arguments,
                fmt::format("made a sound {} s long or longer; give its synth a length", kLongestSeconds),
                result.errors);
    }
    if (std::all_of(sound.samples.begin(), sound.samples.end(), [](float s) { return s == 0; })) {
        FailRun(kSox, arguments, "made only silence", result.errors);
    }
}

class EffectKind : public Kind {
public:
    std::string_view Name() const override { return "effect"; }
    bool Takes(std::string_view relative) const override { return HasExtension(relative, ".sox"); }
    std::string Recipe(const Source&) const override {
        return fmt::format("effect 1: {} Hz 16-bit WAV of at most {} s by {}", kRate, kLongestSeconds, ToolStamp(kSox));
    }

    void Bake(Job& job) const override {
        const Source& source = job.source();
        std::vector<EffectVariant> variants = ParseEffectRecipe(source.text, source.path.parent_path(), source.root);
        // sox runs in the scratch folder, so a file that an effect writes by a bare name lands there and goes.
        RunOptions run = job.run();
        run.folder = job.Scratch("");
        for (std::size_t i = 0; i < variants.size(); ++i) {
            std::filesystem::path wav = job.Output(VariantOutput(source.relative, i));
            std::vector<std::string> arguments = Command(variants[i], wav);
            try {
                RunResult result = Run(kSox, arguments, run);
                result.errors = WithoutCutWarnings(result.errors);
                if (result.errors.find("clipped") != std::string::npos) {
                    FailRun(kSox, arguments, "clipped the sound; lower its gain", result.errors);
                }
                CheckSound(wav, arguments, result);
            } catch (const BakeError& error) {
                throw BakeError(fmt::format("line {}: {}", variants[i].line, error.what()));
            }
        }
    }
};

}  // namespace

std::unique_ptr<Kind> MakeEffectKind() { return std::make_unique<EffectKind>(); }

}  // namespace Bake
