/*
 * Checks every frame whether the grave may open, and ends by destroying the trap whichever amulet
 * level applies. Control runs from Frame through TrySpawn, which decides when, to Spawn, which
 * decides what. TrySpawn is also exposed as an action, so it can be reached without Frame's check
 * of the gravestone.
 */
#include "run/chaser/chaser_trap.h"

#include "board/game_board.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/rule_buffs.h"
#include "run/chaser/chaser.h"
#include "run/health/killable.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"

void ChaserTrap::Describe(Type<ChaserTrap>& type) {
    type.Base<Piece>()
        .Field("ghostPrefab", &ChaserTrap::ghostPrefab)
        .Field("friendlyGhostPrefab", &ChaserTrap::friendlyGhostPrefab)
        .Field("gravestone", &ChaserTrap::gravestone)
        .Property("didSpawn", [](const ChaserTrap& trap) { return trap.didSpawn; })
        .Action("TrySpawn", &ChaserTrap::TrySpawn);
}

int GhostAmuletLevel(const Player& player) {
    const GhostAmulet* amulet = player.HasBuff<GhostAmulet>();
    if (!amulet) return 0;
    return amulet->isLvl2() ? 2 : 1;
}

void ChaserTrap::Frame() {
    if (gravestone) return;
    TrySpawn();
}

void ChaserTrap::TrySpawn() {
    const auto* hero = dynamic_cast<Player*>(Piece::player());
    if (!hero) return;
    const int amulet = GhostAmuletLevel(*hero);
    // Level 2 skips the cell test below, so the friendly ghost does not wait for the hero to step
    // away.
    if (amulet == 2) {
        Spawn(amulet);
        return;
    }
    GameBoard* grid = Piece::board();
    if (!grid) return;
    // Levels 0 and 1 wait until the hero's actual position, not its stored index, falls in another
    // cell.
    if (grid->GetPositionCell(hero->transform().position(), false) != index) Spawn(amulet);
}

void ChaserTrap::Spawn(int amuletLevel) {
    // Set before anything is instantiated, so a repeated call cannot raise a second ghost.
    if (didSpawn) return;
    didSpawn = true;
    auto* hero = dynamic_cast<Player*>(Piece::player());
    const Vec3 at = transform().position();
    // Level 1 matches neither branch: nothing rises and the trap is simply removed.
    if (amuletLevel == 0) {
        if (const Chaser* original = ghostPrefab.get()) {
            GameObject& ghost = Content::Instantiate(original->gameObject(), at, Quat(1, 0, 0, 0));
            Chaser* chaser = ghost.GetComponent<Chaser>();
            if (hero) {
                const Vec3 toHero = hero->transform().position() - at;
                // The squared length is tested because a ghost standing exactly on the hero has no
                // direction to look in; it then keeps the identity rotation.
                if (glm::dot(toHero, toHero) > 1e-12f) ghost.transform().SetRotation(Math::LookRotation(toHero));
                if (chaser) chaser->SetTarget(&hero->gameObject());
            }
        }
    } else if (amuletLevel == 2) {
        if (const Projectile* original = friendlyGhostPrefab.get()) {
            GameObject& ghost = Content::Instantiate(original->gameObject(), at, Quat(1, 0, 0, 0));
            if (Projectile* flying = ghost.GetComponent<Projectile>()) flying->Fire(&gameObject(), Piece::board());
        }
    }
    ::Destroy(*this);
}
