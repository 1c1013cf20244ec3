/*
 * Computes the coefficients of a two-pole filter and runs it over a stereo pair in place. Set
 * replaces only the coefficients, while Process carries two state values per channel from call to
 * call, so the cutoff may change between blocks without the signal starting afresh.
 */
#include "platform/audio/biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void Biquad::Set(Kind kind, float cutoff, float resonance, float rate) {
    // Kept above zero and below half the rate, so `w` stays strictly between 0 and pi.
    float f = std::clamp(cutoff, 1.0f, 0.49f * rate);
    float q = std::max(resonance, 0.1f);
    double w = 2 * std::numbers::pi * f / rate;
    double c = std::cos(w), alpha = std::sin(w) / (2 * q);
    double a0 = 1 + alpha;
    double edge = kind == Kind::LowPass ? (1 - c) / 2 : (1 + c) / 2;
    b0 = static_cast<float>(edge / a0);
    b1 = static_cast<float>((kind == Kind::LowPass ? 2 : -2) * edge / a0);
    b2 = b0;
    a1 = static_cast<float>(-2 * c / a0);
    a2 = static_cast<float>((1 - alpha) / a0);
}

void Biquad::Reset() { z1[0] = z1[1] = z2[0] = z2[1] = 0; }

void Biquad::Process(float* left, float* right, int frames) {
    float* channels[2] = {left, right};
    for (int ch = 0; ch < 2; ++ch) {
        float* x = channels[ch];
        float s1 = z1[ch], s2 = z2[ch];
        for (int i = 0; i < frames; ++i) {
            float in = x[i];
            float out = b0 * in + s1;
            s1 = b1 * in - a1 * out + s2;
            s2 = b2 * in - a2 * out;
            x[i] = out;
        }
        z1[ch] = s1;
        z2[ch] = s2;
    }
}
