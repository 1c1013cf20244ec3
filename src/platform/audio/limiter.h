#pragma once
// The limiter at the end of the mix, so that the output never clips. It looks `lookahead` ahead (delaying the sound
// by as much) and lowers the gain along a straight ramp that reaches the needed level just as the peak comes out,
// then lets the gain rise again over the release time. The ramp is a moving average of a moving minimum of the
// needed gains, both over the lookahead, which can never be above the gain that a sample inside the window needs.
// A last clamp only catches rounding. All memory is taken at construction.

#include <cstddef>
#include <cstdint>
#include <vector>

class Limiter {
public:
    explicit Limiter(int rate, float ceiling = 0.98f, float lookaheadSeconds = 0.002f, float releaseSeconds = 0.1f);

    /// Limits interleaved stereo in place.
    void Process(float* samples, int frames);
    void Reset();

    /// Frames that the output lags the input by.
    int latency() const { return lookahead_; }
    /// The gain applied to the last frame.
    float gain() const { return gain_; }

private:
    struct Entry {
        int64_t index;
        float value;
    };

    int lookahead_, window_;
    float ceiling_, release_;
    std::vector<float> delay_;    // stereo frames waiting for their gain
    std::vector<Entry> minimum_;  // rising needed gains of the window, oldest first (a ring)
    size_t minHead_ = 0, minCount_ = 0;
    std::vector<float> averaged_;  // the window's minimums, for the moving average (a ring)
    double sum_ = 0;
    int64_t index_ = 0;
    float gain_ = 1;
};
