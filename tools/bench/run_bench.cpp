// One frame of a busy run, without drawing: the player hops forward eight times a second on a three-lane board and
// cuts through the enemies of its lane, which stand on every cell of the 20 rows ahead of it, each kill going through
// the whole kill protocol (health, kill events, loot of points and gold, the board's emptied cells), while a new enemy
// is made 20 rows ahead for every one killed; a charge bar fills and a combo counts. Budget: 300 µs a frame.

#include <benchmark/benchmark.h>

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

void BusyRun(benchmark::State& state) {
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
    for (auto _ : state) {
        if (frame++ % 8 == 0) player.Move({0, 1});  // 7.5 hops a second at 60 frames a second
        world.Frame(1 / 60.0f);
    }
    state.counters["kills"] = static_cast<double>(kills);
    state.counters["row"] = player.index.y;
    state.counters["budget_us"] = 300;
}

}  // namespace

BENCHMARK(BusyRun)->Name("busy_run")->Unit(benchmark::kMicrosecond);
