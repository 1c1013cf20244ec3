#pragma once
// What the particle tests share: a world with the particle step, systems set up from YAML as content writes them,
// and frames of a fixed length.

#include <string>

#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include "platform/particles/particle_step.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

class ParticleWorld : public ::testing::Test {
protected:
    ParticleWorld() { ParticleStep::Install(world); }

    /// A system on a new object at `position`, its fields read from `yaml` before it wakes.
    ParticleSystem& Make(const std::string& yaml, Vec3 position = Vec3(0), const std::string& name = "fx") {
        GameObject& object = GameObject::Create(name);
        object.SetActive(false);
        object.transform().SetPosition(position);
        ParticleSystem& system = object.AddComponent<ParticleSystem>();
        Read(system, yaml);
        object.SetActive(true);
        return system;
    }

    static void Read(ParticleSystem& system, const std::string& yaml) {
        ReadContext ctx;
        ReadMembers(TypeOf<ParticleSystem>(), &system, YAML::Load(yaml), ctx);
    }

    void Frames(int count, float seconds = 1 / 60.0f) {
        for (int i = 0; i < count; ++i) world.Frame(seconds);
    }

    /// A particle's centre in the world.
    static Vec3 WorldPosition(const ParticleSystem& system, const Particle& particle) {
        return Vec3(system.simulationToWorld() * Vec4(particle.position, 1));
    }

    World world;
};
