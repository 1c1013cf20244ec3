/*
 * Plays the recoil as a tween from the displaced position back to rest.
 */
#include "effects/kickback.h"

#include "foundation/tween/x_game_object_tween.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

void Kickback::Describe(Type<Kickback>& type) {
    type.Base<Component>()
        .Field("duration", &Kickback::duration)
        .Field("amount", &Kickback::amount)
        .Field("ease", &Kickback::ease)
        .Action("Kick", &Kickback::KickAction)
        .Action("Finish", &Kickback::Finish);
}

void Kickback::Kick(Action onComplete) {
    if (!enabled()) return;
    // Has to come before the position is read: a kick still under way would make a displaced point
    // the new rest, and repeated kicks would drift.
    Finish();
    Vec3 rest = transform().localPosition();
    tween = LumoTween::XGameObjectTween::moveFromTo(gameObject(), rest + amount, rest, duration,
                                                    EaseFunctions::getEaseForSelection(ease), std::move(onComplete));
}

void Kickback::Finish() {
    if (enabled() && tween && tween->isRunning()) tween->Finish();
}

void Kickback::Destroyed() {
    // Keeps the tween from running on after its component is gone.
    if (tween) tween->Stop(false);
}
