#pragma once
// A second-order low-pass or high-pass filter on a stereo signal, for the mixer groups. Coefficients follow the
// usual analogue prototype through the bilinear transform; `resonance` is Q (0.707 gives no peak).

struct Biquad {
    enum class Kind { LowPass, HighPass };

    /// Sets the coefficients for a cutoff in Hz at a sample rate, keeping the filter's state.
    void Set(Kind kind, float cutoff, float resonance, float rate);
    /// Forgets the past signal.
    void Reset();
    /// Filters the two channels in place.
    void Process(float* left, float* right, int frames);

    float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    float z1[2] = {0, 0}, z2[2] = {0, 0};
};
