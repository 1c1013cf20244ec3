/*
 * Fires the bag as a projectile and, when the flight ends, replaces it with gremlins. Spawn can be
 * reached from the flight's callback and from Destroyed, and the spawned flag lets only the first
 * call act.
 */
#include "run/summons/gremlin_throw_item.h"

#include "board/game_board.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"
#include "run/summons/gremlin.h"

void GremlinThrowItem::Describe(::Type<GremlinThrowItem>& type) {
    type.Base<ThrowItem>()
        .Field("gremlinDistances", &GremlinThrowItem::gremlinDistances)
        .Field("gremlinFlipDuration", &GremlinThrowItem::gremlinFlipDuration)
        .Field("gremlinPrefab", &GremlinThrowItem::gremlinPrefab)
        .Field("spawned", &GremlinThrowItem::spawned);
}

void GremlinThrowItem::Use(Player* player) {
    ThrowItem::Use(player);
    if (!player) return;
    gameObject().SetActive(true);
    transform().SetPosition(player->transform().position() + throwStart);
    Ref<GremlinThrowItem> self(this);
    if (Projectile* flight = projectile())
        flight->Fire(&player->gameObject(), board(), [self] {
            if (GremlinThrowItem* bag = self.get()) bag->Spawn();
        });
}

void GremlinThrowItem::Spawn() {
    if (spawned) return;
    // Set before the bag is destroyed, because Destroyed would otherwise call Spawn again.
    spawned = true;
    GameBoard* grid = board();
    const Gremlin* prefab = gremlinPrefab.get();
    if (grid && prefab) {
        // The landing point is turned into a cell and back into a position, so the gremlins start
        // from the cell's place and not from wherever the bag came down.
        const Vec3 at = grid->GetCellPosition(grid->GetPositionCell(transform().position(), true), true);
        for (const Vec3& run : gremlinDistances) {
            Gremlin* gremlin = Content::Instantiate(prefab->gameObject(), at, Quat(1, 0, 0, 0)).GetComponent<Gremlin>();
            gremlin->flipDuration = gremlinFlipDuration;
            gremlin->distance = run;
        }
    }
    // The bag goes even when a missing board or prefab meant that no gremlin was made.
    Destroy(gameObject());
}

// A bag destroyed before it was fired lets nothing out.
void GremlinThrowItem::Destroyed() {
    // A bag stopped in flight still lets its gremlins out where it was.
    if (!spawned && projectile() && projectile()->fired()) Spawn();
}
