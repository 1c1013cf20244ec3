/*
 * Turns the player's touch into a throw while the item runs. Use hooks two filters onto the player
 * that refuse throwable enemies, so the usual contact leaves them to Throw, which TriggerEntered
 * calls. Throw makes the enemy's own object a projectile and parks its collider in sleeping_ until
 * the next PhysicsStep. Completion and destruction both wake the parked colliders and unhook the
 * filters.
 */
#include "run/specials/throw_enemies_item.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/geometric.hpp>
#include <memory>

#include "board/game_board.h"
#include "foundation/core/game_layers.h"
#include "foundation/tween/tween.h"
#include "foundation/tween/value_updater.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/lifebar.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"
#include "run/specials/special_support.h"

void ThrowEnemiesItem::Describe(::Type<ThrowEnemiesItem>& type) {
    type.Base<DurationItem>()
        .Field("projectileSpeed", &ThrowEnemiesItem::projectileSpeed)
        .Field("throwTargetTypes", &ThrowEnemiesItem::throwTargetTypes);
}

Enemy* ThrowEnemiesItem::ThrowableEnemy(const Collider& collider) {
    Enemy* enemy = collider.gameObject().GetComponent<Enemy>();
    return enemy && enemy->throwable() ? enemy : nullptr;
}

void ThrowEnemiesItem::Use(Player* player) {
    DurationItem::Use(player);
    // Cleared at each use, so the rule that no cell is aimed at twice spans a single use.
    targettedCells.clear();
    if (!player) return;
    playerHealthEffector = player->gameObject().GetComponent<HealthEffector>();
    player->beforeMoveEffector.Add(this, &ThrowEnemiesItem::AllowEffector);
    if (HealthEffector* contact = playerHealthEffector.get())
        contact->beforeEffect.Add(this, &ThrowEnemiesItem::AllowEffect);
    subscribed_ = player;
}

// True lets the effector act. A null effector, or one without a collider, passes because there is
// no enemy to recognise.
bool ThrowEnemiesItem::AllowEffector(MoveEffectorPiece* effector) {
    if (!effector) return true;
    const Collider* body = effector->gameObject().GetComponent<Collider>();
    return !(body && ThrowableEnemy(*body));
}

bool ThrowEnemiesItem::AllowEffect(Collider* touched) { return !(touched && ThrowableEnemy(*touched)); }

void ThrowEnemiesItem::TriggerEntered(Collider& other) { Throw(other); }

void ThrowEnemiesItem::Throw(Collider& other) {
    Player* user = player();
    if (!user || completed()) return;
    Enemy* enemy = ThrowableEnemy(other);
    // An object that already carries a Projectile is in flight, so touching it again does not
    // throw it a second time.
    if (!enemy || other.gameObject().GetComponent<Projectile>()) return;
    GameBoard* grid = board();

    Specials::PlaySound("hit", transform().position());
    if (Lifebar* bar = user->lifebar()) bar->OnKill(enemy, playerHealthEffector.get());

    GameObject& body = enemy->gameObject();
    body.transform().SetParent(nullptr, true);
    // A layer that the content's table does not name is -1: the object keeps its own then.
    if (const int flying = Layers::TARGET_PROJECTILE(); flying >= 0) body.SetLayer(flying);
    other.SetEnabled(false);
    Rigidbody* rigid = body.GetComponent<Rigidbody>();
    if (!rigid) rigid = &body.AddComponent<Rigidbody>();
    // The projectile moves the body, so physics forces and gravity must not pull it off its path.
    rigid->isKinematic = true;
    rigid->useGravity = false;
    enemy->SetEnabled(false);
    if (HasHealth* health = enemy->hasHealth()) health->SetHealth(1);
    enemy->SetState(Enemy::State::Killed);

    // The thrown enemy becomes a weapon that takes one health from what it hits. An effector it
    // already has is reused and overwritten.
    HealthEffector* hurt = body.GetComponent<HealthEffector>();
    if (!hurt) hurt = &body.AddComponent<HealthEffector>();
    hurt->healthEffect = -1;
    hurt->soundEffect = "hit";

    const Index2 from = enemy->index;
    Index2 target = Index2::ZERO;
    if (grid) {
        grid->AddOverride(from);
        // An enemy in row 5 is thrown at a target from row 7 onwards, skipping the cells that
        // earlier throws of this use have taken.
        target = grid->FindNextCellType(throwTargetTypes, from.y + 2, &targettedCells, false, GameBoard::MAX_FIND_ROWS);
    }
    targettedCells.insert(target);
    user->SetMoveRotation({target.x - from.x, target.y - from.y});

    Projectile& flight = body.AddComponent<Projectile>();
    flight.destroyOnComplete = true;
    flight.collideInTransit = false;
    const Vec3 end = grid ? grid->GetCellPosition(target, true) : Vec3(0);
    // This is the whole way as a vector, from where the body is now to the target cell; its length
    // then sets the clip, the duration and the height of the arc.
    flight.distance = end - body.transform().position();
    const float length = glm::length(flight.distance);
    flight.animationClip = length < FAR_THROW ? "enemy_thrown" : "enemy_thrown_far";
    // The power below 1 makes long throws faster on average: at projectileSpeed 1, 16 units last 8
    // and 81 units last 27.
    flight.duration = std::pow(length / projectileSpeed, 0.75f);
    // The enemy may be gone before the flight ends, so the landing checks a Ref before it kills.
    Ref<Enemy> thrown(enemy);
    flight.Fire(&gameObject(), grid, [thrown] {
        if (Enemy* landed = thrown.get()) landed->Kill(nullptr);
    });
    if (const int landing = Layers::PLAYER(); landing >= 0) flight.SetLayerOnFire(landing);
    Tumble(body, flight.duration, length);
    user->OnProxyAttack();
    // Kept as a Ref, so a collider destroyed before the next physics step is skipped when the
    // others wake.
    sleeping_.emplace_back(&other);
}

void ThrowEnemiesItem::Tumble(GameObject& body, float duration, float length) {
    // The flight itself is a straight line; the look of the enemy rises and falls over it, turning head over heels.
    struct Part {
        Ref<GameObject> object;
        Vec3 position;
        Quat rotation;
    };
    // The children are animated, not the body, whose position belongs to the flight. Their
    // starting poses are stored so that each update is worked out afresh and no error builds up.
    std::vector<Part> parts;
    for (size_t i = 0; i < body.transform().childCount(); ++i) {
        Transform& child = body.transform().GetChild(i);
        parts.push_back({&child.gameObject(), child.localPosition(), child.localRotation()});
    }
    // The arc rises 0.4 of the length, at most 3: a throw of 5 units rises 2, and from 7.5 units
    // on the cap holds.
    const float height = std::min(3.0f, 0.4f * length);
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>([parts, height](const float& t) {
        for (const Part& part : parts)
            if (GameObject* object = part.object.get()) {
                // The parabola is zero at both ends and reaches height at t = 0.5. With a height
                // of 2, t = 0.25 lifts the part by 1.5.
                object->transform().SetLocalPosition(part.position + Vec3(0, 4 * height * t * (1 - t), 0));
                // One full turn over the flight, so at t = 1 the part is back in its starting
                // rotation.
                object->transform().SetLocalRotation(part.rotation * Math::Euler({-360 * t, 0, 0}));
            }
    });
    LumoTween::Tween::Make(updater, duration);
}

void ThrowEnemiesItem::PhysicsStep() {
    DurationItem::PhysicsStep();
    WakeColliders();
}

void ThrowEnemiesItem::WakeColliders() {
    for (const Ref<Collider>& ref : sleeping_)
        if (Collider* collider = ref.get()) collider->SetEnabled(true);
    sleeping_.clear();
}

void ThrowEnemiesItem::Unsubscribe() {
    if (Player* user = subscribed_.get()) user->beforeMoveEffector.Remove(this, &ThrowEnemiesItem::AllowEffector);
    if (HealthEffector* contact = playerHealthEffector.get())
        contact->beforeEffect.Remove(this, &ThrowEnemiesItem::AllowEffect);
    subscribed_ = nullptr;
}

void ThrowEnemiesItem::OnComplete() {
    if (completed()) return;
    // No further PhysicsStep may come once the item has completed, so colliders still parked are
    // woken here.
    WakeColliders();
    Unsubscribe();
    DurationItem::OnComplete();
}

void ThrowEnemiesItem::Destroyed() {
    WakeColliders();
    Unsubscribe();
    DurationItem::Destroyed();
}
