/*
 * A tick launches a missile from above the player and seeks a target for it, unless the cap is
 * reached. OnComplete merely ends the launching, after which Frame looks after the missiles still
 * alive. usedTargets gathers the cells already aimed at, while missiles is thinned by the
 * onDestroy handler and by sweeps for dead references. The item truly completes through CleanUp,
 * which Frame calls when the player is gone or no missile is left.
 */
#include "run/items/homing_missiles_item.h"

#include <algorithm>
#include <array>
#include <glm/geometric.hpp>

#include "board/game_board.h"
#include "effects/shaker.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "run/player/player.h"
#include "run/projectiles/homing_projectile.h"

void HomingMissilesItem::Describe(::Type<HomingMissilesItem>& type) {
    type.Base<TickDownItem>()
        .Field("prefab", &HomingMissilesItem::prefab)
        .Field("cellTypes", &HomingMissilesItem::cellTypes)
        .Field("idleFollowSpeed", &HomingMissilesItem::idleFollowSpeed)
        .Field("missileCap", &HomingMissilesItem::missileCap)
        .Property("doneFiring", [](const HomingMissilesItem& item) { return item.doneFiring; });
}

void HomingMissilesItem::Use(Player* player) {
    usedTargets.clear();
    missiles.clear();
    TickDownItem::Use(player);
}

void HomingMissilesItem::Reset() {
    // Puts Frame back on its ticking branch. The missiles in flight stay listed and still count
    // towards the cap.
    doneFiring = false;
    TickDownItem::Reset();
}

void HomingMissilesItem::OnTick() {
    // Dead references go first so that they take no place under the cap: with a cap of 6 and six
    // entries, one of them dead, five remain and this tick may launch.
    std::erase_if(missiles, [](const Ref<HomingProjectile>& m) { return !m; });
    if (static_cast<int>(missiles.size()) >= missileCap) return;
    const HomingProjectile* original = prefab.get();
    Player* user = player();
    if (!original || !user) return;
    HomingProjectile& missile = Content::Instantiate(*original);
    // The fixed y of 1 keeps the vector from being zero, which normalize could not handle, and
    // makes every launch lean upwards. At x = 2 the result is about (0.89, 0.45, 0), some 63
    // degrees off vertical.
    const Vec3 facing = glm::normalize(Vec3(Random::Range(-2.0f, 2.0f), 1, 0));
    missile.transform().SetPositionAndRotation(user->transform().position() + Vec3(0, 1, 0),
                                               Math::LookRotation(facing));
    missiles.emplace_back(&missile);
    missile.onDestroy.Add(this, &HomingMissilesItem::OnMissileDestroyed);
    AssignTarget(missile);
}

void HomingMissilesItem::OnMissileDestroyed(HomingProjectile* missile) {
    std::erase_if(missiles, [missile](const Ref<HomingProjectile>& m) { return !m || m.get() == missile; });
}

void HomingMissilesItem::AssignTarget(HomingProjectile& missile) {
    GameBoard* grid = board();
    Player* user = player();
    if (grid && user) {
        const Index2 cell =
            grid->FindNextCellType(cellTypes, user->index.y - 1, &usedTargets, false, GameBoard::MAX_FIND_ROWS);
        std::array<Collider*, 8> found{};
        // A cell counts as a target only if a collider lies within 0.5 of its position. Otherwise
        // it is not entered in usedTargets, and the missile falls through to hovering.
        if (Physics::OverlapSphere(grid->GetCellPosition(cell, true), 0.5f, Layers::AllMask, found) > 0) {
            usedTargets.insert(cell);
            missile.target = &found[0]->gameObject();
            missile.SetEnabled(true);
            return;
        }
    }
    if (!user) return;
    // No target yet: hover over the player's head, still.
    const Vec3 rest = user->transform().position() + Vec3(0, 1.75f, 0);
    // The share of the remaining way covered in this call: 0.02 s at speed 1 gives 2 percent. The
    // upper bound of 1 keeps a long frame from carrying the missile past its resting place.
    const float follow = std::clamp(Time::deltaTime() * idleFollowSpeed, 0.0f, 1.0f);
    const Vec3 at = missile.transform().position();
    missile.transform().SetPositionAndRotation(at + (rest - at) * follow, Quat(1, 0, 0, 0));
    if (Shaker* jiggle = missile.shaker.get()) jiggle->randomMotion = missile.startShakeRandomness();
    missile.SetEnabled(false);
}

// The base version is left out on purpose: completed() must stay false, or CleanUp would return at
// once.
void HomingMissilesItem::OnComplete() { doneFiring = true; }

void HomingMissilesItem::Frame() {
    if (!player()) {
        CleanUp();
        return;
    }
    if (!doneFiring) {
        TickDownItem::Frame();
        return;
    }
    std::erase_if(missiles, [](const Ref<HomingProjectile>& m) { return !m; });
    if (missiles.empty()) {
        CleanUp();
        return;
    }
    // Works on a copy, because a missile destroyed during the loop would make OnMissileDestroyed
    // erase from the list being walked.
    const std::vector<Ref<HomingProjectile>> live = missiles;
    for (const Ref<HomingProjectile>& ref : live)
        if (HomingProjectile* missile = ref.get(); missile && !missile->target) AssignTarget(*missile);
}

void HomingMissilesItem::CleanUp() {
    if (completed()) return;
    const std::vector<Ref<HomingProjectile>> live = missiles;
    for (const Ref<HomingProjectile>& ref : live)
        if (HomingProjectile* missile = ref.get(); missile && !missile->complete) {
            missile->complete = true;
            missile->ReleaseAndDestroy();
        }
    // Names the base version, since a plain OnComplete() would reach the override here and just
    // set doneFiring again.
    RetainedItem::OnComplete();
}
