#pragma once
// The part of a slope that its level cell sets: the step by which it pushes a hop on, and the visible slope that it
// turns to point that way. The slope's pushing of the player lives with the player (MoveEffectorSlope); this floor
// only knows where the push ends.

#include "board/piece.h"
#include "platform/core/ref.h"

class Transform;

class SlopeEffector : public MoveEffectorPiece {
public:
    static void Describe(Type<SlopeEffector>& type);

    /// The step the slope pushes the player by, in centred cells.
    Index2 moveAmount = {-1, 0};
    /// The visible slope, turned about the vertical axis to point along moveAmount.
    Ref<GameObject> view;

    /// Own index plus moveAmount, wherever the hop came from.
    Index2 GetEndIndex(Index2 startIndex, Index2 intendedEnd) override;
    /// The push of a slope cell: the step and the view's yaw in degrees.
    void SetDirection(Index2 amount, float yaw);
};
