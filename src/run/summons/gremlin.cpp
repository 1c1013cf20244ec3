/*
 * Moves a creature in a straight line, adding up its steps until they are as long as the set
 * distance, then destroys it. Created starts a looping chatter that Destroyed stops. The burst
 * also sits in Destroyed, so it does not depend on the run having been completed.
 */
#include "run/summons/gremlin.h"

#include <glm/geometric.hpp>

#include "foundation/sound/sound_effects.h"
#include "platform/animation/animator.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/specials/special_support.h"

void Gremlin::Describe(Type<Gremlin>& type) {
    type.Base<Piece>()
        .Field("distance", &Gremlin::distance)
        .Field("flipDuration", &Gremlin::flipDuration)
        .Field("hitParticles", &Gremlin::hitParticles)
        .Field("soundCooldownMin", &Gremlin::soundCooldownMin)
        .Field("soundCooldownMax", &Gremlin::soundCooldownMax)
        .Field("distancePerFlip", &Gremlin::distancePerFlip)
        .Field("animator", &Gremlin::animator)
        .Field("distanceTravelled", &Gremlin::distanceTravelled)
        .Action("OnComplete", &Gremlin::OnComplete);
}

void Gremlin::Created() {
    Piece::Created();
    Specials::PlaySound("gremlin", transform().position());
    Ref<Gremlin> self(this);
    soundDelay = LumoTween::Delay::Make(
        soundCooldownMin, soundCooldownMax,
        [self] {
            if (Gremlin* gremlin = self.get()) Specials::PlaySound("gremlin", gremlin->transform().position());
        },
        LumoTween::LoopType::Loop, -1);
}

void Gremlin::Frame() {
    // Squared lengths are compared, which spares the square roots: a distance of 9 along z ends
    // once 81 is reached. A distance of zero ends on the first frame.
    const float run = glm::dot(distance, distance);
    if (glm::dot(distanceTravelled, distanceTravelled) >= run) OnComplete();
    // Both the animation speed and speed() divide by flipDuration.
    if (flipDuration <= 0) return;
    // A flip of 0.5 plays the animation at speed 1, one of 0.25 at speed 2.
    if (Animator* animation = animator.get()) animation->speed = 0.5f / flipDuration;
    Vec3 along = distance;
    along.y = 0;
    // A vector of length zero has no direction to normalize, so the rotation is then left alone.
    if (glm::length(along) > 0) transform().SetRotation(Math::LookRotation(glm::normalize(along)));
    const Vec3 step = transform().forward() * (speed() * Time::deltaTime());
    transform().Translate(step);
    distanceTravelled += step;
}

void Gremlin::OnComplete() {
    if (done_) return;
    done_ = true;
    Destroy(gameObject());
}

void Gremlin::Destroyed() {
    Specials::PlaySound("fire missile fire", transform().position());
    if (soundDelay) soundDelay->Stop(false);
    if (ParticleSystem* burst = hitParticles.get()) {
        // Released before it plays, so the burst can finish after the gremlin is gone.
        Specials::Release(burst);
        burst->Play();
    }
}
