#pragma once
// Small helpers for the sound tests: clips made of tones, and measures of rendered stereo (interleaved).

#include <algorithm>
#include <cmath>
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
