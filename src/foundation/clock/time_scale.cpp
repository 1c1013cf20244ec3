#include "foundation/clock/time_scale.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

struct Factor {
    EntityId owner;
    float factor;
};

// The state belongs to one world: a new world starts from its own scale and no dilations.
struct State {
    EntityId world;
    float base = 1;
    std::vector<Factor> factors;
};

State& state() {
    static State s;
    World& world = World::Current();
    if (s.world != world.id()) {
        s.world = world.id();
        s.base = world.timeScale();
        s.factors.clear();
    }
    return s;
}

float Product(State& s) {
    std::erase_if(s.factors, [](const Factor& f) { return !Entity::Alive(f.owner); });
    float product = 1;
    for (const Factor& f : s.factors) product *= f.factor;
    return product;
}

void Apply(State& s) { World::Current().SetTimeScale(s.base * Product(s)); }

}  // namespace

float TimeScale::base() { return state().base; }

void TimeScale::SetBase(float scale) {
    State& s = state();
    s.base = scale;
    Apply(s);
}

void TimeScale::SetDilation(const Entity& owner, float factor) {
    State& s = state();
    // With no dilation running the platform's scale is the base, whoever last wrote it.
    Product(s);
    if (s.factors.empty()) s.base = World::Current().timeScale();
    auto it = std::find_if(s.factors.begin(), s.factors.end(), [&](const Factor& f) { return f.owner == owner.id(); });
    if (factor == 1) {
        if (it != s.factors.end()) s.factors.erase(it);
    } else if (it != s.factors.end()) {
        it->factor = factor;
    } else {
        s.factors.push_back({owner.id(), factor});
    }
    Apply(s);
}

float TimeScale::dilation() { return Product(state()); }
