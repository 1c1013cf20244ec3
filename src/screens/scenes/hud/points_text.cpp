/*
 * Plays one floating number: Play writes the amount, starts the clip and moves the object with a
 * tween, which it returns so that the caller can hook on to the completion. The caller places the
 * number first, since the drift starts wherever it stands.
 */
#include "screens/scenes/hud/points_text.h"

#include <string>

#include "foundation/core/x_animation.h"
#include "foundation/tween/value_updater.h"
#include "platform/animation/animation.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"

void PointsText::Describe(Type<PointsText>& type) {
    type.Base<Component>()
        .Field("distance", &PointsText::distance)
        .Field("duration", &PointsText::duration)
        .Field("text", &PointsText::text)
        .Field("animation", &PointsText::animation);
}

LumoTween::TweenPtr PointsText::Play(int points, Vec3 direction) {
    if (Text* label = text.get()) label->SetText(std::to_string(points));
    if (Animation* clip = animation.get()) {
        XAnimation::SetDuration(*clip, duration, true);
        clip->Play();
    }
    Vec3 from = transform().position();
    Ref<PointsText> self = this;
    // The direction is not normalised, so its length scales the drift: (0, 2, 0) with a distance
    // of 1 rises by 2.
    auto updater =
        std::make_shared<LumoTween::Vector3ValueUpdater>(from, from + direction * distance, [self](const Vec3& at) {
            if (PointsText* number = self.get()) number->transform().SetPosition(at);
        });
    tween = LumoTween::Tween::Make(updater, duration, EaseFunctions::easeOutSine);
    return tween;
}

void PointsText::Destroyed() {
    // Ends silently, so that no completion tries to hand a destroyed number back to its pool.
    if (tween && tween->isRunning()) tween->complete = true;
}
