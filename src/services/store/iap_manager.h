#pragma once
// The purchase manager: declares the shop's products to the purchasing service (the sandbox store), starts it when
// the manager starts, starts purchases on request, grants completed purchases into the save and writes it at once,
// and reports failures as error cards and to the analytics. Three packs of Vorn chests are consumable and open the
// chest chain at once; the two ad removals are not and set the save's ads-removed flag.

#include <functional>
#include <string>

#include "foundation/core/singleton.h"
#include "platform/core/event.h"
#include "services/store/sandbox_store.h"

class IAPManager : public Singleton<IAPManager>, public StoreListener {
public:
    static void Describe(Type<IAPManager>& type);

    struct ShopIAP {
        std::string id;
        int amount = 0;
    };

    static inline const ShopIAP CHEST_TIER_1{"chest_tier_1", 10};
    static inline const ShopIAP CHEST_TIER_2{"chest_tier_2", 25};
    static inline const ShopIAP CHEST_TIER_3{"chest_tier_3", 40};
    static inline const ShopIAP REMOVE_ADS{"remove_ads", 0};
    static inline const ShopIAP REMOVE_ADS_SALE{"remove_ads_sale", 0};

    /// Opens the chest chain (Vorn chests first, completion action, automatic spinning). The chest chain stands on a
    /// higher floor and installs it; while it is empty a chest pack's chests wait in the save.
    static inline std::function<void(bool vornFirst, std::function<void()> onComplete, bool autoSpin)>
        startShowingChests;

    Event<> onInitializeComplete;
    Event<> onInitializeFailed;
    Event<const Product&> onPurchaseComplete;

    void Initialize();
    void PurchaseIAP(const ShopIAP& iap);
    /// The store's texts and price of the product; null before the start.
    const ProductMetadata* GetProductMetadata(const ShopIAP& iap) const;
    /// Earlier purchases come back at every start here, so there is nothing to restore by hand.
    static bool restorePurchasesSupported() { return false; }
    void RestoreTransactions();

    bool initialized() const { return initialized_; }
    bool loading() const { return loading_; }
    bool available() const { return available_; }

    /// For scripts and tools: buys a product by its identifier.
    void PurchaseById(std::string id);

    void Started() override;

    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const Product& product) override;
    void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) override;

private:
    bool initialized_ = false;
    bool loading_ = false;
    bool available_ = false;
};
