#pragma once
// The shop's panel for getting chests: the free brown chest (for an advert, or straight away once adverts are
// removed), the advert removal and three packs of Vorn chests. Every frame it brings the rows up to date from the
// save, the advert's readiness and the purchase manager; the rows' buttons go to the purchase manager.

#include <string>

#include "platform/core/ref.h"
#include "platform/scene/game_object.h"

class Animator;
class Text;
class TextLocalizer;
class UiImage;
class ShopScene;
struct Product;
struct ProductMetadata;

/// One row: an amount, a price, and a cover that hides the row while it is disabled.
class GetGoldListItem : public Component {
public:
    static void Describe(Type<GetGoldListItem>& type);

    Ref<Text> goldAmountText, priceText;
    Ref<UiImage> cover;

    void SetText(const std::string& text, const ProductMetadata* metadata);
    void SetRowEnabled(bool enabled);
    bool rowEnabled() const { return enabled_; }

    void Created() override;

private:
    bool enabled_ = true;
};

class GetGoldPopup : public Component {
public:
    static void Describe(Type<GetGoldPopup>& type);

    Ref<GetGoldListItem> advertItem, removeAdsItem, tier1Item, tier2Item, tier3Item;
    Ref<GameObject> watchAdButton, freeChestButton, restorePurchasesButton;
    Ref<ShopScene> shopScene;
    Ref<Animator> iapProgressAnimator;
    Ref<TextLocalizer> chestCountdown;
    Ref<GameObject> advertUnavailable;

    void PurchaseRemoveAds();
    void PurchaseTier1();
    void PurchaseTier2();
    void PurchaseTier3();
    void RestorePurchases();

    void Created() override;
    void Frame() override;
    void Destroyed() override;

private:
    void OnPurchaseComplete(const Product& product);
    void Click();
};
