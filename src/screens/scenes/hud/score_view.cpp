/*
 * Keeps two labels in step with the bound player. Frame polls the score and writes it only when it
 * differs from the last one shown, while the streak is written by a handler that SetPlayer adds to
 * the player's event and that a rebind or Destroyed removes.
 */
#include "screens/scenes/hud/score_view.h"

#include <string>

#include "effects/transform_pulser.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/text.h"
#include "run/player/player.h"

void ScoreView::Describe(Type<ScoreView>& type) {
    type.Base<Component>()
        .Field("text", &ScoreView::text)
        .Field("killStreakText", &ScoreView::killStreakText)
        .Field("killStreakPulse", &ScoreView::killStreakPulse);
}

Player* ScoreView::player() const { return player_.get(); }

void ScoreView::SetPlayer(Player* player) {
    if (Player* old = player_.get()) old->onKillStreakChange.Remove(this, &ScoreView::OnKillStreakChange);
    player_ = player;
    if (player) player->onKillStreakChange.Add(this, &ScoreView::OnKillStreakChange);
}

void ScoreView::Started() {
    // This matches the initial score of 0; Frame writes nothing until the player's points differ
    // from it.
    if (Text* label = text.get()) label->SetText("0");
    if (Text* label = killStreakText.get()) label->SetText("0");
}

void ScoreView::OnKillStreakChange() {
    Player* bound = player_.get();
    // The handler reads the streak from the player, as the event carries no value.
    if (!bound) return;
    if (bound->currentKillStreak == 0)
        if (TransformPulser* pulse = killStreakPulse.get()) pulse->Pulse();
    if (Text* label = killStreakText.get()) label->SetText(std::to_string(bound->currentKillStreak));
}

void ScoreView::Frame() {
    Player* bound = player_.get();
    if (!bound || bound->points == score) return;
    score = bound->points;
    if (Text* label = text.get()) label->SetText(std::to_string(score));
}

void ScoreView::Destroyed() {
    if (Player* bound = player_.get()) bound->onKillStreakChange.Remove(this, &ScoreView::OnKillStreakChange);
}
