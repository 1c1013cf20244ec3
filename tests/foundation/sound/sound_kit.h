#pragma once
// A world for the sound tests: the foundation's types, content read from documents the test writes, a default
// clock that steps with the frames, and an offline mix that moves on by each frame's time after the frame.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/clock/stepper.h"
#include "foundation/clock/time_scale.h"
#include "foundation/describe_types.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_test_util.h"
#include "platform/scene/content.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

class SoundWorld : public ::testing::Test {
protected:
    SoundWorld() {
        Foundation::DescribeTypes();
        TypeOf<AudioSource>();
        audio_test::FreshEngine();
        Content::SetReader([this](const std::string& path) -> std::optional<std::string> {
            if (auto it = docs.find(path); it != docs.end()) return it->second;
            return std::nullopt;
        });
        GameObject& holder = GameObject::Create("default clock");
        holder.SetTag(std::string(Stepper::DEFAULT_STEPPER_NAME));
        clock = &holder.AddComponent<Stepper>();
    }
    ~SoundWorld() override {
        TimeScale::SetBase(1);
        Content::SetReader({});
    }

    /// An instance of the template written as `yaml`.
    GameObject& Make(const std::string& name, const std::string& yaml) {
        docs["templates/" + name + ".yaml"] = yaml;
        return Content::Instantiate(Content::Template("templates/" + name));
    }
    /// One frame of `seconds` of real time, then the mix of that time.
    void Frame(float seconds = 1.0f / 60) {
        world.Frame(seconds);
        std::span<const float> out = AudioEngine::Current().RenderOffline(seconds);
        if (keepMix) mixed.insert(mixed.end(), out.begin(), out.end());
    }
    void Frames(int count, float seconds = 1.0f / 60) {
        for (int i = 0; i < count; ++i) Frame(seconds);
    }

    World world;
    std::map<std::string, std::string> docs;
    Stepper* clock = nullptr;
    /// The mix of every frame, interleaved stereo, while keepMix is set.
    bool keepMix = false;
    std::vector<float> mixed;
};
