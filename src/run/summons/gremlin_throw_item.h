#pragma once
// A thrown bag of gremlins: it flies like any thrown weapon and, where it lands (or where it is stopped), lets out one
// gremlin for each entry of gremlinDistances, each on its own run.

#include <vector>

#include "platform/core/math.h"
#include "run/items/throw_item.h"

class Gremlin;

class GremlinThrowItem : public ThrowItem {
public:
    static void Describe(::Type<GremlinThrowItem>& type);

    std::vector<Vec3> gremlinDistances;
    float gremlinFlipDuration = 0.5f;
    Ref<Gremlin> gremlinPrefab;
    bool spawned = false;

    void Use(Player* player) override;
    /// Lets the gremlins out where the bag is, once, and destroys the bag.
    void Spawn();
    void Destroyed() override;
};
