#include "run/chaser/chaser_trap.h"

#include <string_view>

#include "board/game_board.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/type.h"
#include "run/buffs/buff.h"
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
    // The amulet is one of the buff kinds; it is recognised by its described name and read through its described
    // "isLvl2" (or its field "lvl2"), so that the trap needs nothing of that kind but its content.
    for (const Ref<Buff>& held : player.buffs) {
        Buff* buff = held.get();
        if (!buff) continue;
        const TypeInfo* type = TypeInfo::Find(detail::TypeNameOf(typeid(*buff)));
        if (!type) continue;
        std::string_view name = type->name();
        if (const size_t scope = name.rfind("::"); scope != std::string_view::npos) name.remove_prefix(scope + 2);
        if (name != "GhostAmulet") continue;
        const void* self = type->FromComponent(buff);
        double second = 0;
        for (std::string_view member : {"isLvl2", "lvl2"})
            if (const MemberInfo* info = type->FindMember(member); info && info->getNumber)
                if (info->getNumber(self, "", second)) break;
        return second != 0 ? 2 : 1;
    }
    return 0;
}

void ChaserTrap::Frame() {
    if (gravestone) return;
    TrySpawn();
}

void ChaserTrap::TrySpawn() {
    const auto* hero = dynamic_cast<Player*>(Piece::player());
    if (!hero) return;
    const int amulet = GhostAmuletLevel(*hero);
    if (amulet == 2) {
        Spawn(amulet);
        return;
    }
    GameBoard* grid = Piece::board();
    if (!grid) return;
    if (grid->GetPositionCell(hero->transform().position(), false) != index) Spawn(amulet);
}

void ChaserTrap::Spawn(int amuletLevel) {
    if (didSpawn) return;
    didSpawn = true;
    auto* hero = dynamic_cast<Player*>(Piece::player());
    const Vec3 at = transform().position();
    if (amuletLevel == 0) {
        if (const Chaser* original = ghostPrefab.get()) {
            GameObject& ghost = Content::Instantiate(original->gameObject(), at, Quat(1, 0, 0, 0));
            Chaser* chaser = ghost.GetComponent<Chaser>();
            if (hero) {
                const Vec3 toHero = hero->transform().position() - at;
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
