/*
 * Keeps the one list of enabled particle systems and moves each of them on once per frame. Install
 * hooks Run into the world's particle phase; Add and Remove change the list, even from within a
 * step. During a step Remove leaves a null in place of the entry, so that the indices Run is
 * walking stay put, and Run closes the gaps at the end.
 */
#include "platform/particles/particle_step.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/log.h"
#include "platform/particles/particle_materials.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

struct Systems {
    std::vector<ParticleSystem*> list;
    bool stepping = false;
    bool holes = false;  // entries removed during a step, left as null until it ends
};

Systems& systems() {
    static Systems instance;
    return instance;
}

}  // namespace

namespace ParticleStep {

void Install(World& world) {
    ParticleMaterials::AddTextures();
    World* w = &world;
    world.SetSystem(Phase::Particles, [w](float seconds) { Run(seconds, w->unscaledDeltaTime()); });
}

void Run(float scaledSeconds, float unscaledSeconds) {
    Systems& s = systems();
    s.stepping = true;
    // Systems that join during the step wait for the next one.
    size_t n = s.list.size();
    for (size_t i = 0; i < n; ++i) {
        ParticleSystem* system = s.list[i];
        // A null here is a system removed earlier in this same step.
        if (!system || (World::Exists() && World::Current().Skips(*system))) continue;
        try {
            system->FrameStep(scaledSeconds, unscaledSeconds);
        } catch (const std::exception& error) {
            // A system that throws is logged by its object's path, and the systems after it still
            // get their step.
            Log::Error("{} (ParticleSystem step): {}", system->gameObject().path(), error.what());
        }
    }
    s.stepping = false;
    if (s.holes) {
        std::erase(s.list, nullptr);
        s.holes = false;
    }
}

void Add(ParticleSystem& system) {
    Systems& s = systems();
    // Adding a system twice leaves one entry, so it is never stepped twice in a frame.
    if (std::find(s.list.begin(), s.list.end(), &system) == s.list.end()) s.list.push_back(&system);
}

void Remove(ParticleSystem& system) {
    Systems& s = systems();
    auto it = std::find(s.list.begin(), s.list.end(), &system);
    if (it == s.list.end()) return;
    if (s.stepping) {
        *it = nullptr;
        s.holes = true;
    } else {
        s.list.erase(it);
    }
}

size_t count() { return systems().list.size(); }

ParticleSystem& at(size_t index) { return *systems().list.at(index); }

}  // namespace ParticleStep
