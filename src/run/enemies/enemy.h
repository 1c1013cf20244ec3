#pragma once
// The base of the board's enemies: a piece with health that watches the player's rows, attacks up to its cap, shows a
// view for each health value and is knocked back when it dies. Every death is announced through `onKilled`, whoever
// the killer was, and an enemy left alive behind the player through `onEscaped`.
//
// An enemy may be woken before the player exists (placed in a scene before its first frame, or built by the board
// ahead of the player): it then finds the player later, at its start or in a later frame, and only then listens to
// the player's hops.

#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/core/index.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "run/health/has_health_piece.h"

class Buff;
class GameObject;
class HealthEffector;
class Player;
class VoxelParticles;

class Enemy : public HasHealthPiece {
public:
    enum class State { Idle = 0, Attack = 1, Killed = 2 };

    static void Describe(Type<Enemy>& type);

    /// Rows within which the enemy sees the player.
    int visionRange = 0;
    int attackCap = 1;
    float killMoveAmount = 2;
    float killMoveDuration = 2;
    float turnRate = 0;
    std::vector<Ref<GameObject>> idleViews;
    std::vector<Ref<VoxelParticles>> healthParticles;
    /// Handed to the player who kills the enemy.
    Ref<Buff> buff;
    float lookLimit = 45;
    /// An escape ends the player's combo and kill streak.
    bool missBreaksCombo = true;
    Ref<GameObject> attackView;

    /// Raised for every enemy death with the enemy and its killer (or null).
    static inline Event<Enemy*, HealthEffector*> onKilled;
    /// Raised once for an enemy left alive behind the player.
    static inline Event<Enemy*> onEscaped;

    bool throwable() const { return throwable_; }
    State state() const { return state_; }
    void SetState(State state);
    bool escaped() const { return escaped_; }
    int attacks() const { return attacks_; }
    /// Enemies started since the program began.
    static int numSpawned() { return numSpawned_; }
    bool wasPlayerInVisionRange() const { return wasPlayerInVisionRange_; }
    virtual bool seesPlayer() const;
    void TryAttack(Index2 target);
    /// Switches off the collider and the enemy.
    virtual void TurnOff();

    /// The player the enemy watches: the pieces' shared player, looked up by its tag when no piece has found it yet.
    static Player* FindPlayer();

    void Started() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void Frame() override;

protected:
    virtual void Attack(Index2 target);
    void OnHealthEffected(HealthEffector* effector, int amount) override;
    void OnKilled(HealthEffector* killer) override;

    // Hooks on the player's hops and on the sight of it, checked at each landing; the base ones do nothing except
    // OnPlayerMoveEnd, which raises the sight hooks.
    virtual void OnPlayerMoveStart(Index2 delta);
    virtual void OnPlayerMoveEnd();
    virtual void OnPlayerEnterVisionRange() {}
    virtual void OnPlayerExitVisionRange() {}
    /// Every frame while the enemy lives and sees the player.
    virtual void WhilePlayerInVisionRange() {}

    /// Turns by this frame's share of turnRate toward the player, about the vertical axis alone and within lookLimit.
    void TurnTowards(const Player& player, float deltaTime);

    bool throwable_ = true;
    State state_ = State::Idle;
    bool escaped_ = false;
    int attacks_ = 0;
    bool wasPlayerInVisionRange_ = false;

private:
    /// Listens to the player's hops once a player is known; follows a new player after a reload.
    void Subscribe();
    void Unsubscribe();

    static inline int numSpawned_ = 0;
    Ref<Player> subscribed_;
};

template <>
struct EnumNames<Enemy::State> {
    static constexpr std::pair<std::string_view, Enemy::State> list[] = {
        {"Idle", Enemy::State::Idle}, {"Attack", Enemy::State::Attack}, {"Killed", Enemy::State::Killed}};
    static constexpr std::span<const std::pair<std::string_view, Enemy::State>> values{list};
};
