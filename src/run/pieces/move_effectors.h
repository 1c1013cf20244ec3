#pragma once
// The pieces that redirect a hop of the player. The board-edge effectors stand just outside the outer columns of
// every row and wrap a hop round to the other side; slopes push a hop on by their step; walls bounce it; the shop
// entrance pushes like a slope once and then is scenery. All indices are centred.

#include "board/pieces/slope_effector.h"
#include "platform/core/ref.h"

class Collider;
class Player;
class StuckDebuff;

/// The shared player as the run's player, or null.
Player* RunPlayer();

class MoveEffectorOB : public MoveEffectorPiece {
public:
    static void Describe(Type<MoveEffectorOB>& type);

    /// Where a player at px that has gone `overlap` deep into the effector reappears on the other side.
    static float WrapX(float px, float overlap) { return px > 0 ? overlap - px : -px - overlap; }

    /// The mirrored start column at the target row.
    Index2 GetEndIndex(Index2 startIndex, Index2 intendedEnd) override { return {-startIndex.x, intendedEnd.y}; }
    void MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& currentMove) override;
    bool OnUnfinishedMove(Index2 startIndex, Index2 intendedEnd, Index2 desiredMove,
                          const LumoTween::TweenPtr& currentMove) override;
};

class MoveEffectorSlope : public SlopeEffector {
public:
    static void Describe(Type<MoveEffectorSlope>& type);

    void MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& currentMove) override;
    bool OnUnfinishedMove(Index2 startIndex, Index2 intendedEnd, Index2 desiredMove,
                          const LumoTween::TweenPtr& currentMove) override;
};

class MoveEffectorWall : public MoveEffectorSlope {
public:
    enum class Direction : std::int32_t { X = 0, Z = 1 };
    static void Describe(Type<MoveEffectorWall>& type);

    Direction direction = Direction::X;

    /// A wall across the lane (X) lets the sideways step go on and reverses the forward one; a wall along the lane
    /// (Z) undoes the sideways step and lets the forward one go on past it. `lastDelta` is the player's last move.
    static Index2 EndIndex(Direction direction, Index2 wall, Index2 start, Index2 end, Index2 lastDelta);
    Index2 GetEndIndex(Index2 startIndex, Index2 intendedEnd) override;
};

class ShopEntrance : public MoveEffectorSlope {
public:
    static void Describe(Type<ShopEntrance>& type);

    /// The collider of the effector at the push target, switched off so that the arrival is not redirected again.
    Ref<Collider> moveToCollider;

    void MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& currentMove) override;
    /// Switches the remembered collider on again; for the entrance's own animation to call.
    void OnExit();
};

template <>
struct EnumNames<MoveEffectorWall::Direction> {
    static constexpr std::pair<std::string_view, MoveEffectorWall::Direction> list[] = {
        {"X", MoveEffectorWall::Direction::X}, {"Z", MoveEffectorWall::Direction::Z}};
    static constexpr std::span<const std::pair<std::string_view, MoveEffectorWall::Direction>> values{list};
};

/// Holds the hero: a hop onto it lands, and the hero is stuck (unless it is stuck already).
class StickyTrap : public MoveEffectorPiece {
public:
    static void Describe(Type<StickyTrap>& type);

    /// Given, a fresh copy each time, to a hero that is not stuck yet.
    Ref<StuckDebuff> debuff;

    Index2 GetEndIndex(Index2 startIndex, Index2 intendedEnd) override;
    void MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& currentMove) override;
    /// A hop cut short on the trap sticks the hero with the sinking already a fifth of the way.
    bool OnUnfinishedMove(Index2 startIndex, Index2 intendedEnd, Index2 desiredMove,
                          const LumoTween::TweenPtr& currentMove) override;

private:
    StuckDebuff* Stick();
};
