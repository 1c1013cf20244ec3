#pragma once
// The panda's cub: a board piece that hops beside the player in a side lane of its own, stepping out of the player's
// way, leaping over holes and traps and making idle hops in between. When its time is up (or a newer cub takes
// its lane, or it meets an indestructible obstacle, or the player dies) it finishes: it stops following and drifts back
// down the board, left behind. At most two cubs follow at once; `activeCubs` holds them, oldest first.

#include <deque>
#include <memory>

#include "board/piece.h"
#include "foundation/core/index.h"
#include "foundation/tween/tween.h"

class Animator;
class GameObject;
class HealthEffector;
class Player;
class Texture;

class PandaCub : public Piece {
public:
    static void Describe(Type<PandaCub>& type);

    /// Board cells tried beyond a hole or trap before a hop gives up looking.
    static constexpr int MAX_SKIPS = 11;

    /// Length of one hop, in default-clock time.
    float moveDuration = 0.25f;
    Ref<GameObject> idleModel;
    Ref<GameObject> jumpModel;
    Ref<Animator> animator;
    float clipLength = 0.5f;
    float minCooldown = 1;
    float maxCooldown = 2;
    /// The look, which keeps the cub's row a little ahead of it.
    Ref<GameObject> view;
    float viewOffsetZ = 0.5f;
    LumoTween::TweenPtr move;
    bool flipped = false;
    float cooldown = 0;
    bool finished = false;

    /// The cubs that follow the player now, oldest first; finished and destroyed cubs leave it themselves.
    static std::deque<Ref<PandaCub>>& activeCubs();
    /// Adds a new cub at the back of the queue.
    static void Enlist(PandaCub& cub);

    int primaryLane() const { return primaryLane_; }
    void SetPrimaryLane(int lane) { primaryLane_ = lane; }
    /// Dresses both models in the cub's own palette of the hero's skin, found by the skin's name.
    /// The Panda's skins have cub palettes of the same names; a skin the cub has not, or none, leaves its own colours,
    /// so a cub lent to another hero still looks like a panda cub.
    void SetSkin(std::shared_ptr<Texture> texture);
    /// Stops following the player, once.
    void Finish();
    /// A hop to the given cell.
    void MoveTo(Index2 cell);
    /// A hop by `delta`, beyond holes and traps; an indestructible obstacle where it would end finishes the cub.
    void Hop(Index2 delta);
    Index2 moveEnd() const { return moveEnd_; }

    void Started() override;
    void PhysicsStep() override;
    void AfterFrame() override;
    void Destroyed() override;

private:
    int Wrap(int column) const;
    bool IsSkipped(Index2 cell) const;
    bool HasUnbreakable(Index2 cell) const;
    void Flip(bool zeroHop);
    void Land();
    void OnPlayerMoveStart(Index2 delta);
    void OnPlayerKilled(HealthEffector* killer);
    void Unsubscribe();

    int primaryLane_ = 1;
    Index2 moveEnd_;
    Ref<Player> player_;
};
