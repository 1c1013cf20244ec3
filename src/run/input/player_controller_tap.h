#pragma once
// Hops and item uses from taps: a pointer-down on the left or right screen area hops forward-left or forward-right,
// one on the weapon or special button uses that slot. A pointer-down alone counts; release, duration and distance
// are not looked at. The player's death takes the areas' entries away, so later taps do nothing.

#include "platform/core/ref.h"
#include "run/input/player_controller.h"

class EventTrigger;
class HasHealth;
class HealthEffector;
struct PointerEventData;

class PlayerControllerTap : public PlayerController {
public:
    static void Describe(Type<PlayerControllerTap>& type);

    Ref<EventTrigger> leftScreenTrigger;
    Ref<EventTrigger> rightScreenTrigger;
    Ref<EventTrigger> weaponTrigger;
    Ref<EventTrigger> specialTrigger;

    /// Binds the player and adds a pointer-down entry to each of the four areas (left, right, weapon, special). A
    /// second call replaces the entries of the first rather than doubling them.
    void SetPlayer(Player* player, Controllable* controllable) override;

    void OnLeftScreenDown();
    void OnRightScreenDown();
    void OnWeaponTriggerDown();
    void OnSpecialTriggerDown();
    void OnPlayerKilled(HealthEffector* killer);

    void Destroyed() override;

private:
    using Handler = void (PlayerControllerTap::*)();
    void AddPointerDownTrigger(EventTrigger* trigger, Handler call);
    void ClearTriggers();

    Ref<HasHealth> watchedHealth_;
};
