// Music: an ABC score becomes an Ogg Vorbis file at 48 kHz and a sidecar with its length. abc2midi writes the MIDI,
// FluidSynth renders it with the General MIDI soundfont, the render is cut to the length that the score's bars give
// at its tempo (a loop folded, see loop_fold.h) and SoX normalises and encodes it. The sidecar ("forest.yaml" beside
// "forest.ogg") gives beats, bpm and seconds, and whether the piece loops.

#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <sndfile.h>

#include "bake/bake_error.h"
#include "bake/kinds.h"
#include "bake/loop_fold.h"
#include "bake/midi_timing.h"
#include "bake/score.h"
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

/// Closes a sound file when it goes out of scope.
struct SoundFile {
    SNDFILE* file = nullptr;
    SF_INFO info{};
    SoundFile(const std::filesystem::path& path, int mode) {
        file = sf_open(path.c_str(), mode, &info);
        if (!file) throw BakeError(fmt::format("cannot open {}: {}", path.string(), sf_strerror(nullptr)));
    }
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;
    ~SoundFile() { sf_close(file); }
};

std::vector<float> ReadSamples(const std::filesystem::path& path, int& channels) {
    SoundFile in(path, SFM_READ);
    if (in.info.samplerate != kRate) {
        throw BakeError(fmt::format("{} is at {} Hz, not {}", path.string(), in.info.samplerate, kRate));
    }
    channels = in.info.channels;
    std::vector<float> samples(static_cast<std::size_t>(in.info.frames * in.info.channels));
    sf_count_t read = sf_readf_float(in.file, samples.data(), in.info.frames);
    samples.resize(static_cast<std::size_t>(read * in.info.channels));
    return samples;
}

void WriteSamples(const std::filesystem::path& path, const std::vector<float>& samples, int channels) {
    std::filesystem::path out = path;
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* file = sf_open(out.c_str(), SFM_WRITE, &info);
    if (!file) throw BakeError(fmt::format("cannot write {}: {}", path.string(), sf_strerror(nullptr)));
    sf_count_t frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
    sf_count_t written = sf_writef_float(file, samples.data(), frames);
    int closed = sf_close(file);
    if (written != frames || closed != 0) throw BakeError(fmt::format("cannot write {}", path.string()));
}

/// The lines of abc2midi's report that show a problem: it exits with 0 after errors and after warnings.
std::string Problems(const std::string& report) {
    std::string problems;
    for (std::string_view line : Lines(report)) {
        if (line.starts_with("Error") || line.starts_with("Warning")) problems += fmt::format("{}\n", line);
    }
    return problems;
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
        if (!midiBytes) FailRun(kAbc2Midi, toMidi, "wrote no MIDI file", made.output);
        MidiTiming timing = ReadMidiTiming(*midiBytes);

        const double beatTicks = timing.ticksPerQuarter * score.beatInQuarters;
        const double exactBeats = static_cast<double>(timing.endTick) / beatTicks;
        const long beats = std::lround(exactBeats);
        if (beats < 1 || std::abs(exactBeats - static_cast<double>(beats)) > kBeatSlack) {
            throw BakeError(fmt::format("the score lasts {:.3f} beats; a piece must end on a whole beat", exactBeats));
        }
        const double seconds = timing.SecondsAt(std::llround(static_cast<double>(beats) * beatTicks));
        const double bpm = timing.QuartersPerMinute() / score.beatInQuarters;
        const auto frames = static_cast<std::size_t>(std::llround(seconds * kRate));

        std::filesystem::path render = job.Scratch("render.wav");
        Run(kFluidSynth,
            {"-ni", "-q", "-O", "float", "-T", "wav", "-F", render.string(), "-r", std::to_string(kRate),
             soundfont->string(), midi.string()},
            job.run());
        int channels = 0;
        std::vector<float> samples = ReadSamples(render, channels);
        std::filesystem::path cut = job.Scratch("cut.wav");
        WriteSamples(cut, score.loops ? FoldLoop(samples, channels, frames) : PadTo(samples, channels, frames),
                     channels);

        std::filesystem::path ogg = job.Output(WithExtension(source.relative, ".ogg"));
        Run(kSox,
            {"-R", "--temp", job.Scratch("").string(), cut.string(), "-r", std::to_string(kRate), "-C", "6",
             ogg.string(), "gain", "-n", std::to_string(kPeak)},
            job.run());

        std::ofstream sidecar(job.Output(WithExtension(source.relative, ".yaml")));
        sidecar << fmt::format("# The length of {} as its score gives it.\nbeats: {}\nbpm: {}\nseconds: {}\nloop: {}\n",
                               source.relative, beats, bpm, seconds, score.loops);
        if (!sidecar.flush()) throw BakeError("cannot write the sidecar file");
    }
};

}  // namespace

std::unique_ptr<Kind> MakeMusicKind() { return std::make_unique<MusicKind>(); }

}  // namespace Bake
