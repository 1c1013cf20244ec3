#include "platform/audio/limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <random>
#include <vector>

namespace {

// The ramp alone keeps every sample under the ceiling, whatever comes (the last clamp is only for rounding), and the
// gain comes back once the loud part has passed.
TEST(Limiter, PeaksNeverPassTheCeilingAndTheGainRecovers) {
    constexpr int kRate = 48000;
    std::mt19937 random(5);
    std::normal_distribution<float> noise(0, 3);
    auto impulses = [](int i) { return i % 500 == 0 ? 8.0f : 0.05f; };
    auto step = [](int i) { return i < kRate / 4 ? 0.1f : 5.0f * std::sin(i * 0.05f); };
    auto loudNoise = [&](int) { return noise(random); };
    std::vector<std::function<float(int)>> signals = {impulses, step, loudNoise};
    for (size_t s = 0; s < signals.size(); ++s) {
        Limiter limiter(kRate, 0.98f);
        std::vector<float> samples(2 * kRate);
        for (int i = 0; i < kRate / 2; ++i) samples[2 * i] = samples[2 * i + 1] = signals[s](i);
        for (int i = kRate / 2; i < kRate; ++i) samples[2 * i] = samples[2 * i + 1] = 0.1f;  // quiet again
        for (int at = 0; at < kRate; at += 256) limiter.Process(&samples[2 * at], std::min(256, kRate - at));
        float peak = 0;
        for (float v : samples) peak = std::max(peak, std::fabs(v));
        EXPECT_LE(peak, 0.98f + 1e-5f) << "signal " << s;
        EXPECT_NEAR(samples[2 * (kRate - 1)], 0.1f, 0.002f) << "signal " << s;
        EXPECT_GT(limiter.gain(), 0.98f) << "signal " << s;
    }
}

}  // namespace
