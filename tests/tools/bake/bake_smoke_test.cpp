// Bakes the sample sources of tests/data/bake with the real tools: a sprite, a two-bar tune and an effect with two
// variants. Skipped where a tool is missing.

#include "bake/bake.h"

#include <gtest/gtest.h>

#include <fstream>

#include "bake/bake_error.h"
#include "bake/kinds.h"
#include "bake/sound_file.h"
#include "bake/soundfont.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"

namespace {

namespace fs = std::filesystem;

std::string MissingTool() {
    for (const Bake::Tool& tool : {Bake::kRsvgConvert, Bake::kAbc2Midi, Bake::kFluidSynth, Bake::kSox}) {
        if (!Bake::FindProgram(tool.program)) return std::string(tool.program);
    }
    if (!Bake::FindSoundfont()) return "a soundfont";
    return "";
}

/// The sound at `path`, or an empty one (no frames) when it cannot be read.
Bake::Sound ReadSound(const fs::path& path) {
    try {
        return Bake::ReadSound(path);
    } catch (const Bake::BakeError&) {
        return {};
    }
}

/// Width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& path) {
    auto bytes = Files::ReadBytes(path);
    if (!bytes || bytes->size() < 24) return {0, 0};
    auto number = [&](std::size_t at) {
        return int((*bytes)[at]) << 24 | int((*bytes)[at + 1]) << 16 | int((*bytes)[at + 2]) << 8 | (*bytes)[at + 3];
    };
    return {number(16), number(20)};
}

class BakeSmoke : public testing::Test {
protected:
    void SetUp() override {
        if (std::string missing = MissingTool(); !missing.empty()) GTEST_SKIP() << missing << " is not installed";
        fs::copy(fs::path(QM_TEST_DATA) / "bake", source, fs::copy_options::recursive);
    }

    Bake::Report Bake() {
        Bake::Options options{source, output, 4, std::chrono::seconds(60)};
        return Bake::RunBake(options, Bake::AllKinds());
    }

    fs::path top = DataFolder::MakeTemporary();
    fs::path source = top / "assets";
    fs::path output = top / "build/assets";
};

TEST_F(BakeSmoke, BakesEachKindToItsLength) {
    Bake::Report report = Bake();
    ASSERT_TRUE(report.failures.empty()) << report.failures.front();
    EXPECT_EQ(report.baked, (std::vector<std::string>{"music/tune.abc", "sounds/blip.sox", "sprites/star.svg"}));

    EXPECT_EQ(PngSize(output / "sprites/star.png"), std::make_pair(24, 16));

    // Two bars of 4/4 at 120 beats a minute: exactly 4 s, folded to the sample, and normalised under full scale.
    Bake::Sound tune = ReadSound(output / "music/tune.ogg");
    EXPECT_EQ(tune.rate, 48000);
    EXPECT_EQ(tune.frames(), 4u * 48000);
    float peak = 0;
    for (float s : tune.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.8f);
    EXPECT_LT(peak, 0.95f);
    // The loop joins without a click: the step from its last frame to its first is no larger than the steps within
    // it mostly are. The tune ends on a held chord, which a plain cut takes from full to nothing in one step.
    const std::size_t frames = tune.frames();
    for (int channel = 0; channel < tune.channels && frames > 1; ++channel) {
        auto at = [&](std::size_t frame) { return tune.samples[frame * tune.channels + channel]; };
        std::vector<float> steps;
        for (std::size_t i = 1; i < frames; ++i) steps.push_back(std::abs(at(i) - at(i - 1)));
        std::sort(steps.begin(), steps.end());
        EXPECT_LE(std::abs(at(0) - at(frames - 1)), steps[steps.size() * 99 / 100]) << "channel " << channel;
    }
    EXPECT_EQ(Files::ReadText(output / "music/tune.yaml"),
              "# The length of music/tune.abc as its score gives it.\nbeats: 8\nbpm: 120\nseconds: 4\nloop: true\n");

    Bake::Sound blip = ReadSound(output / "sounds/blip.wav");
    EXPECT_EQ(blip.rate, 48000);
    EXPECT_EQ(blip.frames(), 5760u);                                     // 0.12 s
    EXPECT_EQ(ReadSound(output / "sounds/blip 2.wav").frames(), 9600u);  // 0.2 s

    // Only the hidden manifest and lock are beside the outputs; the staging folder is gone.
    std::vector<std::string> hidden;
    for (const auto& entry : fs::directory_iterator(output)) {
        if (entry.path().filename().string().starts_with('.')) hidden.push_back(entry.path().filename().string());
    }
    std::sort(hidden.begin(), hidden.end());
    EXPECT_EQ(hidden, (std::vector<std::string>{".lock", ".manifest.yaml"}));
}

TEST_F(BakeSmoke, RebakesOnlyWhatChangedAndRemovesWhatWent) {
    ASSERT_TRUE(Bake().failures.empty());
    Bake::Report again = Bake();
    EXPECT_TRUE(again.baked.empty());
    EXPECT_EQ(again.unchanged.size(), 3u);

    std::ofstream(source / "sounds/blip.sox") << "synth 0.05 sine 1000 gain -12\n";
    fs::remove(source / "sprites/star.svg");
    Bake::Report changed = Bake();
    ASSERT_TRUE(changed.failures.empty()) << changed.failures.front();
    EXPECT_EQ(changed.baked, std::vector<std::string>{"sounds/blip.sox"});
    EXPECT_EQ(changed.unchanged, std::vector<std::string>{"music/tune.abc"});
    EXPECT_EQ(changed.removed, (std::vector<std::string>{"sounds/blip 2.wav", "sprites/star.png"}));
    EXPECT_EQ(ReadSound(output / "sounds/blip.wav").frames(), 2400u);
    EXPECT_FALSE(fs::exists(output / "sprites"));
}

TEST_F(BakeSmoke, AFailedSourceKeepsItsLastOutputsAndIsTriedAgain) {
    fs::remove(source / "music/tune.abc");  // Only for speed.
    ASSERT_TRUE(Bake().failures.empty());
    auto before = Files::ReadBytes(output / "sounds/blip.wav");
    std::ofstream(source / "sounds/blip.sox") << "synth 0.05 sine 1000 gain -12\nsynth 0.05 sine 1000 gain 20\n";
    Bake::Report failed = Bake();
    ASSERT_EQ(failed.failures.size(), 1u);
    EXPECT_NE(failed.failures[0].find("sounds/blip.sox: line 2: sox clipped the sound"), std::string::npos)
        << failed.failures[0];
    EXPECT_NE(failed.failures[0].find("command: sox "), std::string::npos) << failed.failures[0];
    EXPECT_EQ(Files::ReadBytes(output / "sounds/blip.wav"), before);
    EXPECT_EQ(Bake().failures.size(), 1u);
}

TEST_F(BakeSmoke, TwoSourcesCannotMakeOneFile) {
    fs::remove(source / "music/tune.abc");  // Only for speed.
    // "blip 2.sox" makes "blip 2.wav", which is also the second variant of "blip.sox".
    std::ofstream(source / "sounds/blip 2.sox") << "synth 0.05 sine 1000 gain -12\n";
    Bake::Report report = Bake();
    ASSERT_EQ(report.failures.size(), 1u);
    EXPECT_EQ(report.failures[0], "sounds/blip.sox: makes sounds/blip 2.wav, which sounds/blip 2.sox makes too");
    EXPECT_EQ(ReadSound(output / "sounds/blip 2.wav").frames(), 2400u);
    EXPECT_FALSE(fs::exists(output / "sounds/blip.wav"));
}

}  // namespace
