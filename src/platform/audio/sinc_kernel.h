#pragma once
// The band-limited interpolation of a voice that plays faster than its clip's rate: a Kaiser-windowed sinc stretched
// to the step, so that it low-passes below the mix's Nyquist frequency before the clip is read at the wider spacing,
// and nothing above it folds back as an alias. Slower playback, and playback up to kCubicUpTo faster, uses the
// cheaper cubic: slower folds nothing, and a step s folds only what it carries above the Nyquist frequency N down to
// no lower than (2 - s) N, which for s up to 1.1 is 21.6 kHz at 48 kHz, out of hearing.
//
// For a step s (clip frames per mix frame) the cutoff is kPassband / s of the clip's Nyquist frequency and the
// kernel spans kZeroCrossings / cutoff clip frames on each side of the position, so some 27 s taps: 54 at pitch 2.
// The mix reads most voices through a SincTable of the kernel; Interpolate is for the rest.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

class SincKernel {
public:
    static constexpr int kZeroCrossings = 12;
    /// Where the cutoff stands, as a share of the mix's Nyquist frequency: the transition band then ends at it.
    static constexpr float kPassband = 0.9f;
    /// Steps (clip frames per mix frame) up to this one are read with the cubic.
    static constexpr double kCubicUpTo = 1.1;
    /// The widest kernel: a step of 16 (pitch 4 of a clip at four times the mix's rate) reads 2 x 214 taps.
    static constexpr double kWidestStep = 16;
    static constexpr int kMaxTaps = 2 * (static_cast<int>(kZeroCrossings * kWidestStep / kPassband) + 2);

    static const SincKernel& Get();

    /// The windowed sinc at `u` zero crossings from its centre, for |u| below kZeroCrossings + 1 (0 beyond
    /// kZeroCrossings).
    float At(float u) const {
        float x = std::fabs(u) * kPhases;
        int i = static_cast<int>(x);
        float f = x - static_cast<float>(i);
        float a = table_[static_cast<size_t>(i)], b = table_[static_cast<size_t>(i) + 1];
        return a + f * (b - a);
    }

    /// One frame of `Channels` channels at clip position `pos`, for `step` above kCubicUpTo; `tap(frame, channel)`
    /// reads the clip (whatever lies outside it, as the caller decides). The weights are normalised, so a constant
    /// stays constant. Steps beyond kWidestStep are read with its kernel.
    template <int Channels, class Tap>
    void Interpolate(const Tap& tap, double pos, double step, float* out) const {
        const double cutoff = kPassband / std::min(step, kWidestStep);
        const double half = kZeroCrossings / cutoff;
        const int64_t first = static_cast<int64_t>(std::floor(pos - half)) + 1;
        const int count = static_cast<int>(static_cast<int64_t>(std::floor(pos + half)) - first) + 1;
        float weights[kMaxTaps];
        float u = static_cast<float>((static_cast<double>(first) - pos) * cutoff);
        const float du = static_cast<float>(cutoff);
        float sum = 0;
        for (int j = 0; j < count; ++j, u += du) sum += weights[j] = At(u);
        const float scale = sum > 0 ? 1 / sum : 0.0f;
        for (int c = 0; c < Channels; ++c) {
            float acc = 0;
            for (int j = 0; j < count; ++j) acc += weights[j] * tap(first + j, c);
            out[c] = acc * scale;
        }
    }

    /// Clip frames that the kernel reaches on either side of the position at `step`, rounded up.
    static int Reach(double step) {
        return static_cast<int>(std::ceil(kZeroCrossings * std::min(step, kWidestStep) / kPassband)) + 1;
    }

private:
    static constexpr int kPhases = 256;  // table entries per zero crossing, read with linear interpolation
    SincKernel();
    // A crossing of zeros past the end, so that At reads no further than the table without a test.
    std::array<float, (kZeroCrossings + 2) * kPhases> table_{};
};
