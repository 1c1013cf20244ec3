#include "screens/cards/chest_cards.h"

#include "foundation/core/app.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "progression/save/storage.h"
#include "services/analytics/analytics.h"

void FreeChestNotification::Describe(Type<FreeChestNotification>& type) { type.Base<Notification>(); }

void FreeChestNotification::OnShown() {
    UpdateText();
    Notification::OnShown();
    // Read the chest's state first: the read that finds it newly ready clears the flag.
    Save& save = Storage::instance().save();
    save.freeChestReady();
    save.notifiedOfFreeChest = true;
}

void FreeChestNotification::Click() {
    if (clicked) return;
    Notification::Click();
    if (showShopChestsOnStart) showShopChestsOnStart();
    App::LoadScene(BaseScene::Scene::Shop);
}

void FreeChestNotification::Close() {
    if (closed_) return;
    closed_ = true;
    Notification::Close();
    Analytics::LogNotification("free_shop_chest", clicked ? "clicked" : "closed");
}

void FreeChestNotification::Frame() {
    // The chest was taken while the card waited or showed: there is nothing left to lead to.
    if (!clicked && !Storage::instance().save().freeChestReady()) Close();
}

void UnlockChestNotification::Describe(Type<UnlockChestNotification>& type) {
    type.Base<Notification>()
        .Field("removeAdsButton", &UnlockChestNotification::removeAdsButton)
        .Action("OnRemoveAdsClick", &UnlockChestNotification::OnRemoveAdsClick);
}

void UnlockChestNotification::OnShown() {
    UpdateText();
    Notification::OnShown();
}

void UnlockChestNotification::Frame() {
    if (GameObject* button = removeAdsButton.get()) button->SetActive(storeAvailable && storeAvailable());
}
