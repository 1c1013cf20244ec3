// The change into the shop with the game's own content: the whole scene is read and built (the furnished room, the
// keeper, the interface with its panels and templates), the hero is placed and its skill tree built, and the scene
// runs its first two frames. Each pass loads the shop from the shop, as a reset does. Budget: 150 ms a change.

#include <benchmark/benchmark.h>

#include <memory>

#include "app/game_setup.h"
#include "platform/audio/audio_engine.h"
#include "platform/host/app_loop.h"
#include "platform/host/frame_clock.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "progression/save/storage.h"

namespace {

void ShopSceneChange(benchmark::State& state) {
    DataFolder::Set(DataFolder::MakeTemporary());
    Input::SetScreen(1280, 720, 0);
    GameSetup::DescribeTypes();
    GameSetup::UseContent(GameSetup::SourceAssetsFolder());
    AudioEngine::Open({.mode = AudioEngine::Mode::Offline});
    AppLoop loop(AppConfig{GameSetup::BuildList(), "", false}, std::make_unique<FixedFrameClock>(1 / 60.0f));
    loop.Start();
    loop.Step();
    Save& save = Storage::instance().save();
    save.AddCharacter(Character::Ninja);
    save.completedTutorial = true;
    save.GetCurrentCharacter()->xp = 1700;
    loop.world().LoadScene("shop");
    loop.Step();
    loop.Step();
    for (auto _ : state) {
        loop.world().LoadScene("shop");
        loop.Step();
        loop.Step();
    }
    loop.Quit();
    state.counters["budget_ms"] = 150;
}

}  // namespace

BENCHMARK(ShopSceneChange)->Name("shop_scene_change")->Unit(benchmark::kMillisecond)->Iterations(20);
