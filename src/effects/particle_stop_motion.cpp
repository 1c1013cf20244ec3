#include "effects/particle_stop_motion.h"

#include "platform/particles/particle_system.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

void ParticleStopMotion::Describe(Type<ParticleStopMotion>& type) {
    type.Base<Component>().Field("FPS", &ParticleStopMotion::FPS).Action("Play", &ParticleStopMotion::Play);
}

void ParticleStopMotion::Started() {
    timePerFrame = 1 / FPS;
    Play();
}

void ParticleStopMotion::Play() {
    timeTillFrame = 0;
    if (ParticleSystem* system = GetComponent<ParticleSystem>()) {
        system->Play(true);
        system->Pause(true);
    }
}

void ParticleStopMotion::Frame() {
    timeTillFrame -= Time::deltaTime();
    if (timeTillFrame > 0) return;
    // Advance from where the system stands (no restart), so its particles live out their whole lives in steps.
    if (ParticleSystem* system = GetComponent<ParticleSystem>())
        system->Simulate(timePerFrame - timeTillFrame, true, false);
    timeTillFrame = timePerFrame;
}
