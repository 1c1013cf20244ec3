// A late-game save read from and written to its file form, as the keeper does at start and at every write (the main
// thread waits for both): all nine heroes at the top level with skins and a full skill tree, a long list of killers,
// every level reached, the unlock challenges, a daily challenge and a stack of boosts. Each must stay under 2 ms.

#include <benchmark/benchmark.h>

#include "progression/challenges/challenges.h"
#include "progression/save/save.h"
#include "progression/save/save_codec.h"

namespace {

Save LateGame() {
    Save save;
    save.Deposit(2'000'000'000, true, false);
    for (int kind = 0; kind < kCharacterCount; ++kind) {
        auto character = static_cast<Character>(kind);
        save.AddCharacter(character);
        save.RevealCharacter(character);
        CharacterStats& stats = *save.GetCharacter(character);
        stats.AddXp(1'000'000);
        for (const char* skin : {"frost", "ember", "gilded", "shadow"}) stats.AddSkin(skin);
        stats.primaryAbility = 3;
        stats.specialAbility = 2;
        for (int list = 0; list < 5; ++list) stats.AddBuff(list, 1);
    }
    save.Deduct(1'500'000'000);
    for (int i = 0; i < 60; ++i) {
        save.OnDeath("Bandit Archer " + std::to_string(i));
        save.killTypeCount["category " + std::to_string(i)] = 1000 + i;
    }
    for (int level = 0; level <= 10; ++level) save.levelReachedCounts[level] = 40 + level;
    save.SubmitHighScores(987'654, 4321, 8765, 123);
    for (auto& challenge : Challenges::STARTING_CHALLENGES()) save.AddChallenge(challenge);
    for (int i = 0; i < 20; ++i)
        save.AddBoost(Boost(static_cast<Boost::Type>(i % 3), TimeSpan(0, i, 30, 0), 0.25f * static_cast<float>(i % 4)));
    save.NewDailyChallenge();
    return save;
}

void SaveWrite(benchmark::State& state) {
    Save save = LateGame();
    size_t bytes = 0;
    for (auto _ : state) {
        auto written = SaveCodec::Write(save);
        bytes = written.size();
        benchmark::DoNotOptimize(written.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveWrite)->Unit(benchmark::kMicrosecond);

void SaveRead(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = SaveCodec::Write(LateGame());
    for (auto _ : state) {
        auto read = SaveCodec::Read(bytes);
        if (!read) state.SkipWithError("the save did not read back");
        benchmark::DoNotOptimize(read.get());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(SaveRead)->Unit(benchmark::kMicrosecond);

}  // namespace
