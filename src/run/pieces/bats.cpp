/*
 * Runs two timers of the same kind of lifetime: one beats a bat's wings, the other releases bats
 * from the trigger. Both loop until stopped, so each owner stops its own when destroyed. The
 * trigger reacts to its first contact, and from then on Emit does the work and counts towards the
 * end. Bats move by themselves in Frame and keep no link to the trigger.
 */
#include "run/pieces/bats.h"

#include "effects/juice.h"
#include "effects/shaker.h"
#include "foundation/sound/sound_effects.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/pieces/board_pickups.h"

void Bat::Describe(Type<Bat>& type) {
    type.Base<Component>()
        .Field("speed", &Bat::speed)
        .Field("minDelay", &Bat::minDelay)
        .Field("maxDelay", &Bat::maxDelay)
        .Field("batUp", &Bat::batUp)
        .Field("batDown", &Bat::batDown)
        .Field("shaker", &Bat::shaker);
}

void Bat::ShowWings(bool up) {
    if (GameObject* wings = batUp.get()) wings->SetActive(up);
    if (GameObject* wings = batDown.get()) wings->SetActive(!up);
}

void Bat::Started() {
    toggle.AddToggleListener([this](bool up) { ShowWings(up); });
    toggle.SetToggled(Random::Value() > 0.5f, true);
    // Sets both wing objects outright, so the pair matches the random starting state whether or
    // not the listener was called.
    ShowWings(toggle.toggled());
    delay = LumoTween::ToggleDelay::Make(minDelay, maxDelay, toggle, LumoTween::LoopType::Loop, -1);
    if (GameObject* body = shaker.get()) {
        // Each bat of a swarm jiggles to its own beat.
        if (Shaker* jiggle = body->GetComponent<Shaker>()) jiggle->perlinOffset = Random::Range(-1000.0f, 1000.0f);
        // Gives the first Frame a true starting point; otherwise it would measure the movement
        // from the world origin.
        previousShakerPosition = body->transform().position();
    }
}

void Bat::Frame() {
    transform().Translate(transform().forward() * (speed * Time::deltaTime()));
    GameObject* body = shaker.get();
    if (!body) return;
    const Vec3 now = body->transform().position();
    const Vec3 moved = now - previousShakerPosition;
    // The body faces its real path, wobble included, not just the bat's forward axis. The limit is
    // on the squared length, so moves under about 0.00001 units, as when time stands still, keep
    // the old facing.
    if (glm::dot(moved, moved) > 1e-10f) body->transform().LookAt(now + moved);
    previousShakerPosition = now;
}

void Bat::Destroyed() {
    if (delay) delay->Stop(false);
}

void BatSwarmTrigger::Describe(Type<BatSwarmTrigger>& type) {
    type.Base<Piece>()
        .Field("numBats", &BatSwarmTrigger::numBats)
        .Field("cooldown", &BatSwarmTrigger::cooldown)
        .Field("prefab", &BatSwarmTrigger::prefab)
        .Field("emitLocations", &BatSwarmTrigger::emitLocations)
        .Property("triggered", [](const BatSwarmTrigger& t) { return t.triggered; })
        .Property("numEmitted", [](const BatSwarmTrigger& t) { return t.numEmitted; });
}

void BatSwarmTrigger::TriggerEntered(Collider& /*other*/) {
    // Later contacts must not refill the bar again or start a second timer over the first.
    if (triggered) return;
    triggered = true;
    if (SoundEffects* effects = SoundEffects::instance()) effects->PlaySound("bat swarm", transform().position());
    RefillPlayerLifebar();
    delay = LumoTween::Delay::Make(
        cooldown,
        [ref = Ref<BatSwarmTrigger>(this)] {
            // The timer holds a reference rather than a bare pointer, so a call after the trigger
            // has gone does nothing.
            if (BatSwarmTrigger* self = ref.get()) self->Emit();
        },
        LumoTween::LoopType::Loop, -1);
    Juice::FireKickShake(false);
}

void BatSwarmTrigger::Emit() {
    const Bat* original = prefab.get();
    if (original && !emitLocations.empty()) {
        // The upper bound is left out of the draw: four emit points give 0 to 3.
        const auto pick = static_cast<size_t>(Random::Range(0, static_cast<int>(emitLocations.size())));
        if (const GameObject* at = emitLocations[pick].get())
            Content::Instantiate(original->gameObject(), at->transform().position(), at->transform().rotation());
    }
    // Counts the turn even if no bat could be made, so a missing prefab or emit point cannot keep
    // the timer running. With 3 bats and a cooldown of 0.5, the turns come at 0.5, 1 and 1.5.
    ++numEmitted;
    if (numEmitted >= numBats && delay) delay->Stop(false);
}

void BatSwarmTrigger::Destroyed() {
    if (delay) delay->Stop(false);
}
