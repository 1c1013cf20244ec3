#pragma once
// The Amazon's dash: a straight charge up the player's lane, `distance` rows in one go, cutting through what stands
// in the way. It stops short of the cells it must not end on (cancelTypes) and one row before an indestructible
// obstacle, keeping the speed of a full dash. The player is off the board meanwhile, so only the item's own contact
// hits, and a held stuck debuff ends.

#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "foundation/tween/tween.h"
#include "run/items/duration_item.h"

class ParticleSystem;

class DashAttackItem : public DurationItem {
public:
    static void Describe(::Type<DashAttackItem>& type);

    /// Rows of a full dash.
    int distance = 1;
    std::vector<Cell::Type> cancelTypes;
    Ref<ParticleSystem> particles;
    Ref<PlayerView> playerView;

    /// The cell where a dash from `from` toward `distance` rows ahead in its column ends.
    Index2 EndCell(Index2 from) const;

    void Created() override;
    void Use(Player* player) override;
    void Destroyed() override;

protected:
    void OnComplete() override;

private:
    void Dash(Index2 to);
    void OnArrive();

    std::unordered_set<Cell::Type> cancelSet_;
    LumoTween::TweenPtr move_;
};
