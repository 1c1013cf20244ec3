/*
 * Flies an object with a position tween: Fire sets its facing and destination and starts the tween
 * and the animation, and the tween's end calls Land. Meanwhile Frame switches the object's layer
 * according to the cell it is over. Land either destroys the object or disables it in place, and
 * ReleaseParticles serves landing, forced endings and Destroyed alike. Finish, Stick and Destroyed
 * all act on the same tween_, so a change to one has to respect the state the others leave it in.
 */
#include "run/projectiles/projectile.h"

#include <glm/geometric.hpp>

#include "board/game_board.h"
#include "board/voxel/particles/voxel_particles.h"
#include "foundation/clock/stepper.h"
#include "foundation/core/game_layers.h"
#include "foundation/core/x_animation.h"
#include "foundation/core/x_particle_system.h"
#include "foundation/sound/sound_effects.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/animation/animation.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/render/trail_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"

namespace {

/// Default-clock time in seconds.
float ToSeconds(float time) {
    Stepper* clock = Stepper::defaultStepper();
    // Without a default clock the time is taken as seconds already.
    return clock ? clock->StepperTimeToSeconds(time) : time;
}

}  // namespace

void Projectile::Describe(Type<Projectile>& type) {
    type.Base<Component>()
        .Field("distance", &Projectile::distance)
        .Field("duration", &Projectile::duration)
        .Field("collideInTransit", &Projectile::collideInTransit)
        .Field("landSound", &Projectile::landSound)
        .Field("deathParticles", &Projectile::deathParticles)
        .Field("trailParticles", &Projectile::trailParticles)
        .Field("trails", &Projectile::trails)
        .Field("destroyOnComplete", &Projectile::destroyOnComplete)
        .Field("animationClip", &Projectile::animationClip)
        .Field("unbreakableInteraction", &Projectile::unbreakableInteraction)
        .Property("fired", &Projectile::fired)
        .Property("hit", &Projectile::hit)
        .Property("layerOnFire", &Projectile::layerOnFire, &Projectile::SetLayerOnFire)
        .Action("Finish", &Projectile::Finish)
        .Action("Stick", &Projectile::Stick)
        .Action("ReleaseAndDestroy", &Projectile::ReleaseAndDestroy);
}

GameObject* Projectile::source() const { return source_.get(); }

void Projectile::Created() {
    healthEffector_ = gameObject().GetComponent<HealthEffector>();
    if (HealthEffector* effector = healthEffector_.get()) effector->onEffect.Add(this, &Projectile::OnEffect);
    collider_ = gameObject().GetComponent<Collider>();
    animation_ = gameObject().GetComponent<Animation>();
}

// Anything the effector acts on counts; Land then leaves out the landing sound.
void Projectile::OnEffect(HasHealth*) { hit_ = true; }

void Projectile::Fire(GameObject* source, GameBoard* board, Action onComplete) {
    fired_ = true;
    source_ = source;
    board_ = board;
    // Remembered before Frame can change it, so the projectile can get its own layer back over the
    // destination cell.
    layerOnFire_ = gameObject().layer();
    const Vec3 from = transform().position();
    // A zero flight vector has no direction to face, so the rotation is kept.
    if (glm::length(distance) > 0) transform().SetRotation(Math::LookRotation(glm::normalize(distance)));
    destination_ = from + distance;
    // An earlier flight still running is stopped first, or two tweens would move the same object.
    if (tween_ && tween_->isRunning()) tween_->Stop(false);
    Ref<Projectile> self(this);
    // The callback goes through a Ref, so a projectile that is gone by then neither lands nor runs
    // onComplete.
    tween_ = LumoTween::XGameObjectTween::moveTo(gameObject(), destination_, duration, nullptr, [self, onComplete] {
        if (Projectile* p = self.get()) p->Land(onComplete);
    });
    if (Animation* animation = animation_.get()) {
        animation->SetEnabled(true);
        XAnimation::SetDuration(*animation, duration, true);
        if (animationClip.empty())
            animation->Play();
        else
            animation->Play(animationClip);
    }
}

void Projectile::Frame() {
    // With collideInTransit set or no collider on the object, the layer is never touched.
    if (!fired_ || collideInTransit || !collider_) return;
    GameBoard* board = board_.get();
    if (!board) return;
    const int inTransit = Layers::TARGET_PROJECTILE();
    if (inTransit < 0) return;  // a game without that layer lets projectiles hit all the way
    // Whole cells are compared, not positions: thrown from row 2 to row 5, it flies on the transit
    // layer over rows 2 to 4 and regains its own as soon as it enters row 5.
    const bool inDestination =
        board->GetPositionCell(transform().position(), false) == board->GetPositionCell(destination_, false);
    gameObject().SetLayer(inDestination ? layerOnFire_ : inTransit);
}

void Projectile::PlayLandSound() {
    if (landSound.empty()) return;
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound(landSound, transform().position(), nullptr, true);
}

void Projectile::Land(const Action& onComplete) {
    if (!hit_) PlayLandSound();
    if (ParticleSystem* trail = trailParticles.get(); trail && trail->transform().parent())
        XParticleSystem::Release(*trail, true);
    if (destroyOnComplete) {
        // The death burst and the trails are not handled here; Destroyed releases them through
        // ReleaseParticles.
        Destroy(gameObject());
    } else {
        ReleaseParticles();
        // Both the projectile and its health effector are switched off before listeners hear that
        // it stays, so they find it inert.
        SetEnabled(false);
        if (HealthEffector* effector = healthEffector_.get()) effector->SetEnabled(false);
        onCompleteNotDestroyed.Raise();
    }
    // Runs last in both cases, so the callback must not count on the projectile staying alive.
    if (onComplete) onComplete();
}

void Projectile::ReleaseParticles() {
    if (ParticleSystem* burst = deathParticles.get(); burst && burst->transform().parent()) {
        // A voxel burst is thrown along the flight direction; other particle systems are released
        // without one.
        if (VoxelParticles* voxels = burst->gameObject().GetComponent<VoxelParticles>())
            XParticleSystem::Release(voxels, transform().forward());
        else
            XParticleSystem::Release(*burst, true);
    }
    if (ParticleSystem* trail = trailParticles.get(); trail && trail->transform().parent())
        XParticleSystem::Release(*trail, true);
    const float flightSeconds = ToSeconds(duration);
    for (const Ref<TrailRenderer>& ref : trails) {
        TrailRenderer* trail = ref.get();
        if (!trail) continue;
        // Detached so that the trail outlives the projectile, then destroyed after its own time
        // plus the flight time: 0.5 s of trail and a 1 s flight give 1.5 s.
        trail->transform().SetParent(nullptr, true);
        Destroy(trail->gameObject(), trail->time + flightSeconds);
    }
    // Destroyed calls this method again after a landing or ReleaseAndDestroy; the empty list keeps
    // the trails from being handled twice.
    trails.clear();
}

void Projectile::Finish() {
    if (Animation* animation = animation_.get()) {
        // The end pose is applied before the tween is stopped, because the landing may destroy or
        // disable the object.
        for (AnimationState& state : animation->states()) state.SetNormalizedTime(1);
        animation->Sample();
    }
    if (tween_ && tween_->isRunning()) tween_->Stop(true);
}

void Projectile::Stick() {
    PlayLandSound();
    if (Animation* animation = animation_.get()) animation->SetEnabled(false);
    // Paused rather than stopped, so Land and its callback do not run; Destroyed later clears up
    // the unfinished tween.
    if (tween_) tween_->Pause();
    onCompleteNotDestroyed.Raise();
}

void Projectile::ReleaseAndDestroy() {
    // Unlike in Land, the sound plays even if the projectile has already hit something.
    PlayLandSound();
    ReleaseParticles();
    Destroy(gameObject());
}

void Projectile::SetDurationByDistance(const std::function<float(float)>& durationOf) {
    // A vector of (3, 0, 4) passes 5 to durationOf. Call this before Fire, which hands duration to
    // the tween; an empty function throws.
    duration = durationOf(glm::length(distance));
}

void Projectile::Destroyed() {
    // Covers a projectile removed by something other than its own methods, whose trails would
    // otherwise go with it.
    ReleaseParticles();
    // A stuck projectile's flight is paused, and Stop ignores a paused tween.
    if (tween_ && !tween_->complete) {
        tween_->UnPause();
        tween_->Stop(false);
    }
}
