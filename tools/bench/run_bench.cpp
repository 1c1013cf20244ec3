// One frame of a busy run, without drawing: the player hops forward eight times a second on a three-lane board and
// cuts through the enemies of its lane, which stand on every cell of the 20 rows ahead of it, each kill going through
// the whole kill protocol (health, kill events, loot of points and gold, the board's emptied cells), while a new enemy
// is made 20 rows ahead for every one killed; a charge bar fills and a combo counts. Budget: 300 µs a frame.

#include <benchmark/benchmark.h>

#include <string>

#include "board/game_board.h"
#include "foundation/clock/stepper.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_image.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/charge_bar.h"
#include "run/hud/combo_tracker.h"
#include "run/pieces/currency.h"
#include "run/pieces/points.h"
#include "run/player/player.h"
#include "screens/widgets/progress_bar.h"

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
    World world;
    PhysicsScene::Install(world);
    GameObject& clock = GameObject::Create("clock");
    clock.SetTag(std::string(Stepper::DEFAULT_STEPPER_NAME));
    clock.AddComponent<Stepper>();
    GameObject& boardObject = GameObject::Create("board");
    boardObject.SetActive(false);
    boardObject.SetTag("board");
    auto& board = boardObject.AddComponent<GameBoardFinite>();
    board.width = 3;
    board.length = 100'000;
    boardObject.SetActive(true);

    GameObject& bars = GameObject::Create("charge bar");
    bars.SetActive(false);
    auto& charge = bars.AddComponent<ChargeBar>();
    charge.fillRate = 0.3f;
    for (int i = 0; i < 3; ++i) {
        charge.progressBars.emplace_back(&GameObject::Create("cell", &bars.transform()).AddComponent<ProgressBar>());
        GameObject& glow = GameObject::Create("glow", &bars.transform());
        glow.SetActive(false);
        charge.glows.emplace_back(&glow.AddComponent<UiImage>());
    }
    bars.SetActive(true);

    GameObject& hero = GameObject::Create("player");
    hero.SetActive(false);
    hero.SetTag("Player");
    hero.AddComponent<Rigidbody>().isKinematic = true;
    auto& sphere = hero.AddComponent<SphereCollider>();
    sphere.isTrigger = true;
    sphere.radius = 0.3f;
    hero.AddComponent<HasHealth>();
    hero.AddComponent<HealthEffector>().healthEffect = -1;
    auto& combo = hero.AddComponent<ComboTracker>();
    combo.maxTicks = 5;
    Player& player = hero.AddComponent<Player>();
    player.duration = 0.25f;
    player.collider = &sphere;
    player.comboTracker = &combo;
    hero.SetActive(true);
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
