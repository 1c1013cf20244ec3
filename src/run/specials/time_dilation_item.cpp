#include "run/specials/time_dilation_item.h"

#include "foundation/clock/time_manager.h"
#include "foundation/clock/time_scale.h"
#include "foundation/core/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/specials/special_support.h"

void TimeDilationItem::Describe(::Type<TimeDilationItem>& type) {
    type.Base<DurationItem>().Field("timescale", &TimeDilationItem::timescale);
}

Stepper* TimeDilationItem::stepper() const {
    TimeManager* time = TimeManager::instance();
    return time ? time->stepper() : DurationItem::stepper();
}

void TimeDilationItem::Use(Player* player) {
    DurationItem::Use(player);
    if (!player) return;
    Specials::FreePlayer(player);
    // Used while paused, the pause keeps its hold; the settings panel brings time back when it closes.
    if (App::IsPaused()) return;
    if (TimeManager* time = TimeManager::instance()) {
        time->TimescaleFromTo(TimeScale::base(), timescale, fadeDuration);
        slowed_ = true;
    }
}

void TimeDilationItem::OnComplete() {
    if (completed()) return;
    if (Player* user = player()) Specials::PlaySound("time dilation reverse", user->transform().position(), false);
    // A pause that came meanwhile owns the time scale now; closing it brings time back to full speed.
    if (slowed_ && !App::IsPaused())
        if (TimeManager* time = TimeManager::instance()) time->TimescaleFromTo(TimeScale::base(), 1, fadeDuration);
    slowed_ = false;
    DurationItem::OnComplete();
}

void TimeDilationItem::Destroyed() {
    // Gone without completing (the run was left): the slow fade must not reach into the next scene.
    if (slowed_ && !App::IsPaused()) {
        if (TimeManager* time = TimeManager::instance(); time && time->timescaleFade) time->timescaleFade->Stop(false);
        TimeScale::SetBase(1);
    }
    slowed_ = false;
    DurationItem::Destroyed();
}
