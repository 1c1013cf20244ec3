/*
 * Turns pointer-down events on four screen areas into hops and item uses. SetPlayer does the
 * wiring: it binds the base, moves the death subscription to the new player's health and rebuilds
 * the area entries. The player's death or the component's destruction takes the entries away
 * again.
 */
#include "run/input/player_controller_tap.h"

#include "platform/scene/type.h"
#include "platform/ui/event_trigger.h"
#include "run/health/has_health.h"
#include "run/player/player.h"

void PlayerControllerTap::Describe(Type<PlayerControllerTap>& type) {
    type.Base<PlayerController>()
        .Field("leftScreenTrigger", &PlayerControllerTap::leftScreenTrigger)
        .Field("rightScreenTrigger", &PlayerControllerTap::rightScreenTrigger)
        .Field("weaponTrigger", &PlayerControllerTap::weaponTrigger)
        .Field("specialTrigger", &PlayerControllerTap::specialTrigger)
        .Action("OnLeftScreenDown", &PlayerControllerTap::OnLeftScreenDown)
        .Action("OnRightScreenDown", &PlayerControllerTap::OnRightScreenDown)
        .Action("OnWeaponTriggerDown", &PlayerControllerTap::OnWeaponTriggerDown)
        .Action("OnSpecialTriggerDown", &PlayerControllerTap::OnSpecialTriggerDown);
}

void PlayerControllerTap::SetPlayer(Player* player, Controllable* controllable) {
    PlayerController::SetPlayer(player, controllable);
    // The old health is let go before the new one is taken, so binding the same player again still
    // leaves one subscription. A null player only ends the old one.
    if (HasHealth* old = watchedHealth_.get()) old->onKilled.Remove(this, &PlayerControllerTap::OnPlayerKilled);
    watchedHealth_ = nullptr;
    if (HasHealth* health = player ? player->hasHealth() : nullptr) {
        health->onKilled.Add(this, &PlayerControllerTap::OnPlayerKilled);
        watchedHealth_ = health;
    }
    // The tutorial binds its controllers when it starts and again in Complete; without this
    // clearing, one tap would then run its handler twice.
    ClearTriggers();
    AddPointerDownTrigger(leftScreenTrigger.get(), &PlayerControllerTap::OnLeftScreenDown);
    AddPointerDownTrigger(rightScreenTrigger.get(), &PlayerControllerTap::OnRightScreenDown);
    AddPointerDownTrigger(weaponTrigger.get(), &PlayerControllerTap::OnWeaponTriggerDown);
    AddPointerDownTrigger(specialTrigger.get(), &PlayerControllerTap::OnSpecialTriggerDown);
}

void PlayerControllerTap::AddPointerDownTrigger(EventTrigger* trigger, Handler call) {
    if (!trigger) return;
    // The entry is a lambda, so it can't be removed by method pointer as the health handler is;
    // `this` is passed along so that ClearTriggers can find it.
    trigger->triggered.Add(this, [this, call](EventTrigger::Kind kind, const PointerEventData&) {
        if (kind == EventTrigger::Kind::Down) (this->*call)();
    });
}

void PlayerControllerTap::ClearTriggers() {
    // Works on the areas the fields name now, so they should keep naming the same ones while
    // entries are in place.
    for (EventTrigger* trigger :
         {leftScreenTrigger.get(), rightScreenTrigger.get(), weaponTrigger.get(), specialTrigger.get()})
        if (trigger) trigger->triggered.RemoveAll(this);
}

void PlayerControllerTap::OnLeftScreenDown() { Move(LEFT_HOP); }

void PlayerControllerTap::OnRightScreenDown() { Move(RIGHT_HOP); }

void PlayerControllerTap::OnWeaponTriggerDown() { UseWeapon(); }

void PlayerControllerTap::OnSpecialTriggerDown() { UseSpecial(); }

// The health subscription stays, and a later SetPlayer can bring the entries back.
void PlayerControllerTap::OnPlayerKilled(HealthEffector*) { ClearTriggers(); }

void PlayerControllerTap::Destroyed() {
    if (HasHealth* health = watchedHealth_.get()) health->onKilled.Remove(this, &PlayerControllerTap::OnPlayerKilled);
    ClearTriggers();
}
