// The feedback hears the run's player and enemies, a floor above the effects. It uses only their events and objects,
// which are members and inline statics of those classes, so the effects library links without the run's.
#include "effects/juice.h"

#include "effects/kickback.h"
#include "effects/shaker.h"
#include "foundation/clock/time_dilation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/enemies/enemy.h"
#include "run/health/health_effector.h"
#include "run/player/player.h"

void Juice::Describe(Type<Juice>& type) {
    type.Base<Component>()
        .Field("shakeDuration", &Juice::shakeDuration)
        .Field("amount", &Juice::amount)
        .Field("kickbackAmount", &Juice::kickbackAmount)
        .Field("dilateDuration", &Juice::dilateDuration)
        .Field("minTimeScale", &Juice::minTimeScale)
        .Field("cameraShaker", &Juice::cameraShaker)
        .Field("timeDilation", &Juice::timeDilation)
        .Field("kickback", &Juice::kickback)
        .Action("KickShake", &Juice::KickShakeAction);
}

Juice* Juice::instance() {
    GameObject* holder = GameObject::FindWithTag(TAG);
    return holder ? holder->GetComponent<Juice>() : nullptr;
}

void Juice::FireKickShake(bool isBoss) {
    if (Juice* juice = instance()) juice->KickShake(isBoss);
}

Player* Juice::player() const { return player_.get(); }

// Unhooks the old player before hooking the new one, so binding the same player twice leaves one
// handler. Null just unbinds.
void Juice::SetPlayer(Player* player) {
    if (Player* old = player_.get()) old->onMoveStart.Remove(this, &Juice::OnPlayerMoveStart);
    player_ = player;
    if (player) player->onMoveStart.Add(this, &Juice::OnPlayerMoveStart);
}

// Needs cameraShaker, timeDilation and kickback to be set. With the default fields a boss shakes
// at 0.25 * 3 = 0.75 and kicks by 0.5 * 3 = 1.5; the slow-down is the same in both forms.
void Juice::KickShake(bool isBoss) {
    float strength = isBoss ? 3.0f : 1.0f;
    cameraShaker->ShakeDown(shakeDuration, amount * strength);
    timeDilation->Dilate(dilateDuration, minTimeScale, EaseFunctions::linear);
    Player* bound = player_.get();
    Vec3 direction = bound ? -bound->transform().forward() : Vec3(0, 0, -1);
    // Written before Kick, which reads the amount to place the start of the jolt.
    kickback->amount = direction * (kickbackAmount * strength);
    kickback->Kick();
}

void Juice::OnKill(Enemy* /*enemy*/, HealthEffector* killer) {
    Player* bound = player_.get();
    if (!bound || !killer) return;
    // The killer is a component, so the two are matched by the object they sit on. Kills without a
    // killer or a bound player give no feedback.
    if (&killer->gameObject() == &bound->gameObject()) KickShake(false);
}

void Juice::OnPlayerMoveStart(Index2 /*delta*/) {
    if (Kickback* kick = kickback.get()) kick->Finish();
    if (Shaker* shaker = cameraShaker.get()) shaker->Finish();
    if (TimeDilation* dilation = timeDilation.get()) dilation->Finish();
}

// The event is static and can outlive this component, so Disabled has to take the handler off
// again. KickShake itself does not depend on this hook.
void Juice::Enabled() { Enemy::onKilled.Add(this, &Juice::OnKill); }

void Juice::Disabled() { Enemy::onKilled.Remove(this, &Juice::OnKill); }

// The player's hook is independent of enabling and disabling, so it is removed here.
void Juice::Destroyed() {
    if (Player* bound = player_.get()) bound->onMoveStart.Remove(this, &Juice::OnPlayerMoveStart);
}
