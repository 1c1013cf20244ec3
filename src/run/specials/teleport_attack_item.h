#pragma once
// The Ninja's teleport attack: a chain of jumps, one a tick, each onto the next target up the board, and at the end
// a volley of thrown stars and one hop of harder contact. Afterwards the charge bar waits for the player's next hop
// before it fills again. The teleport frees the player from a held stuck debuff.

#include <memory>
#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "foundation/tween/delay.h"
#include "foundation/tween/tween.h"
#include "run/items/tick_down_item.h"

class HealthEffector;
class ParticleSystem;
class ThrowItem;

class TeleportAttackItem : public TickDownItem {
public:
    static void Describe(::Type<TeleportAttackItem>& type);

    std::vector<Cell::Type> cellTypes;
    std::vector<Cell::Type> cancelTypes;
    Ref<ParticleSystem> particles;
    /// Stars thrown when the chain ends.
    int throwShurikensOnComplete = 0;
    Ref<ThrowItem> shurikenPrefab;
    std::vector<Cell::Type> shurikenTargetTypes;
    std::unordered_set<Index2> shurikenTargettedCells;
    Ref<PlayerView> playerView;
    LumoTween::TweenPtr move;
    std::shared_ptr<LumoTween::Delay> finalDelay;

    /// The cell types the jumps go to.
    const std::vector<Cell::Type>& targetTypes() const { return targets_; }
    /// The contact damage is raised for the last hop.
    bool contactRaised() const { return raisedEffector_.get() != nullptr; }

    void Created() override;
    void Use(Player* player) override;
    void Reset() override;
    void Destroyed() override;
    /// The teleport's own end: the retained item's completion, then the charge bar waits for the next hop.
    void Complete();

protected:
    void OnTick() override;
    void OnComplete() override {}

private:
    void OnArrive();
    void FinishChain();
    void ThrowStars();
    void RaiseContact();
    void RestoreContact();
    void OnPlayerKilled(HealthEffector* killer);
    void Unsubscribe();

    void AddTarget(Cell::Type type);

    std::vector<Cell::Type> targets_;
    Ref<HealthEffector> raisedEffector_;
    int formerHealthEffect_ = 0;
    Ref<Player> subscribed_;
};
