/*
 * Holds the hero in place with a sinking tween and a veto on moves. Use hooks AllowMove into the
 * player's beforeMove and starts the tween; each attempted move then reads the tween's progress
 * and either completes the debuff or restarts the sinking. Both ways of ending go through Leave,
 * which unhooks the veto and gives up the tween.
 */
#include "run/buffs/kinds/stuck_debuff.h"

#include "foundation/clock/stepper.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/kind_helpers.h"
#include "run/player/player.h"
#include "run/view/player_view.h"

void StuckDebuff::Describe(Type<StuckDebuff>& type) {
    type.Base<Buff>()
        .Field("sinkDistance", &StuckDebuff::sinkDistance)
        .Field("sinkDuration", &StuckDebuff::sinkDuration)
        .Action("SetProgress", &StuckDebuff::SetProgress);
}

void StuckDebuff::Use(Player* onPlayer) {
    Buff::Use(onPlayer);
    if (!onPlayer) return;
    onPlayer->beforeMove.Add(this, &StuckDebuff::AllowMove);
    onPlayer->OccupySpace();
    if (PlayerView* view = onPlayer->gameObject().GetComponentInChildren<PlayerView>()) view->FinishFlip();
    // From the cell's height down, so that a restart pops the hero back up rather than sinking it further.
    GameObject& body = onPlayer->gameObject();
    Vec3 top = body.transform().localPosition();
    top.y = 0;
    tween = LumoTween::XGameObjectTween::moveFromTo(body, top, top - Vec3(0, sinkDistance, 0), sinkDuration,
                                                    EaseFunctions::easeOut);
    // Without this the clock could drop the finished tween, and a refused move could not restart
    // it. Leave schedules the matching removal.
    if (Stepper* clock = Stepper::defaultStepper()) clock->RetainAfterComplete(*tween);
    // The first sinking starts half way through its time, at 1 of the default 2, while a restart
    // after a refused move runs from the beginning.
    tween->SetTime(sinkDuration / 2);
}

void StuckDebuff::SetProgress(float progress) {
    if (tween) tween->SetTime(progress * sinkDuration);
}

bool StuckDebuff::AllowMove(Index2) {
    if (completed()) return true;
    // At progress 0.4 the hero gets out; at 0.6 or more the move is refused. A missing tween also
    // frees the hero, so it cannot be held for good.
    if (!tween || tween->progress < BREAK_FREE_PROGRESS) {
        Complete();
        return true;
    }
    BuffKinds::PlayAt("whip", transform().position());
    BuffKinds::PlayAt("stuck jump", transform().position());
    tween->Reset();
    return false;
}

void StuckDebuff::Leave() {
    if (Player* holder = player()) holder->beforeMove.Remove(this, &StuckDebuff::AllowMove);
    if (!tween) return;
    tween->Finish();
    if (Stepper* clock = Stepper::defaultStepper()) clock->ScheduleRemoval(tween);
    tween.reset();
}

void StuckDebuff::OnComplete() {
    Leave();
    // Must follow Leave: finishing the tween puts the body at its sunken end, and this lifts it
    // back to height 0.
    if (Player* holder = player()) {
        Vec3 at = holder->transform().localPosition();
        at.y = 0;
        holder->transform().SetLocalPosition(at);
    }
    Buff::OnComplete();
}

void StuckDebuff::Destroyed() {
    Leave();
    Buff::Destroyed();
}
