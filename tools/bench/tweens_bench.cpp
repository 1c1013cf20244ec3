// One frame of 10,000 live tweens that each move an object, on the default clock: the per-frame cost of the tween
// library in a busy scene. Budget: 400 µs a frame and no allocation.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/clock/stepper.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

void Tweens(benchmark::State& state) {
    World world;
    GameObject& holder = GameObject::Create("clock");
    holder.SetTag(std::string(Stepper::DEFAULT_STEPPER_NAME));
    holder.AddComponent<Stepper>();
    std::vector<LumoTween::TweenPtr> tweens;
    tweens.reserve(10'000);
    for (int i = 0; i < 10'000; ++i) {
        GameObject& mover = GameObject::Create("mover");
        float x = static_cast<float>(i % 100);
        // Lengths that differ, so that passes end on different frames, as they do in play.
        auto tween = LumoTween::XGameObjectTween::moveFromTo(
            mover, {x, 0, 0}, {x, 1, 2}, 0.5f + 0.01f * static_cast<float>(i % 37), EaseFunctions::easeInOut);
        tween->Loop(i % 2 ? LumoTween::LoopType::PingPong : LumoTween::LoopType::Loop);
        tweens.push_back(std::move(tween));
    }
    world.Frame(1 / 60.0f);  // every Started runs in the first frame
    for (auto _ : state) world.Frame(1 / 60.0f);
    state.counters["budget_us"] = 400;
}

}  // namespace

BENCHMARK(Tweens)->Name("tweens")->Unit(benchmark::kMicrosecond);
