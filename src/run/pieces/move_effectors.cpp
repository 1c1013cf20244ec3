/*
 * Works out where a redirected hop ends and steers the player there. Each effector answers two
 * calls: MovePlayer for a hop that is to be redirected, and OnUnfinishedMove for one that was cut
 * short. Both mostly rely on the virtual GetEndIndex, so a subclass such as the wall changes the
 * destination without touching the movement code. The running tween is stopped or finished before
 * a new move or debuff is applied, except at the board edge, where ChangeMove alters the hop under
 * way.
 */
#include "run/pieces/move_effectors.h"

#include "board/game_board.h"
#include "foundation/core/x_bounds.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/stuck_debuff.h"
#include "run/player/player.h"

// The cast also gives null when the shared piece is not a Player, so callers need just one null
// test.
Player* RunPlayer() { return dynamic_cast<Player*>(Piece::player()); }

void MoveEffectorOB::Describe(Type<MoveEffectorOB>& type) { type.Base<MoveEffectorPiece>(); }

void MoveEffectorOB::MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& /*currentMove*/) {
    Player* player = RunPlayer();
    if (!player) return;
    // How deep the player has gone into the effector along X decides how deep it comes out on the other side.
    float overlap = 0;
    // With either collider absent the overlap stays 0 and the player comes out at the plain mirror
    // of its x. With px 1.5 and an overlap of 0.2, WrapX gives -1.3; from -1.5 it gives 1.3.
    auto* mine = gameObject().GetComponent<SphereCollider>();
    SphereCollider* theirs = player->collider.get();
    if (mine && theirs) overlap = XBounds::Intersection(theirs->bounds(), mine->bounds()).size().x;
    Vec3 at = player->transform().position();
    at.x = WrapX(at.x, overlap);
    player->ChangeMove(at, GetEndIndex(startIndex, intendedEnd));
}

// Puts the player straight onto the wrapped cell instead of moving it there. The result is true
// when that cell holds no further effector, and also when there is no player; the effector is
// looked up before the cell is occupied.
bool MoveEffectorOB::OnUnfinishedMove(Index2 startIndex, Index2 intendedEnd, Index2 /*desiredMove*/,
                                      const LumoTween::TweenPtr& currentMove) {
    Player* player = RunPlayer();
    if (!player) return true;
    const Index2 target = GetEndIndex(startIndex, intendedEnd);
    MoveEffectorPiece* next = player->GetMoveEffector(target);
    if (currentMove) currentMove->Stop(false);
    player->OccupySpace(target, true);
    return next == nullptr;
}

void MoveEffectorSlope::Describe(Type<MoveEffectorSlope>& type) { type.Base<SlopeEffector>(); }

void MoveEffectorSlope::MovePlayer(Index2 startIndex, Index2 intendedEnd, const LumoTween::TweenPtr& currentMove) {
    Player* player = RunPlayer();
    if (!player) return;
    if (currentMove) currentMove->Stop(true);
    const Index2 target = GetEndIndex(startIndex, intendedEnd);
    player->MoveTo(target, 0, true, false);
    // The facing is measured from the slope's own cell to the target, not from where the player
    // started.
    player->SetMoveRotation(target - index);
}

bool MoveEffectorSlope::OnUnfinishedMove(Index2 /*startIndex*/, Index2 /*intendedEnd*/, Index2 /*desiredMove*/,
                                         const LumoTween::TweenPtr& currentMove) {
    if (currentMove) currentMove->Finish();
    return false;
}

void MoveEffectorWall::Describe(Type<MoveEffectorWall>& type) {
    type.Base<MoveEffectorSlope>().Field("direction", &MoveEffectorWall::direction);
}

// Example for X: a wall at {0, 5} hit with a last move of {0, 1} sends the player back to {0, 4}.
// Example for Z: a hop from {0, 4} towards {1, 5} ends at {0, 6}, in the start column and twice as
// many rows on.
Index2 MoveEffectorWall::EndIndex(Direction direction, Index2 wall, Index2 start, Index2 end, Index2 lastDelta) {
    switch (direction) {
        case Direction::X:
            return {wall.x + lastDelta.x, wall.y - lastDelta.y};
        case Direction::Z:
            return {start.x, 2 * end.y - start.y};
    }
    return start;
}

Index2 MoveEffectorWall::GetEndIndex(Index2 startIndex, Index2 intendedEnd) {
    Player* player = RunPlayer();
    // Without a player the delta is zero, so an X wall yields its own cell.
    const Index2 delta = player ? player->currentMoveDelta() : Index2::ZERO;
    return EndIndex(direction, index, startIndex, intendedEnd, delta);
}

void ShopEntrance::Describe(Type<ShopEntrance>& type) {
    type.Base<MoveEffectorSlope>()
        .Field("moveToCollider", &ShopEntrance::moveToCollider)
        .Action("OnExit", &ShopEntrance::OnExit);
}

void ShopEntrance::MovePlayer(Index2 /*startIndex*/, Index2 /*intendedEnd*/, const LumoTween::TweenPtr& currentMove) {
    Player* player = RunPlayer();
    if (!player) return;
    if (currentMove) currentMove->Stop(true);
    // The target comes from the entrance's own cell and step; both indices passed in are ignored.
    const Index2 target = index + moveAmount;
    if (MoveEffectorPiece* there = player->GetMoveEffector(target))
        if (auto* body = there->gameObject().GetComponent<Collider>()) {
            moveToCollider = body;
            // This has to precede MoveTo, or the effector there could catch the arriving player.
            body->SetEnabled(false);
        }
    player->MoveTo(target, 0, true, true);
    if (GameBoard* shared = board()) shared->AddOverride(index);
    // From now on the entrance is scenery: the player's trigger no longer meets it.
    if (const int layer = Layers::NameToLayer("environment"); layer >= 0) gameObject().SetLayer(layer);
}

void ShopEntrance::OnExit() {
    if (Collider* body = moveToCollider.get()) body->SetEnabled(true);
}

void StickyTrap::Describe(Type<StickyTrap>& type) {
    type.Base<MoveEffectorPiece>().Field("debuff", &StickyTrap::debuff);
}

// Names the player's current cell as the end, so the trap itself adds no further step.
Index2 StickyTrap::GetEndIndex(Index2, Index2) {
    const Player* player = RunPlayer();
    return player ? player->index : index;
}

StuckDebuff* StickyTrap::Stick() {
    Player* player = RunPlayer();
    const StuckDebuff* prefab = debuff.get();
    if (!player || !prefab || player->HasBuff<StuckDebuff>()) return nullptr;
    auto& stuck = Content::Instantiate(*prefab);
    player->UseBuff(&stuck);
    // Asks the player again rather than returning the copy, so the caller gets the debuff the
    // player really holds, or null if it took none.
    return player->HasBuff<StuckDebuff>();
}

void StickyTrap::MovePlayer(Index2, Index2, const LumoTween::TweenPtr& currentMove) {
    if (currentMove) currentMove->Finish();
    Stick();
}

bool StickyTrap::OnUnfinishedMove(Index2, Index2, Index2, const LumoTween::TweenPtr& currentMove) {
    if (currentMove) currentMove->Finish();
    // Stick returns null for a hero that was stuck already, so its progress is not set back to
    // 0.2.
    if (StuckDebuff* stuck = Stick()) stuck->SetProgress(0.2f);
    return false;
}
