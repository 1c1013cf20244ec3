/*
 * Runs a pair of closing walls on top of a countdown. A trigger contact enables the component, the
 * base class then reports ticks and completion, and both overrides call the base before moving
 * walls or playing sounds. Either wall, the sounds and the shut piece may be missing.
 */
#include "board/pieces/timed_trap.h"

#include "foundation/sound/sound_effects.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"

namespace {

void Play(const std::string& sound, const Vec3& at) {
    if (sound.empty()) return;
    if (SoundEffects* effects = SoundEffects::instance()) effects->PlaySound(sound, at);
}

}  // namespace

void TimedTrap::Describe(Type<TimedTrap>& type) {
    type.Base<TimedComponent>()
        .Field("wallLeft", &TimedTrap::wallLeft)
        .Field("wallRight", &TimedTrap::wallRight)
        .Field("increment", &TimedTrap::increment)
        .Field("triggeredX", &TimedTrap::triggeredX)
        .Field("tickSound", &TimedTrap::tickSound)
        .Field("shutSound", &TimedTrap::shutSound)
        .Field("shutPiece", &TimedTrap::shutPiece);
}

// Whatever collider enters will do; there is no filter by object.
void TimedTrap::TriggerEntered(Collider& /*other*/) { SetEnabled(true); }

void TimedTrap::OnCountdownTick() {
    TimedComponent::OnCountdownTick();
    Play(tickSound, transform().position());
    for (Ref<GameObject>* wall : {&wallLeft, &wallRight})
        if (GameObject* moving = wall->get()) {
            Transform& at = moving->transform();
            // The step is turned by the wall's own rotation, so one positive increment can serve
            // both sides: at 0.25, an unturned wall moves +0.25 on its parent's X, and one turned
            // 180 degrees about Y moves -0.25.
            at.SetLocalPosition(at.localPosition() + at.localRotation() * Vec3(increment, 0, 0));
        }
}

// The final X is set outright and does not build on the ticks, so the walls end at the same place
// however many ticks came before. Y and Z are kept.
void TimedTrap::OnCountdownComplete() {
    TimedComponent::OnCountdownComplete();
    if (GameObject* wall = wallLeft.get()) {
        const Vec3 at = wall->transform().localPosition();
        wall->transform().SetLocalPosition(Vec3(-triggeredX, at.y, at.z));
    }
    if (GameObject* wall = wallRight.get()) {
        const Vec3 at = wall->transform().localPosition();
        wall->transform().SetLocalPosition(Vec3(triggeredX, at.y, at.z));
    }
    Play(shutSound, transform().position());
    if (GameObject* piece = shutPiece.get()) piece->SetActive(true);
}
