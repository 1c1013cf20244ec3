#pragma once
// A relay on the object of the shop's interface animation: the clips call its three operations at points in time
// set in the clips, and it passes each on as an event to the shop room.

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

class ShopAnimationEvents : public Component {
public:
    static void Describe(Type<ShopAnimationEvents>& type);

    Event<> onShowShop, onShowWorld, onShutDoor;

    void ShowShop() { onShowShop.Raise(); }
    void ShowWorld() { onShowWorld.Raise(); }
    void ShutDoor() { onShutDoor.Raise(); }
};
