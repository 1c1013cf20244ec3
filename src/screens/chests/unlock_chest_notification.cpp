/*
 * Binds the found-chests prompt to its content and decides, at every showing, whether the
 * ad-removal button is visible.
 */
#include "screens/chests/unlock_chest_notification.h"

#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "services/store/iap_manager.h"

void UnlockChestNotification::Describe(Type<UnlockChestNotification>& type) {
    type.Base<Notification>()
        .Field("removeAdsButton", &UnlockChestNotification::removeAdsButton)
        .Action("RemoveAdsClick", &UnlockChestNotification::RemoveAdsClick);
}

void UnlockChestNotification::OnShown() {
    Notification::OnShown();
    if (GameObject* button = removeAdsButton.get()) {
        IAPManager* store = IAPManager::instance();
        // No store manager counts as an unavailable store, so either case hides the button.
        button->SetActive(store && store->available());
    }
}
