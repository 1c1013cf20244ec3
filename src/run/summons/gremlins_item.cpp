/*
 * Sends one gremlin up from each column of a row, at scattered moments, and destroys the item at
 * once. The delays outlive the item, so what they need is held in a Wave that their callbacks
 * share.
 */
#include "run/summons/gremlins_item.h"

#include <memory>

#include "board/game_board.h"
#include "foundation/tween/delay.h"
#include "platform/core/random.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/summons/gremlin.h"

void GremlinsItem::Describe(::Type<GremlinsItem>& type) {
    type.Base<Item>()
        .Field("distance", &GremlinsItem::distance)
        .Field("gremlinFlipDuration", &GremlinsItem::gremlinFlipDuration)
        .Field("gremlinCooldown", &GremlinsItem::gremlinCooldown)
        .Field("gremlinPrefab", &GremlinsItem::gremlinPrefab);
}

namespace {

/// What a pending delay needs once the item itself is gone.
struct Wave {
    Ref<Gremlin> prefab;
    Ref<GameBoard> board;
    float flipDuration = 0.5f;
    int sent = 0;
};

void Send(Wave& wave, Index2 from, Vec3 run) {
    const Gremlin* prefab = wave.prefab.get();
    GameBoard* grid = wave.board.get();
    // The board or prefab may have gone while the delay was waiting; that gremlin is then dropped
    // and not counted.
    if (!prefab || !grid) return;
    // Placed as it is made, so that its first call sounds where it stands.
    GameObject& made = Content::Instantiate(prefab->gameObject(), grid->GetCellPosition(from, true), Quat(1, 0, 0, 0));
    Gremlin* gremlin = made.GetComponent<Gremlin>();
    // Varies the flip by up to a fifth either way, 0.4 to 0.6 for 0.5, so the gremlins do not run
    // in step.
    gremlin->flipDuration = wave.flipDuration + Random::Range(-0.2f, 0.2f) * wave.flipDuration;
    gremlin->distance = run;
    ++wave.sent;
}

}  // namespace

void GremlinsItem::Use(Player* player) {
    Item::Use(player);
    GameBoard* grid = board();
    if (player && grid) {
        auto wave = std::make_shared<Wave>();
        wave->prefab = gremlinPrefab;
        wave->board = grid;
        wave->flipDuration = gremlinFlipDuration;
        wave->sent = gremlinsSent;
        const int row = grid->GetPositionCell(transform().position(), true).y;
        // Each unit of distance is 3 world units along z: a distance of 4 makes a run of 12.
        const Vec3 run{0, 0, static_cast<float>(distance) * 3};
        // Both edges are included, so a half width of 2 gives five columns, -2 to 2.
        for (int x = -grid->halfWidth(); x <= grid->halfWidth(); ++x) {
            // The wait stays zero until a gremlin has been counted as sent; after that it is
            // random up to gremlinCooldown.
            const float wait = wave->sent == 0 ? 0 : Random::Range(0.0f, gremlinCooldown);
            const Index2 from{x, row};
            LumoTween::Delay::Make(wait, [wave, from, run] { Send(*wave, from, run); });
        }
        gremlinsSent = wave->sent;
    }
    Destroy(gameObject());
}
