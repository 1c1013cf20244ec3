#pragma once
// A special that shoots arrows at targets up the board: one with every tick and one more with every hop the player
// makes while it lasts. The arrows of one volley go to different cells, and never to the cell the player hops into.

#include <string_view>
#include <unordered_set>
#include <vector>

#include "board/cell.h"
#include "foundation/core/index.h"
#include "run/items/tick_down_item.h"

class Projectile;

class QuickShotItem : public TickDownItem {
public:
    static void Describe(::Type<QuickShotItem>& type);

    static constexpr std::string_view shootSound = "arrow shoot";
    /// Flight vectors shorter than this play the near clip.
    static constexpr float FAR_SHOT = 6;

    /// An arrow flying d units takes sqrt(d / projectileSpeed) units of default-clock time.
    float projectileSpeed = 1;
    Ref<Projectile> projectilePrefab;
    std::vector<Cell::Type> throwTargetTypes;
    /// The cells this volley has aimed at, and the ones the player hopped into.
    std::unordered_set<Index2> targettedCells;

    void Use(Player* player) override;
    void Destroyed() override;

protected:
    void OnTick() override;
    void OnComplete() override;

private:
    void OnPlayerMoveStart(Index2 delta);
    Ref<Player> subscribed_;
};
