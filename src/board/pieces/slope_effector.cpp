/*
 * Stores a slope's push and derives the end cell from it, turning the visible part to match.
 */
#include "board/pieces/slope_effector.h"

#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

void SlopeEffector::Describe(Type<SlopeEffector>& type) {
    type.Base<MoveEffectorPiece>().Field("moveAmount", &SlopeEffector::moveAmount).Field("view", &SlopeEffector::view);
}

// With index (1, 4) and the default moveAmount (-1, 0) the move ends on (0, 4).
Index2 SlopeEffector::GetEndIndex(Index2 /*startIndex*/, Index2 /*intendedEnd*/) { return index + moveAmount; }

// The yaw replaces the view's whole local rotation, so any tilt set on the view itself is lost.
void SlopeEffector::SetDirection(Index2 amount, float yaw) {
    moveAmount = amount;
    if (GameObject* shown = view.get()) shown->transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
}
