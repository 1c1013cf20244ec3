/*
 * Drives an enemy from its start to its knock-back. Player hops arrive through event subscriptions
 * and update the sight hooks, while Frame handles turning and escape. Damage comes in through
 * OnHealthEffected, which picks the view and the particle burst for the health that remains, and
 * death goes through OnKilled. Derived enemies override the virtual hooks and call the base
 * versions, which keep the attack count, state and subscriptions right.
 */
#include "run/enemies/enemy.h"

#include <algorithm>
#include <cmath>

#include "board/voxel/particles/voxel_particles.h"
#include "foundation/clock/stepper.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/buffs/buff.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"

void Enemy::Describe(Type<Enemy>& type) {
    type.Base<HasHealthPiece>()
        .Field("visionRange", &Enemy::visionRange)
        .Field("attackCap", &Enemy::attackCap)
        .Field("killMoveAmount", &Enemy::killMoveAmount)
        .Field("killMoveDuration", &Enemy::killMoveDuration)
        .Field("turnRate", &Enemy::turnRate)
        .Field("idleViews", &Enemy::idleViews)
        .Field("healthParticles", &Enemy::healthParticles)
        .Field("buff", &Enemy::buff)
        .Field("lookLimit", &Enemy::lookLimit)
        .Field("missBreaksCombo", &Enemy::missBreaksCombo)
        .Field("attackView", &Enemy::attackView)
        .Property("throwable", &Enemy::throwable)
        .Property("state", &Enemy::state, &Enemy::SetState)
        .Property("escaped", &Enemy::escaped)
        .Property("attacks", &Enemy::attacks);
}

Player* Enemy::FindPlayer() {
    // A known piece ends the search even if it is not a Player, in which case the result is null.
    // A player found by tag is stored for all pieces, so later calls skip the lookup.
    if (Piece* known = Piece::player()) return dynamic_cast<Player*>(known);
    GameObject* tagged = GameObject::FindWithTag("Player");
    Player* found = tagged ? tagged->GetComponent<Player>() : nullptr;
    if (found) Piece::SetPlayer(found);
    return found;
}

void Enemy::SetState(State state) {
    state_ = state;
    GameObject* attack = attackView.get();
    switch (state) {
        case State::Killed:
            if (attack) attack->SetActive(false);
            // A killed enemy shows view 0, the one for zero health, whatever its health component
            // says.
            for (size_t i = 0; i < idleViews.size(); ++i)
                if (GameObject* view = idleViews[i].get()) view->SetActive(i == 0);
            break;
        case State::Attack:
            // Without an attack view the idle view stays visible, though the state has already
            // changed.
            if (!attack) break;
            for (const Ref<GameObject>& idle : idleViews)
                if (GameObject* view = idle.get()) view->SetActive(false);
            attack->SetActive(true);
            break;
        case State::Idle: {
            if (attack) attack->SetActive(false);
            const HasHealth* health = hasHealth();
            // Views are indexed by health: at health 2 only idleViews[2] is shown. Without a
            // health component the value is -1, which matches no view and hides them all.
            const int current = health ? health->health() : -1;
            for (size_t i = 0; i < idleViews.size(); ++i)
                if (GameObject* view = idleViews[i].get()) view->SetActive(static_cast<int>(i) == current);
            break;
        }
    }
}

bool Enemy::seesPlayer() const {
    const Piece* player = Piece::player();
    // The range is inclusive and counts rows both ahead and behind, ignoring columns: with
    // visionRange 3, an enemy in row 10 sees a player in rows 7 to 13.
    return player && std::abs(index.y - player->index.y) <= visionRange;
}

void Enemy::TryAttack(Index2 target) {
    if (attacks_ < attackCap) Attack(target);
}

void Enemy::Attack(Index2) {
    // Counted here and not in TryAttack, so an override that skips the base version would never
    // use up attackCap.
    ++attacks_;
    SetState(State::Attack);
}

void Enemy::TurnOff() {
    if (Collider* collider = GetComponent<Collider>()) collider->SetEnabled(false);
    SetEnabled(false);
}

void Enemy::Started() {
    HasHealthPiece::Started();
    ++numSpawned_;
    if (HasHealth* health = hasHealth()) {
        // The knock-back is timed in stepper time but the destruction in seconds, hence the
        // conversion; without a default stepper the number is used as it is.
        const Stepper* clock = Stepper::defaultStepper();
        // The dead enemy goes when its knock-back ends.
        health->destroyAfterTime = clock ? clock->StepperTimeToSeconds(killMoveDuration) : killMoveDuration;
    }
    Subscribe();
}

void Enemy::Enabled() { Subscribe(); }

void Enemy::Disabled() { Unsubscribe(); }

void Enemy::Destroyed() { TurnOff(); }

void Enemy::Subscribe() {
    Player* player = FindPlayer();
    // Makes repeated calls from Started, Enabled and Frame harmless: the handlers are added once
    // per player. A different player first causes the old handlers to be removed.
    if (player == subscribed_.get()) return;
    Unsubscribe();
    if (!player) return;
    player->onMoveStart.Add(this, &Enemy::OnPlayerMoveStart);
    player->onMoveEnd.Add(this, &Enemy::OnPlayerMoveEnd);
    subscribed_ = player;
}

void Enemy::Unsubscribe() {
    if (Player* player = subscribed_.get()) {
        player->onMoveStart.Remove(this, &Enemy::OnPlayerMoveStart);
        player->onMoveEnd.Remove(this, &Enemy::OnPlayerMoveEnd);
    }
    subscribed_ = nullptr;
}

void Enemy::Frame() {
    // A player that appeared after the enemy woke is taken up here.
    if (!subscribed_) Subscribe();
    Player* player = subscribed_.get();
    if (!player) return;

    const HasHealth* health = hasHealth();
    if (health && health->health() > 0 && seesPlayer()) {
        WhilePlayerInVisionRange();
        TurnTowards(*player, World::Current().deltaTime());
    }
    // Escaped once the player stands two rows past it, not one. A dead enemy is disabled, so it
    // never gets here.
    if (enabled() && !escaped_ && player->calculatedIndex().y >= index.y + 2) {
        // Set before the event is raised, so it fires once. An enemy in row 5 escapes when the
        // player's calculated row reaches 7.
        escaped_ = true;
        onEscaped.Raise(this);
    }
}

void Enemy::TurnTowards(const Player& player, float deltaTime) {
    const Vec3 own = transform().position();
    const Vec3 target = player.transform().position();
    // Points from the player to the enemy, so the enemy's local -z axis ends up facing the player.
    // Using its own height for the target keeps the direction level.
    const Vec3 away = own - Vec3(target.x, own.y, target.z);
    // Directly above or below the player there is no horizontal direction to turn to.
    if (away == Vec3(0)) return;

    const Quat from = transform().rotation();
    Quat to = Math::LookRotation(away);
    // A quaternion and its negative are the same rotation; flipping the sign makes the blend take
    // the shorter way round.
    if (glm::dot(from, to) < 0) to = -to;
    // With turnRate 3 and a frame of 0.02 seconds, 6% of the remaining turn is made. The clamp
    // stops a long frame from overshooting.
    const float t = std::clamp(deltaTime * turnRate, 0.0f, 1.0f);
    const Quat turned = glm::normalize(Quat(from.w + (to.w - from.w) * t, from.x + (to.x - from.x) * t,
                                            from.y + (to.y - from.y) * t, from.z + (to.z - from.z) * t));

    float yaw = Math::ToEuler(turned).y;
    // Brings the angle into a signed range before clamping: 300 becomes -60 and then -45 at the
    // default limit, where clamping 300 directly would give +45.
    if (yaw > 180) yaw -= 360;
    yaw = std::clamp(yaw, -lookLimit, lookLimit);
    transform().SetRotation(Math::Euler({0, yaw, 0}));
}

void Enemy::OnPlayerMoveStart(Index2) {}

void Enemy::OnPlayerMoveEnd() {
    // Compared with the result of the previous landing, so the enter and exit hooks run only on a
    // change, not after every hop.
    const bool sees = seesPlayer();
    if (sees != wasPlayerInVisionRange_) {
        if (sees)
            OnPlayerEnterVisionRange();
        else
            OnPlayerExitVisionRange();
    }
    wasPlayerInVisionRange_ = sees;
}

void Enemy::OnHealthEffected(HealthEffector* effector, int amount) {
    HasHealthPiece::OnHealthEffected(effector, amount);
    HasHealth* health = hasHealth();
    const int current = health ? health->health() : 0;
    // A missing health component reads as 0 and therefore gives Killed. A hit that leaves health
    // also ends the attack view by returning to Idle.
    SetState(current == 0 ? State::Killed : State::Idle);

    if (current < 0 || current >= static_cast<int>(healthParticles.size())) return;
    // Bursts are indexed by the health left after the hit, so entry 0 belongs to the fatal one.
    VoxelParticles* burst = healthParticles[current].get();
    if (!burst) return;
    const Vec3 direction = effector && health && health->emitDirectionFromKiller
                               ? Killable::GetKillerDirection(*effector)
                               : burst->transform().forward();
    XParticleSystem::Release(burst, direction);
    // Each emitter bursts once.
    healthParticles[current] = nullptr;
}

void Enemy::OnKilled(HealthEffector* killer) {
    HasHealthPiece::OnKilled(killer);
    // Virtual, so a derived enemy can stop its own pending work here, as CasterEnemy does with its
    // attack delay.
    TurnOff();
    const HasHealth* health = hasHealth();
    const Vec3 killed = health ? health->killedDirection : Vec3(0);
    const Vec3 d{killed.x, 0, killed.z};

    if (Buff* carried = buff.get())
        if (killer)
            if (Player* player = killer->GetComponent<Player>()) {
                // Detached before it is handed over, because the enemy object is destroyed after
                // the knock-back and would take its children along. A killer whose object has no
                // Player component receives nothing.
                carried->transform().SetParent(nullptr);
                carried->SetEnabled(true);
                player->UseBuff(carried);
            }

    if (d != Vec3(0)) transform().SetRotation(Math::LookRotation(d));
    // The direction is not normalized, so its horizontal length scales the push: (0, 0, 1) with
    // the default amount moves the enemy 2 units. A zero direction leaves it in place.
    LumoTween::XGameObjectTween::moveBy(gameObject(), d * killMoveAmount, killMoveDuration, EaseFunctions::linear);
    onKilled.Raise(this, killer);
}
