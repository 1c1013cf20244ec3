// Music: an ABC score becomes an Ogg Vorbis file at 48 kHz and a sidecar with its length. abc2midi writes the MIDI,
// FluidSynth renders it with the General MIDI soundfont, the render is cut to the length that the score's bars give
// at its tempo (a loop folded, see loop_fold.h) and SoX normalises and encodes it. The sidecar ("forest.yaml" beside
// "forest.ogg") gives beats, bpm and seconds, and whether the piece loops.

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "bake/bake_error.h"
#include "bake/kinds.h"
#include "bake/loop_fold.h"
#include "bake/midi_timing.h"
#include "bake/score.h"
#include "bake/sound_file.h"
#include "bake/soundfont.h"
#include "bake/text.h"
#include "platform/storage/files.h"

namespace Bake {
namespace {

constexpr int kRate = 48000;
/// The peak after normalising, in dB below full scale; the encoder's ripples stay under full scale.
constexpr int kPeak = -1;
/// How far from a whole beat abc2midi's end of track may lie; it ends its tracks a few ticks after the last bar.
constexpr double kBeatSlack = 0.25;

/// The lines of abc2midi's report that show a problem: it exits with 0 after errors and after warnings.
std::string Problems(const std::string& report) {
    std::string problems;
    for (std::string_view line : Lines(report)) {
        if (line.starts_with("Error") || line.starts_with("Warning")) problems += fmt::format("{}\n", line);
    }
    return problems;
}

/// How long a piece lasts, as its score gives it.
struct Length {
    long beats = 0;
    double bpm = 0;  ///< Beats a minute at the start.
    double seconds = 0;
    std::size_t frames = 0;  ///< At 48 kHz.
};

/// The length of the MIDI file's music: its end of track rounded to a whole beat, which it must lie close to.
Length LengthOf(const MidiTiming& timing, const Score& score) {
    const double beatTicks = timing.ticksPerQuarter * score.beatInQuarters;
    const double exactBeats = static_cast<double>(timing.endTick) / beatTicks;
    Length length;
    length.beats = std::lround(exactBeats);
    if (length.beats < 1 || std::abs(exactBeats - static_cast<double>(length.beats)) > kBeatSlack) {
        throw BakeError(fmt::format("the score lasts {:.3f} beats; a piece must end on a whole beat", exactBeats));
    }
    length.bpm = timing.QuartersPerMinute() / score.beatInQuarters;
    length.seconds = timing.SecondsAt(std::llround(static_cast<double>(length.beats) * beatTicks));
    length.frames = static_cast<std::size_t>(std::llround(length.seconds * kRate));
    return length;
}

class MusicKind : public Kind {
public:
    std::string_view Name() const override { return "music"; }
    bool Takes(std::string_view relative) const override { return HasExtension(relative, ".abc"); }

    std::string Recipe(const Source&) const override {
        std::optional<std::filesystem::path> soundfont = FindSoundfont();
        return fmt::format("music 1: {} Hz, Vorbis quality 6, peak {} dB, soundfont {}, by {}, {} and {}", kRate, kPeak,
                           soundfont ? FileStamp(*soundfont) : "(missing)", ToolStamp(kAbc2Midi),
                           ToolStamp(kFluidSynth), ToolStamp(kSox));
    }

    void Bake(Job& job) const override {
        const Source& source = job.source();
        const std::optional<std::filesystem::path> soundfont = FindSoundfont();
        if (!soundfont) {
            throw BakeError(fmt::format("no General MIDI soundfont is installed; it comes with the Debian package {}",
                                        kSoundfontPackage));
        }
        Score score = ReadScore(source.text);

        std::filesystem::path midi = job.Scratch("score.mid");
        std::vector<std::string> toMidi = {source.path.string(), "-o", midi.string()};
        RunResult made = Run(kAbc2Midi, toMidi, job.run());
        if (std::string problems = Problems(made.output + made.errors); !problems.empty()) {
            FailRun(kAbc2Midi, toMidi, "found problems in the score", problems);
        }
        std::string failure;
        std::optional<Files::Bytes> midiBytes = Files::ReadBytes(midi, &failure);
        if (!midiBytes) FailRun(kAbc2Midi, toMidi, fmt::format("wrote no MIDI file ({})", failure), made.output);
        const Length length = LengthOf(ReadMidiTiming(*midiBytes), score);

        std::filesystem::path render = job.Scratch("render.wav");
        Run(kFluidSynth,
            {"-ni", "-q", "-O", "float", "-T", "wav", "-F", render.string(), "-r", std::to_string(kRate),
             soundfont->string(), midi.string()},
            job.run());
        Sound sound = ReadSound(render);
        if (sound.rate != kRate) {
            throw BakeError(fmt::format("fluidsynth rendered at {} Hz, not {}", sound.rate, kRate));
        }
        sound.samples = score.loops ? FoldLoop(sound.samples, sound.channels, length.frames)
                                    : PadTo(sound.samples, sound.channels, length.frames);
        std::filesystem::path cut = job.Scratch("cut.wav");
        WriteSound(cut, sound);

        std::filesystem::path ogg = job.Output(WithExtension(source.relative, ".ogg"));
        Run(kSox,
            {"-R", "--temp", job.Scratch("").string(), cut.string(), "-r", std::to_string(kRate), "-C", "6",
             ogg.string(), "gain", "-n", std::to_string(kPeak)},
            job.run());

        std::ofstream sidecar(job.Output(WithExtension(source.relative, ".yaml")));
        sidecar << fmt::format("# The length of {} as its score gives it.\nbeats: {}\nbpm: {}\nseconds: {}\nloop: {}\n",
                               source.relative, length.beats, length.bpm, length.seconds, score.loops);
        if (!sidecar.flush()) throw BakeError("cannot write the sidecar file");
    }
};

}  // namespace

std::unique_ptr<Kind> MakeMusicKind() { return std::make_unique<MusicKind>(); }

}  // namespace Bake
