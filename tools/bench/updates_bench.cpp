// One frame of 10,000 components that each turn their object: the per-frame cost of a busy scene's hooks.
// Budget: 300 µs a frame.

#include <benchmark/benchmark.h>

#include "platform/scene/turntable.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

void Updates(benchmark::State& state) {
    World world;
    for (int i = 0; i < 10'000; ++i) {
        GameObject& object = GameObject::Create("spinner");
        object.AddComponent<Turntable>().degreesPerSecond = Vec3{0, 90.0f + static_cast<float>(i % 7), 0};
    }
    world.Frame(1 / 60.0f);  // every Started runs in the first frame
    for (auto _ : state) world.Frame(1 / 60.0f);
    state.counters["budget_us"] = 300;
}

}  // namespace

BENCHMARK(Updates)->Name("updates")->Unit(benchmark::kMicrosecond);
