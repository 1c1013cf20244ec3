// From a key to its sound: the time from a key press reaching the game (the start of the frame that gathers it)
// until the mix has put the first of its sound into a device buffer, measured on the real device thread (SDL's
// default output, or its dummy driver where there is none, which calls the mix in real time as hardware does), at
// random moments against the device's cadence, with the engine's own buffer size (argument 0) and others. "total_ms"
// adds the device buffer that the block then plays out of: the key's sound leaves the speaker by then. Budget: 50 ms at
// the most. A key that comes in during a frame waits up to one frame more (16.7 ms at 60 frames a second) before it
// reaches the game.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <random>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_engine.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Plays its object's source when Space goes down, as a hop plays its sound.
class KeySound : public Component {
public:
    static void Describe(Type<KeySound>& type) { type.Base<Component>(); }
    void Frame() override {
        if (Input::GetKeyDown(Key::Space)) gameObject().GetComponent<AudioSource>()->Play();
    }
};

std::shared_ptr<AudioClip> Beep() {
    std::vector<float> samples(4800);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * static_cast<float>(std::sin(2 * std::numbers::pi * 880 * static_cast<double>(i) / 48000));
    return AudioClip::Create("beep", 1, 48000, std::move(samples));
}

/// The engine on a device with buffers of `frames` (0: the engine's own choice).
AudioEngine& OpenDevice(int frames) {
    AudioEngine::Options options{.mode = AudioEngine::Mode::Device};
    if (frames > 0) options.bufferFrames = frames;
    AudioEngine* engine = &AudioEngine::Open(options);
    if (engine->mode() != AudioEngine::Mode::Device) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine = &AudioEngine::Open(options);
        unsetenv("SDL_AUDIODRIVER");
    }
    return *engine;
}

void KeyToSound(benchmark::State& state) {
    AudioEngine& engine = OpenDevice(static_cast<int>(state.range(0)));
    if (engine.mode() != AudioEngine::Mode::Device) {
        state.SkipWithError("no sound device, not even SDL's dummy one");
        return;
    }
    World world;
    GameObject& object = GameObject::Create("hero");
    AudioSource& source = object.AddComponent<AudioSource>();
    source.playOnAwake = false;
    source.clip = Beep();
    object.AddComponent<KeySound>();
    world.Frame(1 / 60.0f);

    std::mt19937 random(5);
    std::uniform_int_distribution<int> phase(0, 20'000);  // microseconds, past any device buffer's period
    std::vector<double> mixed;
    for (auto _ : state) {
        source.Stop();
        engine.Update();
        std::this_thread::sleep_for(std::chrono::microseconds(phase(random)));
        auto start = Clock::now();
        Input::QueueKey(Key::Space, true);
        Input::QueueKey(Key::Space, false);
        Input::BeginFrame();
        world.Frame(1 / 60.0f);
        engine.Update();
        while (source.timeSamples() == 0) std::this_thread::yield();
        double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        mixed.push_back(seconds);
    }
    double buffer = engine.bufferFrames() / static_cast<double>(AudioEngine::kRate);
    double worst = *std::max_element(mixed.begin(), mixed.end());
    state.counters["buffer_frames"] = engine.bufferFrames();
    state.counters["buffer_ms"] = 1000 * buffer;
    state.counters["worst_mixed_ms"] = 1000 * worst;
    state.counters["worst_total_ms"] = 1000 * (worst + buffer);
    state.counters["budget_ms"] = 50;
    AudioEngine::Open({});
}

}  // namespace

// The engine's own buffer size first, then others for comparison.
BENCHMARK(KeyToSound)
    ->Name("audio key to sound, buffer frames")
    ->Arg(0)
    ->Arg(256)
    ->Arg(1024)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
