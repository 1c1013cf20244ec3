// The game's sound library as it is baked and as it sounds through the game's mixer. The baked effects each peak
// under -1 dBFS, carry no offset and start and end in silence. The recording that tests/play/sounds_library.drive
// makes holds, a second each: four sounds alone, each heard and then gone; a crowd of sixteen at once, which the
// mix carries without clipping; the music alone; a hit that stands above the music. Both run after the build or the
// script that makes their files (named by QM_BAKED_SOUNDS and QM_SOUND_LIBRARY_RECORDING), and are skipped without.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/audio/audio_test_util.h"
#include "platform/audio/sound_file.h"

namespace {

using namespace audio_test;

constexpr int kRate = 48000;

std::vector<float> ReadAll(const std::filesystem::path& path, int channels) {
    SoundFileReader file(path);
    EXPECT_EQ(file.frequency(), kRate) << path;
    EXPECT_EQ(file.channels(), channels) << path;
    std::vector<float> samples(static_cast<size_t>(file.frames()) * file.channels());
    file.Read(samples.data(), file.frames());
    return samples;
}

TEST(SoundLibraryFiles, EachPeaksUnderOneDbAndStartsAndEndsInSilence) {
    const char* folder = std::getenv("QM_BAKED_SOUNDS");
    if (!folder) GTEST_SKIP() << "runs after the build, which names the baked sounds";
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".wav") continue;
        ++count;
        const std::vector<float> mono = ReadAll(entry.path(), 1);
        ASSERT_GT(mono.size(), 48u) << entry.path();
        double mean = 0;
        for (float s : mono) mean += s;
        mean /= static_cast<double>(mono.size());
        // The ends within a few steps of 16 bits: dither may leave one.
        const float edge = 4.0f / 32768;
        EXPECT_LT(Db(Peak(mono)), -1) << entry.path();
        EXPECT_LT(std::abs(mean), 0.002) << entry.path() << " carries an offset";
        EXPECT_LE(std::abs(mono.front()), edge) << entry.path() << " starts with a step";
        EXPECT_LE(std::abs(mono.back()), edge) << entry.path() << " ends with a step";
        EXPECT_LT(mono.size(), static_cast<size_t>(kRate)) << entry.path() << " is a second or longer";
    }
    EXPECT_GT(count, 50) << "the library's sounds are baked into " << folder;
}

TEST(SoundLibraryRecording, SoundsAreHeardEndAndStandAboveTheMusicWithoutClipping) {
    const char* path = std::getenv("QM_SOUND_LIBRARY_RECORDING");
    if (!path) GTEST_SKIP() << "runs after tests/play/sounds_library.drive, which names the recording";
    const std::vector<float> stereo = ReadAll(path, 2);
    ASSERT_GE(stereo.size(), static_cast<size_t>(7 * kRate * 2));
    const std::vector<float> left = Channel(stereo, 0);
    // A tenth of a second from `start` seconds on.
    auto tenth = [&](double start) {
        return std::span<const float>(left.data() + static_cast<size_t>(start * kRate), kRate / 10);
    };
    auto second = [&](int s) { return std::span<const float>(left.data() + static_cast<size_t>(s) * kRate, kRate); };

    for (int s = 0; s < 4; ++s) {
        EXPECT_GT(Db(Rms(tenth(s))), -30) << "the sound of second " << s << " is heard";
        EXPECT_LT(Db(Rms(tenth(s + 0.9))), -60) << "the sound of second " << s << " and its echo are gone";
    }
    EXPECT_GT(Db(Peak(second(4))), -3) << "the crowd is loud enough to reach the mix's limit";
    EXPECT_LT(Peak(stereo), 0.985f) << "the mix never clips";

    const double musicRms = Rms(second(5));
    EXPECT_GT(Db(musicRms), -40) << "the music plays";
    EXPECT_GT(Db(Rms(tenth(6)) / musicRms), 3) << "a hit stands above the music";
    EXPECT_GT(Db(Peak(tenth(6)) / Peak(second(5))), 3);
}

}  // namespace
