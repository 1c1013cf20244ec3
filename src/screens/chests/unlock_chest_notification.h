#pragma once
// The found-chests prompt: after a run, the chests found in it are offered for a rewarded advert (a press on the card,
// its watch button) or for the ad-removal purchase (its remove-ads button, shown only while the store is up).

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "screens/cards/notification.h"

class UnlockChestNotification : public Notification {
public:
    static void Describe(Type<UnlockChestNotification>& type);

    Ref<GameObject> removeAdsButton;
    Event<> onRemoveAdsClick;

    void RemoveAdsClick() { onRemoveAdsClick.Raise(); }
    void OnShown() override;
};
