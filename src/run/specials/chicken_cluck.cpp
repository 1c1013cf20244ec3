/*
 * Turns the player by a random angle and holds the view in its Special state until the item
 * completes.
 */
#include "run/specials/chicken_cluck.h"

#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/specials/special_support.h"
#include "run/view/player_view.h"

void ChickenCluck::Describe(::Type<ChickenCluck>& type) { type.Base<DurationItem>(); }

void ChickenCluck::Use(Player* player) {
    DurationItem::Use(player);
    if (!player) return;
    // For a Value of 0, 0.5 or 1 the turn is -60, 0 or 60; OnComplete does not turn the player
    // back.
    player->transform().Rotate({0, Random::Value() * 120 - 60, 0});
    playerView = Item::playerView(player);
    if (PlayerView* look = playerView.get()) look->SetState(PlayerView::State::Special, false, -1);
}

void ChickenCluck::OnComplete() {
    if (completed()) return;
    // A dead player's view keeps its state instead of being stood up again.
    if (PlayerView* look = playerView.get(); look && Specials::IsAlive(player()))
        look->SetState(PlayerView::State::Standing, false, -1);
    DurationItem::OnComplete();
}
