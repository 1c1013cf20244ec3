#include "platform/animation/animation_clip.h"

#include <gtest/gtest.h>

#include "animation_test_kit.h"

namespace {

TEST(AnimationClip, ReadsInlineAndFromClipFiles) {
    auto clip = ReadYaml<AnimationClip>(R"(
name: bob
length: 2
wrapMode: ping-pong
tracks:
  - {path: view, member: localPosition.y, curve: [[0, 0], [1, 4], [2, 0]]}
  - {type: AnimProbe, member: tint, part: g, curve: [{time: 0, value: 1, in: 0, out: 0}, [2, 0, 0, 0]]}
  - {type: AnimProbe, member: value, curve: 3}
events:
  - {time: 1, type: AnimProbe, action: Note, argument: top}
)");
    EXPECT_EQ(clip.name, "bob");
    EXPECT_EQ(clip.length, 2);
    EXPECT_EQ(clip.wrapMode, WrapMode::PingPong);
    ASSERT_EQ(clip.tracks.size(), 3u);
    EXPECT_EQ(clip.tracks[0].path, "view");
    EXPECT_FLOAT_EQ(clip.tracks[0].curve.Evaluate(0.5f), 2) << "keys without tangents run straight";
    EXPECT_FLOAT_EQ(clip.tracks[0].curve.Evaluate(1.5f), 2);
    EXPECT_FLOAT_EQ(clip.tracks[1].curve.Evaluate(1), 0.5f) << "flat tangents ease in and out";
    EXPECT_FLOAT_EQ(clip.tracks[2].curve.Evaluate(7), 3);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].argument, "top");

    AnimationClip::SetAssetReader([](const std::string& path) -> std::optional<std::string> {
        if (path == "clips/fx/wave.yaml") return "length: 1\nwrapMode: loop\n";
        if (path == "clips/broken.yaml") return "length: [1\n";
        return std::nullopt;
    });
    auto wave = ReadYaml<AnimationClip>("clips/fx/wave");
    EXPECT_EQ(wave.name, "wave") << "a clip file without a name is named after its file";
    EXPECT_EQ(wave.wrapMode, WrapMode::Loop);
    EXPECT_THROW(ReadYaml<AnimationClip>("clips/missing"), ContentError);
    try {
        ReadYaml<AnimationClip>("clips/broken");
        ADD_FAILURE() << "a broken clip file is refused";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.file(), "clips/broken.yaml");
    }
    AnimationClip::SetAssetReader(nullptr);

    EXPECT_THROW(ReadYaml<AnimationClip>("{tracks: [{curve: [[1, 0], [0, 1]]}]}"), ContentError);
    EXPECT_THROW(ReadYaml<AnimationClip>("{tracks: [{curve: [[0, 1, 2]]}]}"), ContentError);
    EXPECT_THROW(ReadYaml<AnimationClip>("{wrapMode: bounce}"), ContentError);
}

TEST(AnimationClip, WrapModesMapPlaybackTimeIntoTheClip) {
    struct Case {
        WrapMode wrap;
        double time, expected;
    };
    const Case cases[] = {
        {WrapMode::Once, 0.5, 0.5},       {WrapMode::Once, 3, 2},      {WrapMode::Once, -1, 0},
        {WrapMode::ClampForever, 9, 2},   {WrapMode::Loop, 2.5, 0.5},  {WrapMode::Loop, 4, 0},
        {WrapMode::Loop, 7.25, 1.25},     {WrapMode::Loop, -0.5, 1.5}, {WrapMode::PingPong, 1.5, 1.5},
        {WrapMode::PingPong, 2.5, 1.5},   {WrapMode::PingPong, 4, 0},  {WrapMode::PingPong, 5, 1},
        {WrapMode::PingPong, 3.75, 0.25},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(WrapClipTime(c.time, 2, c.wrap), c.expected)
            << Codec<WrapMode>::Print(c.wrap) << " at " << c.time;
    EXPECT_EQ(WrapClipTime(5, 0, WrapMode::Loop), 0) << "a clip without length stays at its start";
}

}  // namespace
