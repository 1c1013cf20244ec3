#pragma once
// Something thrown over the board: it flies in a straight line along `distance` over `duration` of default-clock
// time, and then either goes or lies inert where it landed. Unless it may hit along its whole path, it can hit only
// what stands in the cell it lands in: elsewhere it flies on a layer that nothing on the board meets.

#include <string>
#include <vector>

#include "board/pieces/board_markers.h"
#include "foundation/core/action.h"
#include "foundation/tween/tween.h"
#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class Animation;
class Collider;
class GameBoard;
class GameObject;
class HasHealth;
class HealthEffector;
class ParticleSystem;
class TrailRenderer;

class Projectile : public Component {
public:
    static void Describe(Type<Projectile>& type);

    /// Flight vector from the launch point to the destination.
    Vec3 distance{0, 0, 0};
    /// Flight time, in default-clock time.
    float duration = 0;
    /// May hit along its whole path, not only in the destination cell.
    bool collideInTransit = false;
    /// Played on landing (unless it hit something), sticking or being destroyed by an obstacle.
    std::string landSound;
    Ref<ParticleSystem> deathParticles;
    Ref<ParticleSystem> trailParticles;
    std::vector<Ref<TrailRenderer>> trails;
    /// Destroyed on landing; otherwise it stays on the board, inert.
    bool destroyOnComplete = true;
    /// Played during the flight; empty plays the default clip.
    std::string animationClip;
    /// What an indestructible obstacle does to it.
    Unbreakable::UnbreakableInteraction unbreakableInteraction = Unbreakable::UnbreakableInteraction::Destroy;

    /// Raised when it lands and stays, or sticks.
    Event<> onCompleteNotDestroyed;

    /// Launches along `distance` from where it stands; `onComplete` runs after the landing.
    void Fire(GameObject* source, GameBoard* board, Action onComplete = {});
    /// Lands at once where it is.
    void Finish();
    /// Stops where it is, without landing.
    void Stick();
    /// Ends with its sound and particles.
    void ReleaseAndDestroy();
    /// duration = durationOf(length of distance).
    void SetDurationByDistance(const std::function<float(float)>& durationOf);

    bool fired() const { return fired_; }
    /// Its health effector acted on something with health.
    bool hit() const { return hit_; }
    Vec3 destination() const { return destination_; }
    int layerOnFire() const { return layerOnFire_; }
    void SetLayerOnFire(int layer) { layerOnFire_ = layer; }
    GameObject* source() const;
    void SetSource(GameObject* source) { source_ = source; }
    const LumoTween::TweenPtr& tween() const { return tween_; }

    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    void Land(const Action& onComplete);
    void ReleaseParticles();
    void PlayLandSound();
    void OnEffect(HasHealth* target);

    bool fired_ = false;
    bool hit_ = false;
    Vec3 destination_{0, 0, 0};
    int layerOnFire_ = 0;
    Ref<GameObject> source_;
    Ref<GameBoard> board_;
    Ref<HealthEffector> healthEffector_;
    Ref<Collider> collider_;
    Ref<Animation> animation_;
    LumoTween::TweenPtr tween_;
};
