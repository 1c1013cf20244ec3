/*
 * Keeps the gold popup in step with the save, the adverts and the store by working everything out
 * again each frame, so no event has to refresh it. Row states come first, then the labels, which
 * need an initialized store. The purchase buttons only start a purchase; its result comes back
 * through the store's completion event, which Created joins and Destroyed leaves.
 */
#include "screens/shop/get_gold_popup.h"

#include "foundation/core/app.h"
#include "foundation/sound/simple_music_stepper.h"
#include "foundation/sound/sound_effects.h"
#include "platform/animation/animation.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_mixer.h"
#include "platform/render/camera.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_image.h"
#include "progression/save/save.h"
#include "progression/save/storage.h"
#include "run/player/player.h"
#include "run/view/player_view.h"
#include "screens/localisation/i18n.h"
#include "screens/localisation/localizers.h"
#include "screens/shop/shop_scene.h"
#include "screens/skill_tree/skill_tree.h"
#include "screens/skill_tree/skill_tree_confirmation.h"
#include "services/store/iap_manager.h"

namespace {

// Frame calls this every time round, so the object is touched only when its state differs. An
// empty reference is skipped.
void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}

void ShowRow(const Ref<GetGoldListItem>& row, bool shown) {
    if (GetGoldListItem* item = row.get(); item && item->gameObject().activeSelf() != shown)
        item->gameObject().SetActive(shown);
}

void EnableRow(const Ref<GetGoldListItem>& row, bool enabled) {
    if (GetGoldListItem* item = row.get()) item->SetRowEnabled(enabled);
}

}  // namespace

void GetGoldListItem::Describe(Type<GetGoldListItem>& type) {
    type.Base<Component>()
        .Field("goldAmountText", &GetGoldListItem::goldAmountText)
        .Field("priceText", &GetGoldListItem::priceText)
        .Field("cover", &GetGoldListItem::cover);
}

void GetGoldListItem::Created() {
    // Uses the remembered state, so a row that was enabled or disabled before its creation still
    // starts with the right cover.
    if (UiImage* c = cover.get()) c->gameObject().SetActive(!enabled_);
}

void GetGoldListItem::SetRowEnabled(bool enabled) {
    enabled_ = enabled;
    // The cover shows on disabled rows, so it is wrong exactly when its active state equals the
    // enabled flag; only then is it switched.
    if (UiImage* c = cover.get(); c && c->gameObject().activeSelf() == enabled) c->gameObject().SetActive(!enabled);
}

void GetGoldListItem::SetText(const std::string& text, const ProductMetadata* metadata) {
    if (Text* amount = goldAmountText.get()) amount->SetText(text);
    // Without metadata the price keeps its previous text, while the amount is still updated.
    if (Text* price = priceText.get(); price && metadata) price->SetText(metadata->localizedPriceString);
}

void GetGoldPopup::Describe(Type<GetGoldPopup>& type) {
    type.Base<Component>()
        .Field("advertItem", &GetGoldPopup::advertItem)
        .Field("watchAdButton", &GetGoldPopup::watchAdButton)
        .Field("freeChestButton", &GetGoldPopup::freeChestButton)
        .Field("removeAdsItem", &GetGoldPopup::removeAdsItem)
        .Field("tier1Item", &GetGoldPopup::tier1Item)
        .Field("tier2Item", &GetGoldPopup::tier2Item)
        .Field("tier3Item", &GetGoldPopup::tier3Item)
        .Field("shopScene", &GetGoldPopup::shopScene)
        .Field("iapProgressAnimator", &GetGoldPopup::iapProgressAnimator)
        .Field("chestCountdown", &GetGoldPopup::chestCountdown)
        .Field("advertUnavailable", &GetGoldPopup::advertUnavailable)
        .Field("restorePurchasesButton", &GetGoldPopup::restorePurchasesButton)
        .Action("PurchaseRemoveAds", &GetGoldPopup::PurchaseRemoveAds)
        .Action("PurchaseTier1", &GetGoldPopup::PurchaseTier1)
        .Action("PurchaseTier2", &GetGoldPopup::PurchaseTier2)
        .Action("PurchaseTier3", &GetGoldPopup::PurchaseTier3)
        .Action("RestorePurchases", &GetGoldPopup::RestorePurchases);
}

void GetGoldPopup::Created() {
    if (IAPManager* store = IAPManager::instance())
        store->onPurchaseComplete.Add(this, &GetGoldPopup::OnPurchaseComplete);
}

void GetGoldPopup::Destroyed() {
    if (IAPManager* store = IAPManager::instance())
        store->onPurchaseComplete.Remove(this, &GetGoldPopup::OnPurchaseComplete);
}

// Reads the save, advert and store states once at the top, so all rows in a frame are judged by
// the same values.
void GetGoldPopup::Frame() {
    Save& save = Storage::instance().save();
    const bool ready = save.freeChestReady();
    const bool removed = save.adsRemoved;
    const bool advert = App::IsAdReady();
    IAPManager* store = IAPManager::instance();
    Show(restorePurchasesButton, IAPManager::restorePurchasesSupported());
    ShowRow(advertItem, true);
    ShowRow(removeAdsItem, !removed);
    // Once adverts are removed, the chest button takes the place of the advert button on the same
    // row.
    Show(watchAdButton, !removed);
    Show(freeChestButton, removed);
    // The chest must be ready in either case; an advert matters only to players who still see
    // them. With adverts removed, a ready chest enables the row even when no advert is loaded.
    EnableRow(advertItem, ready && (advert || removed));
    if (TextLocalizer* countdown = chestCountdown.get()) {
        // The countdown is visible just while the chest is not ready, so equal flags mean it has
        // to be switched.
        if (countdown->gameObject().activeSelf() == ready) countdown->gameObject().SetActive(!ready);
        if (!ready) {
            TimeSpan left = save.freeChestCountdown();
            countdown->SetParameters({static_cast<int>(left.Minutes()), static_cast<int>(left.Seconds())});
        }
    }
    // Explains a locked row only when the missing advert is the cause; while the chest is still
    // counting down, the countdown does that.
    Show(advertUnavailable, ready && !advert && !removed);
    const bool loading = store && store->loading();
    const bool available = store && store->available();
    if (Animator* progress = iapProgressAnimator.get()) {
        progress->SetBool("loading", loading);
        progress->SetBool("available", available);
    }
    // Buying is locked while the store is loading, which keeps a second purchase from being
    // started from these rows meanwhile.
    for (const Ref<GetGoldListItem>* row : {&removeAdsItem, &tier1Item, &tier2Item, &tier3Item})
        EnableRow(*row, !loading && available);
    // Prices come from the store's metadata, so the labels keep their present text until it is
    // initialized.
    if (!store || !store->initialized()) return;
    if (GetGoldListItem* row = removeAdsItem.get())
        row->SetText(i18n::GetString("shop_remove_ads_label"), store->GetProductMetadata(IAPManager::REMOVE_ADS));
    // Pairs each row with its pack, so the label's amount and the price come from the same entry
    // and cannot drift apart.
    const std::pair<const Ref<GetGoldListItem>*, const IAPManager::ShopIAP*> packs[] = {
        {&tier1Item, &IAPManager::CHEST_TIER_1},
        {&tier2Item, &IAPManager::CHEST_TIER_2},
        {&tier3Item, &IAPManager::CHEST_TIER_3}};
    for (auto [row, pack] : packs)
        if (GetGoldListItem* item = row->get())
            item->SetText(i18n::GetString("shop_iap_vorn_chests", {pack->amount}), store->GetProductMetadata(*pack));
}

void GetGoldPopup::Click() {
    // Played at the main camera's position, or at the popup's own when there is no camera.
    if (SoundEffects* sounds = SoundEffects::instance())
        sounds->PlaySound("click", Camera::main() ? Camera::main()->transform().position() : transform().position());
}

void GetGoldPopup::PurchaseRemoveAds() {
    // The click sounds before the store is checked, so the button answers even when no purchase
    // can start. The two tier methods that follow the first keep the same order.
    Click();
    if (IAPManager* store = IAPManager::instance(); store && store->initialized())
        store->PurchaseIAP(IAPManager::REMOVE_ADS);
}
void GetGoldPopup::PurchaseTier1() {
    Click();
    if (IAPManager* store = IAPManager::instance(); store && store->initialized())
        store->PurchaseIAP(IAPManager::CHEST_TIER_1);
}
void GetGoldPopup::PurchaseTier2() {
    Click();
    if (IAPManager* store = IAPManager::instance(); store && store->initialized())
        store->PurchaseIAP(IAPManager::CHEST_TIER_2);
}
void GetGoldPopup::PurchaseTier3() {
    Click();
    if (IAPManager* store = IAPManager::instance(); store && store->initialized())
        store->PurchaseIAP(IAPManager::CHEST_TIER_3);
}
void GetGoldPopup::RestorePurchases() {
    Click();
    if (IAPManager* store = IAPManager::instance()) store->RestoreTransactions();
}

void GetGoldPopup::OnPurchaseComplete(const Product& product) {
    // Both the normal and the sale product remove adverts. The popup stays open with just a sound;
    // Frame hides the row once the save says adverts are removed.
    if (product.id == IAPManager::REMOVE_ADS.id || product.id == IAPManager::REMOVE_ADS_SALE.id) {
        if (SoundEffects* sounds = SoundEffects::instance()) sounds->PlaySound("key", transform().position());
        return;
    }
    // Any other product leads to the skill tree, through the shop scene if that is still there.
    if (ShopScene* scene = shopScene.get()) scene->ShowSkillTree();
}
