/*
 * Runs a chain of jumps driven by the ticks of its base class. OnTick picks the next cell and
 * starts a move tween, whose end calls OnArrive; an arrival with no ticks left goes on to
 * FinishChain. That throws the stars, raises the contact damage and starts a delay that restores
 * the damage and completes the item. The raised contact and the kill handler are changes made
 * outside the item, so Complete, OnPlayerKilled and Destroyed each undo both.
 */
#include "run/specials/teleport_attack_item.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "board/game_board.h"
#include "foundation/clock/stepper.h"
#include "foundation/tween/x_game_object_tween.h"
#include "platform/core/random.h"
#include "platform/particles/particle_system.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "run/buffs/kinds/guard_buffs.h"
#include "run/health/has_health.h"
#include "run/health/health_effector.h"
#include "run/hud/charge_bar.h"
#include "run/items/throw_item.h"
#include "run/player/player.h"
#include "run/projectiles/projectile.h"
#include "run/specials/special_support.h"
#include "run/view/player_view.h"

void TeleportAttackItem::Describe(::Type<TeleportAttackItem>& type) {
    type.Base<TickDownItem>()
        .Field("cellTypes", &TeleportAttackItem::cellTypes)
        .Field("cancelTypes", &TeleportAttackItem::cancelTypes)
        .Field("particles", &TeleportAttackItem::particles)
        .Field("throwShurikensOnComplete", &TeleportAttackItem::throwShurikensOnComplete)
        .Field("shurikenPrefab", &TeleportAttackItem::shurikenPrefab)
        .Field("shurikenTargetTypes", &TeleportAttackItem::shurikenTargetTypes)
        .Property("contactRaised", &TeleportAttackItem::contactRaised);
}

void TeleportAttackItem::AddTarget(Cell::Type type) {
    // Keeps targets_ free of duplicates. OnTick adds the same type again on each tick of an immune
    // player, which would otherwise lengthen the list every time.
    if (std::find(targets_.begin(), targets_.end(), type) == targets_.end()) targets_.push_back(type);
}

void TeleportAttackItem::Created() {
    TickDownItem::Created();
    shurikenTargettedCells.clear();
    targets_.clear();
    for (Cell::Type type : cellTypes) AddTarget(type);
    for (Cell::Type type : cancelTypes) AddTarget(type);
}

void TeleportAttackItem::Use(Player* player) {
    // With subscribed_ set, a second use adds no second kill handler. It is set only once a
    // HasHealth was found, so it also tells Unsubscribe whether there is something to remove.
    if (player && !subscribed_)
        if (HasHealth* health = player->gameObject().GetComponent<HasHealth>()) {
            health->onKilled.Add(this, &TeleportAttackItem::OnPlayerKilled);
            subscribed_ = player;
        }
    // The tick-down's use runs Reset, which makes the first jump at once.
    TickDownItem::Use(player);
    Specials::FreePlayer(player);
}

void TeleportAttackItem::Reset() {
    // A jump still under way is finished before the delay is stopped and the contact restored. If
    // that arrival has no ticks left it runs FinishChain, which starts a new delay and raises the
    // contact, and the next two steps must catch both.
    if (move && !move->complete) {
        // The local copy holds on to the tween while Finish runs, even if move is given another
        // one meanwhile.
        LumoTween::TweenPtr running = move;
        running->Finish();
    }
    if (finalDelay) finalDelay->Stop(false);
    // A chain used again during its last hop drops that hop's harder contact.
    RestoreContact();
    TickDownItem::Reset();
}

void TeleportAttackItem::OnTick() {
    Player* user = player();
    GameBoard* grid = board();
    if (!grid || !Specials::IsAlive(user)) {
        Complete();
        return;
    }
    // A hero immune to poison may land on the enemies that poison.
    if (user->HasBuff<PoisonImmunity>()) AddTarget(Cell::Type::DebuffEnemy);
    const Index2 target = grid->FindNextCellType(targets_, user->index.y, nullptr, false, GameBoard::MAX_FIND_ROWS);
    // Index2::ZERO stands for no target found. The chain then ends early through Complete, without
    // the stars and the raised contact that FinishChain would bring.
    if (target == Index2::ZERO) {
        Complete();
        return;
    }
    Specials::PlaySound("whip", user->transform().position());
    user->SetMapState(false, true);
    if (!playerView) playerView = Item::playerView(user);
    if (PlayerView* look = playerView.get()) look->SetVisible(false);

    user->transform().SetLocalEulerAngles({0, Random::Range(0.0f, 359.0f), 0});
    Stepper* clock = Stepper::defaultStepper();
    // A jump takes 15 percent of the tick cooldown, so it is over well before the next tick is
    // due: a cooldown of 0.4 gives 0.06. The value is converted to the stepper's time when there
    // is a default stepper.
    const float seconds = autoTickCooldown * 0.15f;
    const float jump = clock ? clock->SecondsToStepperTime(seconds) : seconds;
    // The tween can outlast the item, so its callback goes through a Ref and checks it instead of
    // using this.
    Ref<TeleportAttackItem> self(this);
    move = LumoTween::XGameObjectTween::moveTo(user->gameObject(), grid->GetCellPosition(target, true), jump, nullptr,
                                               [self] {
                                                   if (TeleportAttackItem* item = self.get()) item->OnArrive();
                                               });
}

void TeleportAttackItem::OnArrive() {
    Player* user = player();
    // The player may have died or the item completed during the jump; the arrival then changes
    // nothing.
    if (!Specials::IsAlive(user) || completed()) return;
    user->SetMapState(true, true);
    if (!playerView) playerView = Item::playerView(user);
    PlayerView* look = playerView.get();
    if (look) look->SetVisible(true);
    user->OccupySpace();
    user->FireMoveEnd();
    if (ParticleSystem* burst = particles.get()) {
        burst->transform().SetPosition(user->transform().position());
        burst->Play();
    }
    // With ticks left, the player only strikes the attacking pose and waits for the next OnTick.
    // The last arrival falls through to FinishChain.
    if (ticksRemaining > 0) {
        if (look) look->SetState(PlayerView::State::Attacking, false, 0);
        return;
    }
    FinishChain();
}

void TeleportAttackItem::FinishChain() {
    Player* user = player();
    // A delay left from an earlier finish would restore the contact and complete the item too soon
    // for this one.
    if (finalDelay) finalDelay->Stop(false);
    user->SetMapState(true, true);
    if (PlayerView* look = playerView.get()) {
        look->SetVisible(true);
        look->SetState(PlayerView::State::Standing, true, -1);
        look->MarkForAttack();
        look->Flip(Index2::ZERO);
    }
    ThrowStars();
    Specials::Release(particles.get());
    RaiseContact();
    Ref<TeleportAttackItem> self(this);
    // The raised contact lasts for the player's own duration. Restoring comes first in the
    // callback, though Complete would do it as well; the second call finds nothing to restore.
    finalDelay = LumoTween::Delay::Make(user->duration, [self] {
        if (TeleportAttackItem* item = self.get()) {
            item->RestoreContact();
            item->Complete();
        }
    });
}

void TeleportAttackItem::ThrowStars() {
    Player* user = player();
    GameBoard* grid = board();
    // The player's own cell is excluded from the search, so no star is aimed at the place it is
    // thrown from.
    shurikenTargettedCells.insert(user->index);
    const ThrowItem* prefab = shurikenPrefab.get();
    if (throwShurikensOnComplete <= 0 || !prefab || !grid) return;
    for (int i = 0; i < throwShurikensOnComplete; ++i) {
        // The search begins one row below the player: from row 8 it starts at row 7. Cells already
        // chosen are passed in as excluded, so the stars spread over different targets.
        const Index2 target = grid->FindNextCellType(shurikenTargetTypes, user->index.y - 1, &shurikenTargettedCells,
                                                     false, GameBoard::MAX_FIND_ROWS);
        shurikenTargettedCells.insert(target);
        ThrowItem& star = Content::Instantiate(*prefab);
        star.transform().SetPositionAndRotation(user->transform().position(), Quat(1, 0, 0, 0));
        star.moveAmount = Index2::ZERO;
        if (Projectile* flight = star.projectile()) {
            flight->collideInTransit = false;
            star.SetTarget(target);
            // Flight time grows with the square root of the distance: 4 units take 1, 16 units
            // take 2, so far stars fly faster than near ones.
            flight->SetDurationByDistance([](float d) { return std::sqrt(d * 0.25f); });
        }
        user->UseItem(&star, true);
    }
}

void TeleportAttackItem::RaiseContact() {
    Player* user = player();
    // Raising twice would save the already changed value as the former one, and RestoreContact
    // could then no longer bring back the original.
    if (!user || raisedEffector_) return;
    HealthEffector* contact = user->gameObject().GetComponent<HealthEffector>();
    if (!contact) return;
    formerHealthEffect_ = contact->healthEffect;
    // Harm is a negative health effect, so subtracting makes it stronger: -1 becomes -2.
    contact->healthEffect -= 1;
    raisedEffector_ = contact;
}

void TeleportAttackItem::RestoreContact() {
    if (HealthEffector* contact = raisedEffector_.get()) contact->healthEffect = formerHealthEffect_;
    // Clearing the reference makes a repeated call do nothing, which the several paths that end
    // here rely on. It also lets RaiseContact work again.
    raisedEffector_ = nullptr;
}

void TeleportAttackItem::Complete() {
    if (completed()) return;
    RestoreContact();
    Unsubscribe();
    Player* user = player();
    // OnComplete is overridden as empty in this class, so a virtual call to it does not end the
    // item; the retained item's completion has to be named here.
    RetainedItem::OnComplete();
    if (!Specials::IsAlive(user)) return;
    ChargeBar* bar = user->chargeBar();
    if (!bar) return;
    // The bar rests until the next hop; the handler belongs to the bar, since this item is on its way out.
    bar->SetPaused(true);
    // The handler must remove itself, but its serial is known only after Add returns. The shared
    // value is filled in then, and the handler reads it when the hop comes.
    auto serial = std::make_shared<std::uint64_t>(0);
    Ref<ChargeBar> barRef(bar);
    Ref<Player> userRef(user);
    *serial = user->onMoveStart.Add(bar, std::function<void(Index2)>([barRef, userRef, serial](Index2) {
                                        if (ChargeBar* waiting = barRef.get()) waiting->SetPaused(false);
                                        if (Player* hopper = userRef.get()) hopper->onMoveStart.Remove(*serial);
                                    }));
}

void TeleportAttackItem::OnPlayerKilled(HealthEffector*) {
    if (move && !move->complete) move->Stop(false);
    if (finalDelay) finalDelay->Stop(false);
    RestoreContact();
    Unsubscribe();
    // Goes straight to the base completion and past Complete, so the charge bar is not paused for
    // a dead player.
    RetainedItem::OnComplete();
}

// The handler was added with a plain this pointer, so it must be gone before the item is. It is
// taken from the player remembered in subscribed_, whoever player() returns by now.
void TeleportAttackItem::Unsubscribe() {
    if (Player* user = subscribed_.get())
        if (HasHealth* health = user->gameObject().GetComponent<HasHealth>())
            health->onKilled.Remove(this, &TeleportAttackItem::OnPlayerKilled);
    subscribed_ = nullptr;
}

void TeleportAttackItem::Destroyed() {
    if (move && !move->complete) move->Stop(false);
    if (finalDelay) finalDelay->Stop(false);
    RestoreContact();
    Unsubscribe();
}
