/*
 * Reacts to a gate being killed, struck or touched by refilling the player's life bar and then
 * starting that gate's own show of animation, sound and camera shake. The castle and cemetery
 * gates hang this on OnKilled, the forest gate on each health change, and the desert gate on a
 * trigger contact that it latches itself. The desert bridge's collapse runs in a separate
 * component, whose methods are registered as actions for the animation to call. Unset animation,
 * sound and object references are skipped, so a partly filled gate still refills the bar.
 */
#include "run/pieces/gates.h"

#include "effects/juice.h"
#include "foundation/sound/sound_effects.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/hud/lifebar.h"
#include "run/pieces/board_pickups.h"
#include "run/player/player.h"

namespace {

void PlayEffect(const std::string& name, const Vec3& at) {
    if (SoundEffects* effects = SoundEffects::instance()) effects->PlaySound(name, at);
}

}  // namespace

void CastleEntrance::Describe(Type<CastleEntrance>& type) {
    type.Base<HasHealthPiece>()
        .Field("openAnimation", &CastleEntrance::openAnimation)
        .Field("sound", &CastleEntrance::sound);
}

void CastleEntrance::OnKilled(HealthEffector* killer) {
    HasHealthPiece::OnKilled(killer);
    RefillPlayerLifebar();
    if (Animation* open = openAnimation.get()) open->Play();
    if (AudioSource* source = sound.get()) source->Play();
    Juice::FireKickShake(true);
}

void CastleExit::Describe(Type<CastleExit>& type) {
    type.Base<HasHealthPiece>()
        .Field("sound", &CastleExit::sound)
        .Field("turnOffObjects", &CastleExit::turnOffObjects)
        .Field("turnOnObjects", &CastleExit::turnOnObjects);
}

void CastleExit::OnKilled(HealthEffector* killer) {
    HasHealthPiece::OnKilled(killer);
    RefillPlayerLifebar();
    // Objects go off before others come on, so one listed in both ends up active.
    for (const Ref<GameObject>& object : turnOffObjects)
        if (GameObject* part = object.get()) part->SetActive(false);
    for (const Ref<GameObject>& object : turnOnObjects)
        if (GameObject* part = object.get()) part->SetActive(true);
    if (AudioSource* source = sound.get()) source->Play();
    Juice::FireKickShake(true);
}

void CemeteryEntrance::Describe(Type<CemeteryEntrance>& type) {
    type.Base<HasHealthPiece>().Field("openAnimation", &CemeteryEntrance::openAnimation);
}

void CemeteryEntrance::OnKilled(HealthEffector* killer) {
    HasHealthPiece::OnKilled(killer);
    RefillPlayerLifebar();
    if (Animation* open = openAnimation.get()) open->Play();
    Juice::FireKickShake(true);
}

void ForestEntrance::Describe(Type<ForestEntrance>& type) { type.Base<Enemy>(); }

// The zero test comes before the base call, so a change of 0 reaches neither Enemy's handling nor
// the sound and refill. The sign is not tested: a positive change counts as a blow just like a
// negative one.
void ForestEntrance::OnHealthEffected(HealthEffector* effector, int amount) {
    if (amount == 0) return;
    Enemy::OnHealthEffected(effector, amount);
    PlayEffect("wood gate break", transform().position());
    RefillPlayerLifebar();
}

void DesertEntrance::Describe(Type<DesertEntrance>& type) {
    type.Base<Piece>().Field("bridge", &DesertEntrance::bridge).Field("triggered", &DesertEntrance::triggered);
}

void DesertEntrance::TriggerEntered(Collider& other) {
    if (triggered) return;
    // The collider that enters may sit on a child of the player, so the Player is looked for on
    // the root of its hierarchy.
    Player* player = other.gameObject().transform().root().gameObject().GetComponent<Player>();
    // Leaving before the latch is set means that a contact by something else does not use up the
    // gate.
    if (!player) return;
    if (Lifebar* bar = player->lifebar()) bar->Refill();
    triggered = true;
    if (Animation* fall = bridge.get()) fall->Play();
    Juice::FireKickShake(true);
}

void DesertEntranceAnimationEvents::Describe(Type<DesertEntranceAnimationEvents>& type) {
    type.Base<Component>()
        .Field("hole", &DesertEntranceAnimationEvents::hole)
        .Field("ropeStretchSound", &DesertEntranceAnimationEvents::ropeStretchSound)
        .Action("OnAnimationStart", &DesertEntranceAnimationEvents::OnAnimationStart)
        .Action("OnPlankFall", &DesertEntranceAnimationEvents::OnPlankFall)
        .Action("OnBridgeCollapse", &DesertEntranceAnimationEvents::OnBridgeCollapse);
}

void DesertEntranceAnimationEvents::OnAnimationStart() {
    if (AudioSource* source = ropeStretchSound.get()) source->Play();
}

void DesertEntranceAnimationEvents::OnPlankFall() { PlayEffect("rope snap", transform().position()); }

// The last snap reuses the plank's sound, and the stretching sound begun by OnAnimationStart ends
// here. The hole stays out of play until this moment, when the bridge no longer covers it.
void DesertEntranceAnimationEvents::OnBridgeCollapse() {
    Juice::FireKickShake(false);
    OnPlankFall();
    if (AudioSource* source = ropeStretchSound.get()) source->Stop();
    if (GameObject* pit = hole.get()) pit->SetActive(true);
}
