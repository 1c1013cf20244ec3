/*
 * Keeps one process-wide list of animation players and steps them in turn. Add and Remove may be
 * called from inside a step: new players are appended past the range being visited, and removed
 * ones leave a null that is swept out when the step ends.
 */
#include "platform/animation/animation_system.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

struct Players {
    std::vector<AnimationPlayer*> list;
    bool stepping = false;
    bool holes = false;  // entries removed during a step, left as null until it ends
};

Players& players() {
    static Players instance;
    return instance;
}

}  // namespace

namespace AnimationSystem {

void Install(World& world) {
    World* w = &world;
    // Holds a plain pointer, so the world must stay at this address as long as the system can run.
    world.SetSystem(Phase::Animation, [w](float seconds) { Step(seconds, w->unscaledDeltaTime()); });
}

void Step(float scaledSeconds, float unscaledSeconds) {
    Players& p = players();
    p.stepping = true;
    // Players that join during the step wait for the next one.
    size_t n = p.list.size();
    for (size_t i = 0; i < n; ++i) {
        // Indexed afresh each time, because an Add during the step can reallocate the list and
        // break iterators.
        AnimationPlayer* player = p.list[i];
        if (!player) continue;
        auto* component = dynamic_cast<Component*>(player);
        if (component && World::Exists() && World::Current().Skips(*component)) continue;
        // One player's exception is logged and the rest still move.
        try {
            player->AnimationStep(scaledSeconds, unscaledSeconds);
        } catch (const std::exception& error) {
            if (auto* c = dynamic_cast<Component*>(player))
                Log::Error("{} ({} animation): {}", c->gameObject().path(), c->type().name(), error.what());
        }
    }
    p.stepping = false;
    if (p.holes) {
        std::erase(p.list, nullptr);
        p.holes = false;
    }
}

void Add(AnimationPlayer& player) {
    Players& p = players();
    if (std::find(p.list.begin(), p.list.end(), &player) == p.list.end()) p.list.push_back(&player);
}

void Remove(AnimationPlayer& player) {
    Players& p = players();
    auto it = std::find(p.list.begin(), p.list.end(), &player);
    if (it == p.list.end()) return;
    if (p.stepping) {
        *it = nullptr;
        // Erasing now would shift later players down: with A, B, C and B removing itself, C would
        // land in B's slot and miss this step.
        p.holes = true;
    } else {
        p.list.erase(it);
    }
}

size_t playerCount() {
    Players& p = players();
    return static_cast<size_t>(std::count_if(p.list.begin(), p.list.end(), [](auto* x) { return x != nullptr; }));
}

}  // namespace AnimationSystem
