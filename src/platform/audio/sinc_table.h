#pragma once
// The band-limited kernel of one cutoff laid out for speed: a row of tap weights for each of kPhases fractional
// positions, each row normalised to sum 1, read with a linear blend of the two rows around the position. Reading a
// frame is then one pass of multiply-adds over contiguous memory, where SincKernel::Interpolate looks each weight up.
// The mixing core keeps a few, shared by the voices whose steps round to the same cutoff, and rebuilds one (some
// 10 us) when a voice moves to a step that none has.

#include <array>
#include <cstdint>

#include "platform/audio/sinc_kernel.h"

class SincTable {
public:
    static constexpr int kPhases = 64;
    /// The widest step a table serves; wider ones use SincKernel::Interpolate.
    static constexpr double kWidestStep = 4;
    static constexpr int kMaxTaps = 2 * (static_cast<int>(SincKernel::kZeroCrossings * kWidestStep / 0.9) + 2);

    /// The cutoff, as a share of the clip's Nyquist frequency, that a step reads with: kPassband / step, rounded so
    /// that nearby steps share a table.
    static float CutoffFor(double step);

    void Build(float cutoff);
    float cutoff() const { return cutoff_; }
    /// Taps before the frame at or below the position.
    int before() const { return before_; }
    int taps() const { return taps_; }

    /// One frame from `Channels`-channel samples whose first tap is at `first` (the frame `before()` ahead of the
    /// one at or below the position); `phase` is the position's fraction, 0..1.
    template <int Channels>
    void Read(const float* first, float phase, float* out) const {
        const float x = phase * kPhases;
        const int p = static_cast<int>(x);
        const float f = x - static_cast<float>(p);
        const float* a = &rows_[static_cast<size_t>(p * kMaxTaps)];
        const float* b = a + kMaxTaps;
        for (int c = 0; c < Channels; ++c) {
            // Four sums, so that the adds need not wait on one another.
            float s[4] = {0, 0, 0, 0};
            int j = 0;
            for (; j + 4 <= taps_; j += 4)
                for (int k = 0; k < 4; ++k)
                    s[k] += (a[j + k] + f * (b[j + k] - a[j + k])) * first[(j + k) * Channels + c];
            for (; j < taps_; ++j) s[0] += (a[j] + f * (b[j] - a[j])) * first[j * Channels + c];
            out[c] = (s[0] + s[1]) + (s[2] + s[3]);
        }
    }

    /// The same through `tap(frame, channel)`, for frames near a clip's ends or in a stream; `at` is the frame at or
    /// below the position.
    template <int Channels, class Tap>
    void Read(const Tap& tap, int64_t at, float phase, float* out) const {
        const float x = phase * kPhases;
        const int p = static_cast<int>(x);
        const float f = x - static_cast<float>(p);
        const float* a = &rows_[static_cast<size_t>(p * kMaxTaps)];
        const float* b = a + kMaxTaps;
        const int64_t first = at - before_;
        for (int c = 0; c < Channels; ++c) {
            float s = 0;
            for (int j = 0; j < taps_; ++j) s += (a[j] + f * (b[j] - a[j])) * tap(first + j, c);
            out[c] = s;
        }
    }

    /// Voices that read with this table now; the core's bookkeeping.
    int users = 0;

private:
    float cutoff_ = 0;
    int before_ = 0, taps_ = 0;
    std::array<float, static_cast<size_t>((kPhases + 1) * kMaxTaps)> rows_{};
};
