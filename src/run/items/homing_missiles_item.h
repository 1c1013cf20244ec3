#pragma once
// A special that launches homing missiles at targets up the board, one a tick and at most missileCap alive. A
// missile without a target hovers over the player's head until one is found. Once the ticks are spent the item
// waits for its missiles, giving new targets to those whose target has gone, and completes when none is left.

#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "run/items/tick_down_item.h"

class HomingProjectile;

class HomingMissilesItem : public TickDownItem {
public:
    static void Describe(::Type<HomingMissilesItem>& type);

    Ref<HomingProjectile> prefab;
    std::vector<Cell::Type> cellTypes;
    /// How fast a missile without a target drifts to its place over the player.
    float idleFollowSpeed = 1;
    int missileCap = 6;
    std::unordered_set<Index2> usedTargets;
    std::vector<Ref<HomingProjectile>> missiles;
    /// The ticks are spent; the item waits for its missiles.
    bool doneFiring = false;

    void Use(Player* player) override;
    void Reset() override;
    void Frame() override;

protected:
    void OnTick() override;
    /// Only marks the firing done; the item stays until its missiles are gone.
    void OnComplete() override;

private:
    void AssignTarget(HomingProjectile& missile);
    void OnMissileDestroyed(HomingProjectile* missile);
    void CleanUp();
};
