// The recording that tests/play/sound.drive makes, checked by its spectrum, one second at a time: the tone as it is,
// an octave up at pitch 2, its harmonics gone under the group's low-pass at 500 Hz, silence under the listener
// pause, and the tone again once the pause ends. It runs after the script (the file is named by
// QM_SOUND_RECORDING) and is skipped without it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <span>
#include <vector>

#include "audio_test_util.h"
#include "platform/audio/sound_file.h"

namespace {

using namespace audio_test;

constexpr int kRate = 48000;
constexpr size_t kWindow = 16384;
constexpr size_t kSkip = 8000;  // frames into each second before the window, past the change and its glide

struct Segment {
    double peakHz, highShare, rms;
};

TEST(SoundRecording, PitchLowpassAndPauseDoTheirWork) {
    const char* path = std::getenv("QM_SOUND_RECORDING");
    if (!path) GTEST_SKIP() << "runs after tests/play/sound.drive, which names the recording";
    SoundFileReader file(path);
    ASSERT_EQ(file.frequency(), kRate);
    ASSERT_EQ(file.channels(), 2);
    ASSERT_GE(file.frames(), 5 * kRate);
    std::vector<float> stereo(static_cast<size_t>(file.frames()) * 2);
    file.Read(stereo.data(), file.frames());
    std::vector<float> left = Channel(stereo, 0);

    std::vector<Segment> seconds;
    for (size_t s = 0; s < 5; ++s) {
        std::span<const float> window(left.data() + s * kRate + kSkip, kWindow);
        std::vector<double> power = PowerSpectrum(window, kWindow);
        seconds.push_back({PeakFrequency(power), BandShare(power, 2000, kRate / 2.0), Rms(window)});
    }
    const Segment &plain = seconds[0], &octave = seconds[1], &lowpass = seconds[2], &paused = seconds[3],
                  &resumed = seconds[4];
    const double bin = static_cast<double>(kRate) / kWindow;

    EXPECT_NEAR(plain.peakHz, 440, bin);
    EXPECT_GT(plain.rms, 0.05);
    EXPECT_NEAR(octave.peakHz, 2 * plain.peakHz, 2 * bin) << "pitch 2 is an octave up";
    EXPECT_NEAR(lowpass.peakHz, plain.peakHz, bin);
    EXPECT_LT(Db(std::sqrt(lowpass.highShare / plain.highShare)), -20) << "the harmonics above 2 kHz fall away";
    EXPECT_EQ(paused.rms, 0) << "the listener pause is silence";
    EXPECT_NEAR(resumed.peakHz, plain.peakHz, bin);
    EXPECT_NEAR(Db(resumed.rms / plain.rms), 0, 0.5);
    EXPECT_NEAR(resumed.highShare, plain.highShare, 0.1 * plain.highShare) << "the low-pass is off again";
}

}  // namespace
