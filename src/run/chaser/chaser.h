#pragma once
// The ghost of a broken gravestone: it turns toward its target a little each frame and flies forward at a steady speed,
// so a hero who keeps hopping can outrun its turn. When its touch has hurt something (if so set up) or its target is
// gone, it gives up and wanders off in random directions, and no longer runs out of time; until then its lifetime ends
// it with a burst.

#include <memory>
#include <string>

#include "foundation/core/toggler.h"
#include "foundation/tween/delay.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

class GameObject;
class HasHealth;
class HealthEffector;
class Lifetime;
class VoxelParticles;

class Chaser : public Component {
public:
    static void Describe(Type<Chaser>& type);

    /// Forward speed while chasing, in units per second.
    float speed = 0;
    /// How much of the way to the target's direction the ghost turns per second (0..1 of it per frame at most).
    float turnSpeed = 0;
    /// Released along the ghost's facing when its lifetime ends.
    Ref<VoxelParticles> deathParticles;
    std::string startSound;
    /// After its effector has hurt something, the ghost wanders.
    bool wanderOnHealthEffect = false;
    float wanderSpeed = 0;
    float wanderTurnSpeed = 0;
    /// The chase stays level: the ghost keeps its height.
    bool ignoreY = true;

    GameObject* target() const;
    void SetTarget(GameObject* target) { target_ = target; }
    bool hadTarget() const { return hadTarget_; }
    bool wandering() const { return wanderToggle_ && wanderToggle_->toggled(); }
    const Vec3& randomDirection() const { return randomDirection_; }
    const std::shared_ptr<LumoTween::Delay>& wanderDelay() const { return wanderDelay_; }

    void OnHealthEffect(HasHealth* hasHealth);
    /// A new wander direction: the facing turned by up to 90 degrees either way about the vertical.
    void UpdateRandomDirection();

    void Started() override;
    void Frame() override;
    void Destroyed() override;

private:
    void SetWandering(bool on);
    void OnWanderToggle(bool on);
    void ReleaseDeathParticles();

    Ref<GameObject> target_;
    bool hadTarget_ = false;
    std::shared_ptr<LumoTween::Delay> wanderDelay_;
    Vec3 randomDirection_{0, 0, 1};
    std::unique_ptr<Toggler> wanderToggle_;
    Ref<Lifetime> lifetime_;
    Ref<HealthEffector> healthEffector_;
};
