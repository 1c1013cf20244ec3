/*
 * Carries the player up the column in a single tween. Use ends the current move, takes the player
 * off the map, lets EndCell choose the goal and starts Dash before the base item begins. OnArrive
 * settles a living player in the new cell when the tween finishes, while OnComplete stops a tween
 * still under way and restores the map state.
 */
#include "run/specials/dash_attack_item.h"

#include <algorithm>
#include <array>

#include "board/game_board.h"
#include "board/pieces/board_markers.h"
#include "foundation/tween/ease_functions.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/particles/particle_system.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/specials/special_support.h"
#include "run/view/player_view.h"

void DashAttackItem::Describe(::Type<DashAttackItem>& type) {
    type.Base<DurationItem>()
        .Field("distance", &DashAttackItem::distance)
        .Field("cancelTypes", &DashAttackItem::cancelTypes)
        .Field("particles", &DashAttackItem::particles);
}

void DashAttackItem::Created() {
    DurationItem::Created();
    // Copied once for quick lookup; later changes to cancelTypes do not reach EndCell.
    cancelSet_ = {cancelTypes.begin(), cancelTypes.end()};
}

Index2 DashAttackItem::EndCell(Index2 from) const {
    Index2 end{from.x, from.y + distance};
    GameBoard* grid = board();
    // Without a board nothing can be checked, so the full distance stands.
    if (!grid) return end;
    // Back off the cells a dash must not end on.
    while (end.y > from.y) {
        const Cell* cell = (*grid)[grid->AsZeroIndex(end)];
        if (!cell || !cancelSet_.contains(cell->type)) break;
        --end.y;
    }
    // And stop one row short of the first indestructible obstacle on the way.
    const Vec3 start = grid->GetCellPosition(from, true);
    const float reach = grid->GetCellPosition(end, true).z - start.z;
    // A dash already backed off to its start has no way left to probe.
    if (reach > 0) {
        std::array<Hit, 16> hits{};
        const int count = Physics::RaycastAll(start + Vec3(0, 0.5f, 0), {0, 0, 1}, reach, Layers::AllMask, hits);
        for (int i = 0; i < count; ++i) {
            const Collider* hit = hits[static_cast<size_t>(i)].collider;
            // The collider may sit on a child of the obstacle, so its parents are searched too.
            if (!hit || !hit->gameObject().GetComponentInParent<Unbreakable>()) continue;
            const Index2 obstacle = grid->GetPositionCell(hit->transform().position(), false);
            // From row 4 toward row 9, an obstacle in row 7 gives 6, and one in row 4 gives 4
            // rather than a step backwards.
            end = {obstacle.x, std::clamp(obstacle.y - 1, from.y, end.y)};
            break;
        }
    }
    return end;
}

void DashAttackItem::Use(Player* player) {
    // Set ahead of the base Use because Dash already reads player().
    SetPlayer(player);
    if (!player) {
        DurationItem::Use(player);
        return;
    }
    player->FinishMove(player->currentMoveDelta());
    player->SetMapState(false, false);
    playerView = Item::playerView(player);
    if (PlayerView* look = playerView.get()) {
        look->FinishFlip();
        look->SetState(PlayerView::State::Attacking, false, 0);
    }
    player->SetMoveRotation(Index2::UP);
    Specials::FreePlayer(player);
    // Dash shortens duration, so it has to run before DurationItem::Use starts the item with it.
    Dash(EndCell(player->index));
    DurationItem::Use(player);
}

void DashAttackItem::Dash(Index2 to) {
    Player* user = player();
    GameBoard* grid = board();
    const int rows = to.y - user->index.y;
    // Time shrinks with the rows covered: a duration of 1 over 3 of 5 rows becomes 0.6, while 2
    // rows would give 0.4 and are raised to 0.5. The inner max avoids dividing by zero.
    duration = std::max(0.5f, duration * static_cast<float>(rows) / static_cast<float>(std::max(1, distance)));
    const Vec3 target = grid ? grid->GetCellPosition(to, true) : user->transform().position();
    Ref<DashAttackItem> self(this);
    move_ =
        LumoTween::XGameObjectTween::moveTo(user->gameObject(), target, duration, EaseFunctions::easeOutSine, [self] {
            if (DashAttackItem* item = self.get()) item->OnArrive();
        });
}

void DashAttackItem::OnArrive() {
    Player* user = player();
    // A player who died on the way must not occupy the cell or report a finished move.
    if (!Specials::IsAlive(user)) return;
    user->OccupySpace();
    user->FireMoveEnd();
    if (PlayerView* look = playerView.get()) look->SetState(PlayerView::State::Standing, false, -1);
}

void DashAttackItem::OnComplete() {
    if (completed()) return;
    // A dash cut short (by a death) leaves the player where it is.
    if (move_ && !move_->complete) move_->Stop(false);
    // Only a living player goes back on the map.
    if (Player* user = player(); Specials::IsAlive(user)) {
        user->SetMoveRotation(Index2::UP);
        user->SetMapState(true, false);
    }
    Specials::Release(particles.get());
    DurationItem::OnComplete();
}

void DashAttackItem::Destroyed() {
    // An item destroyed in mid-dash must not leave its tween moving the player.
    if (move_ && !move_->complete) move_->Stop(false);
    DurationItem::Destroyed();
}
