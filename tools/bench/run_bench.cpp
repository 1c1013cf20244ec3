// One frame of a busy run, without drawing: the player hops forward eight times a second on a three-lane board and
// cuts through the enemies of its lane, which stand on every cell of the 20 rows ahead of it, each kill going through
// the whole kill protocol (health, kill events, loot of points and gold, the board's emptied cells), while a new enemy
// is made 20 rows ahead for every one killed; a charge bar fills and a combo counts. Budget: 300 µs a frame.
// "busy_run_at/ROW" first plays the same run untimed up to ROW, then times its frames there: the frame at row 3000
// may take at most 1.2 times the frame at row 100, and the live objects and clock entries (tweens and other
// steppers) it reports must be the same at both rows, since everything left behind is destroyed.

#include <benchmark/benchmark.h>

#include <unordered_set>

#include "foundation/clock/stepper.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "run/health/health_effector.h"
#include "run/pieces/currency.h"
#include "run/pieces/points.h"
#include "run/run_kit.h"

namespace {

constexpr int RowsAhead = 20;

void MakeEnemy(Index2 cell) {
    GameObject& object = GameObject::Create("bandit");
    object.SetActive(false);
    object.transform().SetPosition({static_cast<float>(cell.x), 0, static_cast<float>(cell.y)});
    object.AddComponent<BoxCollider>().SetSize({0.6f, 1, 0.6f});
    object.AddComponent<HasHealth>().maxHealth = 1;
    object.AddComponent<Points>().amount = 1;
    object.AddComponent<Currency>().SetAmount(1);
    object.SetActive(true);
}

/// Live objects of the world: those with at least one awake component that is not being destroyed.
size_t LiveObjects() {
    std::unordered_set<const GameObject*> objects;
    World::Current().ForEachComponent([&](Component& component) { objects.insert(&component.gameObject()); });
    return objects.size();
}

/// The busy run; with `fromRow` above 0 it is played untimed up to that row first.
void BusyRun(benchmark::State& state, int fromRow) {
    // The run tests' own clock, board, charge bar and player, so that the bench measures what they test.
    World world;
    PhysicsScene::Install(world);
    MakeDefaultClock();
    GameBoardFinite& board = MakeFiniteBoard(3, 100'000);
    GameObject& boardObject = board.gameObject();
    ChargeBar& charge = MakeChargeBar({0, 0, 0});
    charge.fillRate = 0.3f;
    Player& player = MakeRunPlayer(0.25f);
    player.gameObject().AddComponent<HealthEffector>().healthEffect = -1;
    player.SetChargeBar(&charge);

    int nextRow = 1;
    for (; nextRow <= RowsAhead; ++nextRow)
        for (int x = -1; x <= 1; ++x) MakeEnemy({x, nextRow});
    Killable::onAnyKilled.Add(&boardObject, [&](Killable* victim, HealthEffector*) {
        if (victim != player.hasHealth()) MakeEnemy({0, nextRow++});
    });

    world.Frame(1 / 60.0f);
    int frame = 0;
    long kills = 0;
    Killable::onAnyKilled.Add(&boardObject, [&](Killable*, HealthEffector*) { ++kills; });
    auto step = [&] {
        if (frame++ % 8 == 0) player.Move({0, 1});  // 7.5 hops a second at 60 frames a second
        world.Frame(1 / 60.0f);
    };
    while (player.index.y < fromRow) step();
    const size_t objectsBefore = LiveObjects();
    const float clockBefore = Stepper::defaultStepper() ? Stepper::defaultStepper()->count() : 0;
    for (auto _ : state) step();
    state.counters["kills"] = static_cast<double>(kills);
    state.counters["row"] = player.index.y;
    state.counters["budget_us"] = 300;
    state.counters["objects"] = static_cast<double>(objectsBefore);
    state.counters["objects_end"] = static_cast<double>(LiveObjects());
    state.counters["clock_entries"] = clockBefore;
    state.counters["clock_entries_end"] = Stepper::defaultStepper() ? Stepper::defaultStepper()->count() : 0;
}

}  // namespace

BENCHMARK_CAPTURE(BusyRun, busy_run, 0)->Name("busy_run")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BusyRun, at_100, 100)->Name("busy_run_at/100")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BusyRun, at_3000, 3000)->Name("busy_run_at/3000")->Unit(benchmark::kMicrosecond);
