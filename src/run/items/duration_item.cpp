/*
 * Use hangs the item on the player and gives a delay to a clock; when the delay ends, its callback
 * leads to OnComplete. Reset rewinds that same delay, and a player's death finishes it early. The
 * clock is remembered from Use, so Destroyed takes the timer off the one that received it.
 */
#include "run/items/duration_item.h"

#include "foundation/clock/stepper.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/health/has_health.h"
#include "run/player/player.h"

void DurationItem::Describe(::Type<DurationItem>& type) {
    type.Base<RetainedItem>().Field("duration", &DurationItem::duration);
}

Stepper* DurationItem::stepper() const { return Stepper::defaultStepper(); }

void DurationItem::Use(Player* player) {
    RetainedItem::Use(player);
    if (!player) return;
    transform().SetParent(&player->transform(), true);
    stepper_ = stepper();
    // The clock shares the timer and may keep it longer than the item lives, so the callback
    // checks a Ref instead of using a bare this.
    Ref<DurationItem> self(this);
    timer_ = LumoTween::Delay::Make(
        duration,
        [self] {
            if (DurationItem* item = self.get()) item->OnComplete();
        },
        false);
    if (Stepper* clock = stepper_.get()) clock->Add(timer_);
    if (HasHealth* health = player->gameObject().GetComponent<HasHealth>())
        health->onKilled.Add(this, &DurationItem::OnPlayerKilled);
    if (GameObject* shown = view.get()) Destroy(*shown);
}

void DurationItem::Reset() {
    RetainedItem::Reset();
    if (timer_) timer_->Reset();
}

void DurationItem::OnPlayerKilled(HealthEffector*) {
    if (timer_) timer_->Finish();
}

void DurationItem::Destroyed() {
    if (Stepper* clock = stepper_.get(); clock && timer_) clock->ScheduleRemoval(timer_);
}
