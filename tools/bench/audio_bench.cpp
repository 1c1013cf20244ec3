// One second of the mix of 32 voices, as a busy moment of a run sounds: two stereo music loops through a low-pass
// group, thirty short mono effects at scattered pitches through a group that sends to the reverb, all through the
// limiter. "core%" is the share of one core that mixing in real time takes (the time to mix one second). The second
// case plays every effect at pitch 1.5, so that all thirty go through the band-limited interpolation.

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/mix_types.h"

namespace {

std::shared_ptr<AudioClip> Tone(int channels, float hz, double seconds) {
    constexpr int kRate = 44100;
    std::vector<float> samples(static_cast<size_t>(seconds * kRate) * static_cast<size_t>(channels));
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = static_cast<double>(i / static_cast<size_t>(channels)) / kRate;
        samples[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * t) * std::exp(-t));
    }
    return AudioClip::Create("tone", channels, kRate, std::move(samples));
}

/// `effectPitch` 0 scatters the effects' pitches from 0.9 to 1.1.
void Mix32(benchmark::State& state, float effectPitch) {
    AudioEngine& engine = AudioEngine::Open({});
    MixGraph graph;
    graph.count = 4;
    graph.parent = {-1, 0, 0, 0};
    graph.reverbReturn = 3;
    engine.SetGraph(graph, {"Master", "music", "effects", "reverb"}, nullptr);
    engine.SetGroupParam(1, MixParam::LowpassCutoff, 2000);
    engine.SetGroupParam(2, MixParam::ReverbSend, -10);

    std::mt19937 random(3);
    std::uniform_real_distribution<float> pitch(0.9f, 1.1f), pan(0.2f, 1.0f);
    for (int i = 0; i < 32; ++i) {
        bool music = i < 2;
        AudioEngine::VoiceStart start;
        start.clip = music ? Tone(2, 110.0f * (i + 1), 8) : Tone(1, 300.0f + 37.0f * i, 0.7);
        float scattered = pitch(random);
        start.params.pitch = music ? 1 : effectPitch > 0 ? effectPitch : scattered;
        start.params.gainLeft = music ? 0.5f : pan(random);
        start.params.gainRight = music ? 0.5f : pan(random);
        start.params.group = static_cast<int16_t>(music ? 1 : 2);
        start.params.loop = true;
        start.position = 1000.0 * i;
        engine.Play(start);
    }
    engine.RenderOffline(0.5);

    for (auto _ : state) benchmark::DoNotOptimize(engine.RenderOffline(1.0).data());
    state.counters["voices"] = engine.voicesInUse();
    // One iteration mixes one second, so its time in seconds, times 100, is the percentage of a core.
    state.counters["core%"] =
        benchmark::Counter(0.01, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(Mix32, scattered, 0.0f)->Name("audio mix 32 voices, 1 s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Mix32, fast, 1.5f)
    ->Name("audio mix 32 voices, effects at pitch 1.5, 1 s")
    ->Unit(benchmark::kMillisecond);
