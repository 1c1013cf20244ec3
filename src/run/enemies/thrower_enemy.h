#pragma once
// An enemy that throws at the cell the player is hopping to, or standing on, when that cell lies in its own column
// between `minThrowRange` rows and its vision range in front of it. A marker on the target cell fades in while the
// throw flies. A cell that one thrower has aimed at is left alone by every other until some thrower is gone, so two
// throwers in a column never throw at the same cell.
//
// The throw is a projectile fired from the enemy at the cell's centre: it flies over its own duration and can hurt
// only in the cell it lands in (its health effector does the harm).

#include <string>
#include <vector>

#include "foundation/core/number_range.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "run/enemies/enemy.h"

class Projectile;

class ThrowerEnemy : public Enemy {
public:
    static void Describe(Type<ThrowerEnemy>& type);

    std::string throwSound;
    Ref<Projectile> projectilePrefab;
    Ref<GameObject> targetIndicatorPrefab;
    Color indicatorFrom{1, 0, 0, 0};
    Color indicatorTo{1, 0, 0, 1};
    /// Where the throw starts, from the enemy's position.
    Vec3 startPosition{0, 1.5f, 0};
    /// Rows in front of the enemy below which it does not throw.
    int minThrowRange = 2;

    /// minThrowRange..visionRange, set when the enemy wakes.
    NumberRange throwRange() const { return throwRange_; }
    /// The cells aimed at by any thrower since the last thrower went.
    static const std::vector<Index2>& thrownCells() { return thrownCells_; }

    void Created() override;
    void Destroyed() override;

protected:
    void OnPlayerMoveStart(Index2 delta) override;
    void OnPlayerMoveEnd() override;
    void Attack(Index2 target) override;

private:
    /// In this enemy's column, within its throw range and not aimed at yet.
    bool CanThrowAt(Index2 cell) const;

    NumberRange throwRange_;
    static inline std::vector<Index2> thrownCells_;
};
