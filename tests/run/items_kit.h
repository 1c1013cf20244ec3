#pragma once
// A run's cast for item and buff tests: a default clock stepped by hand, and a player with health, a life bar and a
// charge bar, whose item test answers as the test says.

#include "foundation/clock_kit.h"
#include "run/health/has_health.h"
#include "run/hud/charge_bar.h"
#include "run/hud/lifebar.h"
#include "run/items/item.h"
#include "run/player/player.h"

class TestPlayer : public Player {
public:
    static void Describe(Type<TestPlayer>& type) { type.Base<Player>(); }
    bool CanUseItem(const Item&) override { return allowItems; }
    bool allowItems = true;
};

class ItemWorld : public ClockWorld {
protected:
    ItemWorld() {
        GameObject& body = GameObject::Create("player");
        health = &body.AddComponent<HasHealth>();
        player = &body.AddComponent<TestPlayer>();
        lifebar = &GameObject::Create("lifebar").AddComponent<Lifebar>();
        lifebar->SetEnabled(false);  // a bar without its picture reads empty, and would end the run at once
        chargeBar = &GameObject::Create("charge bar").AddComponent<ChargeBar>();
        player->SetLifebar(lifebar);
        player->SetChargeBar(chargeBar);
    }

    /// Steps the default clock by `seconds` in steps of `step`, with a frame each.
    void Run(float seconds, float step = 0.05f) {
        for (float t = 0; t < seconds - 1e-4f; t += step) {
            clock.Step(step);
            world.Frame(step);
        }
    }

    HasHealth* health = nullptr;
    TestPlayer* player = nullptr;
    Lifebar* lifebar = nullptr;
    ChargeBar* chargeBar = nullptr;
};
