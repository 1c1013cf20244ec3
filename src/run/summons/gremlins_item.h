#pragma once
// The warlock's gremlin wave: one gremlin from every lane of the player's row, the first at once and each of the others
// after its own random wait, all running `distance` x 3 units straight up the board.

#include "foundation/core/index.h"
#include "platform/core/math.h"
#include "run/items/item.h"

class Gremlin;

class GremlinsItem : public Item {
public:
    static void Describe(::Type<GremlinsItem>& type);

    int distance = 5;
    float gremlinFlipDuration = 0.5f;
    /// The longest wait between two gremlins of a wave.
    float gremlinCooldown = 1;
    Ref<Gremlin> gremlinPrefab;
    int gremlinsSent = 0;

    void Use(Player* player) override;
};
