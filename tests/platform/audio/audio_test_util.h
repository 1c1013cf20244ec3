#pragma once
// Small helpers for the sound tests: clips made of tones, and measures of rendered stereo (interleaved).

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_engine.h"

namespace audio_test {

/// A mono sine of `hz` at `amplitude`, `seconds` long.
inline std::shared_ptr<AudioClip> Sine(float hz, double seconds = 1, int rate = 48000, float amplitude = 0.5f) {
    std::vector<float> samples(static_cast<size_t>(seconds * rate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] =
            amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
    return AudioClip::Create("sine " + std::to_string(hz), 1, rate, std::move(samples));
}

/// One channel (0 left, 1 right) of interleaved stereo.
inline std::vector<float> Channel(std::span<const float> stereo, int channel) {
    std::vector<float> out(stereo.size() / 2);
    for (size_t i = 0; i < out.size(); ++i) out[i] = stereo[2 * i + static_cast<size_t>(channel)];
    return out;
}

inline double Rms(std::span<const float> samples) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (float s : samples) sum += double(s) * s;
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

inline float Peak(std::span<const float> samples) {
    float peak = 0;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

/// The frequency of a tone from its rising zero crossings.
inline double Frequency(std::span<const float> mono, int rate = 48000) {
    int rising = 0;
    for (size_t i = 1; i < mono.size(); ++i) rising += mono[i - 1] < 0 && mono[i] >= 0;
    return rising * static_cast<double>(rate) / static_cast<double>(mono.size());
}

inline double Db(double ratio) { return 20 * std::log10(ratio); }

/// The power spectrum of the first `size` samples (a power of two) under a four-term Blackman-Harris window, whose
/// side lobes lie some 92 dB down, so that a tone's leakage cannot pass for an alias. Bin k is k * rate / size Hz.
inline std::vector<double> PowerSpectrum(std::span<const float> mono, size_t size) {
    std::vector<std::complex<double>> x(size);
    for (size_t i = 0; i < size && i < mono.size(); ++i) {
        double t = 2 * std::numbers::pi * static_cast<double>(i) / static_cast<double>(size);
        double w = 0.35875 - 0.48829 * std::cos(t) + 0.14128 * std::cos(2 * t) - 0.01168 * std::cos(3 * t);
        x[i] = w * mono[i];
    }
    for (size_t i = 1, j = 0; i < size; ++i) {
        size_t bit = size >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    for (size_t len = 2; len <= size; len <<= 1) {
        std::complex<double> turn = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (size_t i = 0; i < size; i += len) {
            std::complex<double> w = 1;
            for (size_t k = 0; k < len / 2; ++k, w *= turn) {
                std::complex<double> a = x[i + k], b = x[i + k + len / 2] * w;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
    std::vector<double> power(size / 2);
    for (size_t k = 0; k < power.size(); ++k) power[k] = std::norm(x[k]);
    return power;
}

/// The frequency of the strongest bin of a power spectrum.
inline double PeakFrequency(const std::vector<double>& power, int rate = 48000) {
    size_t best = static_cast<size_t>(std::max_element(power.begin(), power.end()) - power.begin());
    return static_cast<double>(best) * rate / (2.0 * static_cast<double>(power.size()));
}

/// The power of the bins from `lowHz` to `highHz`, as a share of the whole spectrum's.
inline double BandShare(const std::vector<double>& power, double lowHz, double highHz, int rate = 48000) {
    double band = 0, all = 0;
    for (size_t k = 0; k < power.size(); ++k) {
        double hz = static_cast<double>(k) * rate / (2.0 * static_cast<double>(power.size()));
        all += power[k];
        if (hz >= lowHz && hz <= highHz) band += power[k];
    }
    return all > 0 ? band / all : 0;
}

/// A fresh offline engine for each test.
inline AudioEngine& FreshEngine() { return AudioEngine::Open({}); }

/// Plays a clip at once, as a plain stereo voice at full volume.
inline AudioEngine::VoiceId PlayClip(std::shared_ptr<AudioClip> clip, VoiceParams params = {}) {
    AudioEngine::VoiceStart start;
    start.clip = std::move(clip);
    start.params = params;
    return AudioEngine::Current().Play(start);
}

inline std::vector<float> Render(double seconds) {
    std::span<const float> out = AudioEngine::Current().RenderOffline(seconds);
    return {out.begin(), out.end()};
}

}  // namespace audio_test
