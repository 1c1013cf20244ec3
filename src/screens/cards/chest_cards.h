#pragma once
// The cards that lead to chests outside the chest chain: the free-chest card of the end-of-run results, which opens
// the shop on its chests, and the unlock card of the chest chain's prompt, whose remove-ads button shows only while
// the store is there.
//
// A card that leads to a chest holds no chest of its own: it reads the save when it acts. So a card that waited in
// the queue while its chest was taken elsewhere (the free chest opened in the shop) closes itself instead of leading
// to a second one.

#include <functional>

#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "screens/cards/notification.h"

class GameObject;

class FreeChestNotification : public Notification {
public:
    static void Describe(Type<FreeChestNotification>& type);

    /// Asks the shop to open on its chests at its next start; installed by the shop.
    static inline std::function<void()> showShopChestsOnStart;

    void OnShown() override;
    void Click() override;
    void Close() override;
    void Frame() override;

private:
    bool closed_ = false;
};

class UnlockChestNotification : public Notification {
public:
    static void Describe(Type<UnlockChestNotification>& type);

    /// Whether the store can sell now; installed by the purchase manager. None counts as not available.
    static inline std::function<bool()> storeAvailable;

    Ref<GameObject> removeAdsButton;
    Event<> onRemoveAdsClick;

    void OnRemoveAdsClick() { onRemoveAdsClick.Raise(); }
    /// Shows the template's texts.
    void OnShown() override;
    void Frame() override;
};
