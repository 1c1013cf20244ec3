#pragma once
// The player character: the piece with health that hops up the board. It owns the timed hop from cell centre to cell
// centre (at most one per frame and per physics step), hands an unfinished hop to a move effector, occupies cells,
// keeps the backward limit and teleports. During a run it also keeps everything the run gathers: score, gold, chests,
// kills and streaks, the active buffs and the items still at work, and the links to the life bar, charge bar and
// level generator. Every character template of the roster carries one, with its kind and name.

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "foundation/core/base_scene.h"
#include "foundation/core/index.h"
#include "foundation/core/toggler.h"
#include "foundation/tween/tween.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/codec.h"
#include "run/health/has_health_piece.h"
#include "run/input/controllable.h"
#include "run/player/character.h"

class Buff;
class ChargeBar;
class Collider;
class CharacterStats;
class ComboTracker;
class Currency;
class Enemy;
class Inventory;
class Item;
class Killable;
class LevelGenerator;
class Lifebar;
class MoveEffectorPiece;
class RetainedItem;
class SphereCollider;

class Player : public HasHealthPiece, public Controllable {
public:
    enum class Gender { Male = 0, Female = 1, None = 2 };

    static void Describe(Type<Player>& type);

    /// Rows a hop may end behind the furthest row reached.
    static constexpr int MAX_BACKWARD_MOVES = 3;
    /// Rows between a level's start and its gate.
    static constexpr int LEVEL_ROWS_TO_ENTRANCE = 4;

    // Template data.
    Character type = Character::Ninja;
    /// The display name, as the character select and prize cards show it.
    std::string characterName;
    Gender gender = Gender::None;
    float startingEnergy = 2;
    /// One hop, in default-clock time; also read by the view, shop, portal and items.
    float duration = 1;
    float moveDistance = 1;
    /// Play "step" when a hop lands instead of when it starts.
    bool stepSoundAtEnd = false;
    /// Played by the controllers when the special item has no sound of its own.
    std::string specialSound;
    std::string deathSound;
    Ref<Inventory> inventory;
    Ref<ComboTracker> comboTracker;
    /// The contact sphere; its radius is also the search radius for move effectors.
    Ref<SphereCollider> collider;

    /// Hops and item uses are refused while false; written directly by items, the portal and the shop.
    bool canBeControlled = true;

    // Run state, read by the interface during the run and booked when it ends.
    std::int64_t points = 0;
    std::int32_t coins = 0;
    std::int32_t killCount = 0;
    std::int32_t chestsCollected = 0;
    std::int32_t skippedRows = 0;
    std::int32_t bestKillStreak = 0;
    std::int32_t currentKillStreak = 0;
    /// The big-coin bonus is on.
    bool hasCoinBuff = false;
    Ref<LevelGenerator> levelGenerator;
    /// Active buffs, at most one of each exact type, and the items still at work.
    std::vector<Ref<Buff>> buffs;
    std::vector<Ref<RetainedItem>> retainedItems;
    /// Set by a point-crit buff while it is active: decides whether one points pick-up counts double.
    std::function<bool()> pointCritProc;
    /// Set by a special-cost buff while it is active: whole charges taken off the cost of every special.
    int specialCostReduction = 0;

    // Events.
    Veto<Index2> beforeMove;
    /// Raised with the hop's delta just before each hop starts.
    Event<Index2> onMoveStart;
    /// A hop landed and its cell is occupied.
    Event<> onMoveEnd;
    Event<> onAttack;
    Event<> beforeTeleport;
    Event<Item*> onUseItem;
    /// (amount, position, buffed)
    Event<int, Vec3, bool> onCollectCurrecy;
    Event<int, Vec3> onCollectKey;
    /// (amount, position, direction, critical)
    Event<int, Vec3, Vec3, bool> onCollectPoints;
    Event<Buff*> onBuffAdded;
    Veto<MoveEffectorPiece*> beforeMoveEffector;
    Event<> onKillStreakChange;

    // Movement.
    void Move(Index2 moveDelta) override;
    /// The general hop; z is not used.
    void Move(Index2 moveDelta, float z, bool setRotation, bool clampToFurthestRow);
    void MoveTo(Index2 index, float z, bool setRotation, bool clampToFurthestRow);
    /// Settles a hop in flight before a new one; true means the new hop must not start.
    bool FinishMove(Index2 moveDelta);
    bool FinishMove();
    /// Re-aims the hop in flight from position towards newEnd, over what is left of it.
    void ChangeMove(Vec3 position, Index2 newEnd);
    Index2 ClampMoveEnd(Index2 moveEnd) const;
    void OccupySpace();
    void OccupySpace(Index2 index, bool teleport);
    void Teleport(Vec3 toPosition);
    MoveEffectorPiece* GetMoveEffector(Index2 atCell) const;
    void SetMoveRotation(Index2 move);
    /// On or off the board (its collider); with effectVisibility its view among its children is shown or hidden too.
    void SetMapState(bool onMap, bool effectVisibility);
    virtual void FireMoveEnd();
    /// Full health, and back on the cell at the origin by a teleport; not used during play.
    void ResetPlayer();

    bool isMoving() const;
    float moveProgress() const;
    /// The latest hop's target while a hop runs, else the current cell.
    Index2 moveEnd() const;
    bool isMovingOffBoard() const;
    bool hasTarget() const;
    float timeSinceMove() const;
    int furthestRow() const { return furthestRow_; }
    Index2 currentMoveDelta() const { return currentMoveDelta_; }
    void SetCurrentMoveDelta(Index2 delta) { currentMoveDelta_ = delta; }
    Vec3 previousFrameDirection() const { return previousFrameDirection_; }
    void SetPreviousFrameDirection(Vec3 direction) { previousFrameDirection_ = direction; }
    /// The current or latest hop tween.
    const LumoTween::TweenPtr& move() const { return move_; }

    // Run state.
    /// Equips the character: the chosen weapon and special, and in the run its bought buffs.
    void Initialize(const CharacterStats& stats, BaseScene::Scene scene);
    void UseBuff(Buff* buff);
    bool CanUseItem(const Item& item) override;
    void CollectCurrency(Currency& currency);
    void UseItem(Item* item, bool ignoreCanBeControlled);
    /// Pauses or resumes the life bar, the charge bar and both item slots' cooldowns.
    void SetTimersEnabled(bool enabled);
    /// Records an attack made for the player by another object.
    void OnProxyAttack();

    /// The list index of the first active buff or retained item of exactly this type, or -1.
    int FindBuff(const std::type_info& buffType) const;
    int FindItemInUse(const std::type_info& itemType) const;
    template <class T>
    int FindBuff() const {
        return FindBuff(typeid(T));
    }
    template <class T>
    int FindItemInUse() const {
        return FindItemInUse(typeid(T));
    }
    /// The active buff or retained item of exactly type T, or null; a subclass of T does not count.
    template <class T>
    T* HasBuff() const {
        return static_cast<T*>(BuffAt(FindBuff<T>()));
    }
    template <class T>
    T* HasItem() const {
        return static_cast<T*>(ItemAt(FindItemInUse<T>()));
    }

    Lifebar* lifebar() const;
    void SetLifebar(Lifebar* lifebar);
    ChargeBar* chargeBar() const;
    void SetChargeBar(ChargeBar* chargeBar);

    /// Rows travelled: the current row plus the skipped rows plus 1.
    std::int32_t distance() const { return index.y + skippedRows + 1; }
    bool usingItem() const { return usingItem_; }
    float timeSinceAttack() const;
    /// On the board (collider on), or lifted off it.
    bool onMap() const;

    void Created() override;
    void Enabled() override;
    void Started() override;
    void PhysicsStep() override;
    void Frame() override;
    void Disabled() override;
    void Destroyed() override;
    void TriggerEntered(Collider& other) override;

protected:
    void OnKilled(HealthEffector* killer) override;

private:
    Buff* BuffAt(int index) const;
    RetainedItem* ItemAt(int index) const;
    Vec3 CellPosition(Index2 cell) const;
    double now() const;
    void StartHop(Vec3 to, float hopDuration, bool changed);
    void OnHopComplete();
    void OnChangedMoveComplete();
    void OnMoveStart(Index2 delta);
    void OnMapStateToggled(bool onMap);
    void OnKill(Killable* victim, HealthEffector* killer);
    void CollectChest(Killable& victim);
    void CollectPoints(Killable& victim, HealthEffector* killer);
    void OnEnemyKill(Enemy* enemy, HealthEffector* killer);
    void OnEnemyEscaped(Enemy* enemy);
    void OnLifebarDepletion();

    int furthestRow_ = 3;
    bool frameGate_ = false;
    bool physicsGate_ = false;
    Index2 currentMoveDelta_;
    Index2 moveEnd_;
    Vec3 direction_{0, 0, 0};
    Vec3 previousFrameDirection_{0, 0, 0};
    LumoTween::TweenPtr move_;
    std::unique_ptr<Toggler> mapStateToggle_;
    double previousMoveTime_ = 0;
    /// Long before any run, so that nothing counts as an attack until the first one.
    double previousAttackTime_ = -1e9;
    Ref<Lifebar> lifebar_;
    Ref<ChargeBar> chargeBar_;
    bool usingItem_ = false;
};

template <>
struct EnumNames<Player::Gender> {
    static constexpr std::pair<std::string_view, Player::Gender> list[] = {
        {"Male", Player::Gender::Male}, {"Female", Player::Gender::Female}, {"None", Player::Gender::None}};
    static constexpr std::span<const std::pair<std::string_view, Player::Gender>> values{list};
};
