/*
 * Reads animation clips from YAML text and checks the parsed tracks, events and wrap modes, the
 * errors for bad content and the mapping of playback time into a clip. A clip may be written
 * inline or named by a path, which goes through an asset reader shared by the whole class. Types
 * named in a clip must be known before it is read, so tests that use the probe component touch its
 * type first.
 */
#include "platform/animation/animation_clip.h"

#include <gtest/gtest.h>

#include "animation_test_kit.h"

namespace {

TEST(AnimationClip, ReadsInlineAndFromClipFiles) {
    TypeOf<AnimProbe>();
    // Shows the forms a curve can take: [time, value] pairs, a map with tangents, a list of four
    // numbers that includes them, and a bare number for a constant.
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
    // Half way from 1 to 0 with level tangents at both ends the curve passes through 0.5.
    EXPECT_FLOAT_EQ(clip.tracks[1].curve.Evaluate(1), 0.5f) << "flat tangents ease in and out";
    EXPECT_FLOAT_EQ(clip.tracks[2].curve.Evaluate(7), 3);
    ASSERT_EQ(clip.events.size(), 1u);
    EXPECT_EQ(clip.events[0].argument, "top");

    // The reader receives the path with .yaml added and reports a missing file by returning
    // nothing, which the read turns into a ContentError.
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
        // The error must name the clip file, not the text that referred to it.
        EXPECT_EQ(error.file(), "clips/broken.yaml");
    }
    // The reader is static state, so it is cleared to keep it from reaching later tests.
    AnimationClip::SetAssetReader(nullptr);

    // Refused in turn: keys that go back in time, a key of three numbers, and an unknown wrap
    // mode.
    EXPECT_THROW(ReadYaml<AnimationClip>("{tracks: [{curve: [[1, 0], [0, 1]]}]}"), ContentError);
    EXPECT_THROW(ReadYaml<AnimationClip>("{tracks: [{curve: [[0, 1, 2]]}]}"), ContentError);
    EXPECT_THROW(ReadYaml<AnimationClip>("{wrapMode: bounce}"), ContentError);
}

TEST(AnimationClip, WhatNoObjectCouldMakeGoodIsRefusedAtItsLine) {
    TypeOf<AnimProbe>();
    struct Case {
        const char* tracksAndEvents;
        const char* message;
    };
    const Case cases[] = {
        {"tracks:\n  - {type: Nope, member: value, curve: 1}\n", "unknown component type Nope"},
        {"tracks:\n  - {type: AnimProbe, member: weight, curve: 1}\n", "AnimProbe has no number weight"},
        {"tracks:\n  - {member: colour.r, curve: 1}\n", "GameObject has no number colour"},
        {"events:\n  - {time: 0.5, type: AnimProbe, action: Vanish}\n", "AnimProbe has no action Vanish"},
        {"events:\n  - {time: 0.5, type: Nope, action: Hit}\n", "unknown component type Nope"},
        {"events:\n  - {time: 0.5, type: AnimProbe, action: Hit, argument: 2}\n", "takes no argument"},
        {"events:\n  - {time: 1.5, type: AnimProbe, action: Hit}\n", "lies outside the clip's length of 1 s"},
        {"events:\n  - {time: 0.5}\n", "an event needs an action"},
    };
    for (const Case& c : cases) {
        std::string text = std::string("name: bad\nlength: 1\n") + c.tracksAndEvents;
        try {
            ReadYaml<AnimationClip>(text);
            ADD_FAILURE() << "read: " << text;
        } catch (const ContentError& error) {
            EXPECT_EQ(error.line(), 4) << error.what();
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST(AnimationClip, WrapModesMapPlaybackTimeIntoTheClip) {
    struct Case {
        WrapMode wrap;
        double time, expected;
    };
    // The clip is 2 s long. Loop takes the remainder, also for negative times, so -0.5 becomes
    // 1.5. PingPong repeats every 4 s and mirrors the second half: 2.5 becomes 4 - 2.5 = 1.5, and
    // 5 becomes 1. Once and ClampForever hold the time between 0 and 2.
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
    // With a length of 0 there is no period to take a remainder by, so this case needs an answer
    // of its own.
    EXPECT_EQ(WrapClipTime(5, 0, WrapMode::Loop), 0) << "a clip without length stays at its start";
}

}  // namespace
