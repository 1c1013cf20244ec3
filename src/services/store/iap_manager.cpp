/*
 * Stands between the game and the sandbox store: it registers the products, passes purchases on,
 * and turns the store's callbacks into save changes, events, error cards and analytics entries.
 * Requests go out through Initialize and PurchaseIAP and come back through the listener methods,
 * sometimes before the request has returned. The loading flag is raised before each request and
 * lowered by the callback that ends it.
 */
#include "services/store/iap_manager.h"

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "progression/save/storage.h"
#include "services/analytics/analytics.h"
#include "services/service_overlay.h"

namespace {

// The pointer refers to a static constant, so it stays valid; an identifier outside the five gives
// null.
const IAPManager::ShopIAP* ByID(const std::string& id) {
    for (const IAPManager::ShopIAP* iap :
         {&IAPManager::CHEST_TIER_1, &IAPManager::CHEST_TIER_2, &IAPManager::CHEST_TIER_3, &IAPManager::REMOVE_ADS,
          &IAPManager::REMOVE_ADS_SALE})
        if (iap->id == id) return iap;
    return nullptr;
}

bool RemovesAds(const std::string& id) {
    return id == IAPManager::REMOVE_ADS.id || id == IAPManager::REMOVE_ADS_SALE.id;
}

}  // namespace

void IAPManager::Describe(Type<IAPManager>& type) {
    type.Base<Singleton<IAPManager>>()
        .Property("initialized", &IAPManager::initialized)
        .Property("loading", &IAPManager::loading)
        .Property("available", &IAPManager::available)
        .Action("PurchaseById", &IAPManager::PurchaseById);
}

void IAPManager::Started() { Initialize(); }

void IAPManager::Initialize() {
    loading_ = true;
    available_ = false;
    Log::Info("[IAPManager] Initialize");
    // The type decides what the store remembers: chest packs can be bought again, while ad
    // removals are recorded and a second sale is refused as a duplicate.
    SandboxStore::Initialize(this, {{REMOVE_ADS.id, ProductType::NonConsumable},
                                    {REMOVE_ADS_SALE.id, ProductType::NonConsumable},
                                    {CHEST_TIER_1.id, ProductType::Consumable},
                                    {CHEST_TIER_2.id, ProductType::Consumable},
                                    {CHEST_TIER_3.id, ProductType::Consumable}});
}

// The flags are set before the event, so a subscriber can already buy or ask for metadata.
void IAPManager::OnInitialized() {
    Log::Info("[IAPManager] OnInitialized");
    loading_ = false;
    available_ = true;
    initialized_ = true;
    onInitializeComplete.Raise();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    Log::Error("[IAPManager] OnInitializeFailed " + Codec<InitializationFailureReason>::Print(reason));
    loading_ = false;
    available_ = false;
    onInitializeFailed.Raise();
}

// Before a successful start the request is dropped, with no callback or event.
void IAPManager::PurchaseIAP(const ShopIAP& iap) {
    if (!initialized_) return;
    // Raised before the call because the store can fail the purchase within it, and
    // OnPurchaseFailed lowers the flag again.
    loading_ = true;
    SandboxStore::InitiatePurchase(iap.id);
}

void IAPManager::PurchaseById(std::string id) {
    if (const ShopIAP* iap = ByID(id)) return PurchaseIAP(*iap);
    // An unknown identifier is still passed on, so it ends in OnPurchaseFailed as
    // ProductUnavailable.
    PurchaseIAP(ShopIAP{id, 0});
}

// The result points into the store's product list and holds only until the store is initialized
// again or reset.
const ProductMetadata* IAPManager::GetProductMetadata(const ShopIAP& iap) const {
    if (!initialized_) return nullptr;
    const Product* product = SandboxStore::WithID(iap.id);
    return product ? &product->metadata : nullptr;
}

void IAPManager::RestoreTransactions() {
    if (!restorePurchasesSupported()) Log::Info("[IAPManager] earlier purchases come back at every start");
}

// Runs for new sales and also at each start for the ad removals already owned, so granting one
// must stay harmless when repeated.
void IAPManager::ProcessPurchase(const Product& product) {
    Storage& storage = Storage::instance();
    const ShopIAP* iap = ByID(product.id);
    // chest_tier_2 has amount 25 and adds 25 chests; the ad removals have amount 0 and fall
    // through to the next branch.
    if (iap && iap->amount > 0) {
        storage.save().AddVornChests(iap->amount);
        if (startShowingChests) startShowingChests(true, nullptr, false);
    } else if (RemovesAds(product.id)) {
        storage.save().RemoveAds();
    }
    storage.Write();
    onPurchaseComplete.Raise(product);
    loading_ = false;
    Analytics::LogIAP(product.id, "Success", "");
}

void IAPManager::OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) {
    Log::Info("[IAPManager] OnPurchaseFailed product: " + product.id +
              " avail: " + (product.availableToPurchase ? "True" : "False") +
              " reason: " + Codec<PurchaseFailureReason>::Print(reason));
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
        case PurchaseFailureReason::ProductUnavailable:
        case PurchaseFailureReason::SignatureInvalid:
        case PurchaseFailureReason::Unknown:
            ServiceCards::ShowError("notification_purchase_failed");
            break;
        case PurchaseFailureReason::ExistingPurchasePending:
            ServiceCards::ShowError("notification_purchase_cancelled");
            break;
        case PurchaseFailureReason::PaymentDeclined:
            ServiceCards::ShowError("notification_payment_declined");
            break;
        // The player closed the sheet on purpose, so no error card is shown.
        case PurchaseFailureReason::UserCancelled:
            break;
        // The product is already owned, so the ad removal is applied again instead of showing an
        // error.
        case PurchaseFailureReason::DuplicateTransaction:
            if (RemovesAds(product.id)) Storage::instance().save().RemoveAds();
            break;
    }
    loading_ = false;
    Analytics::LogIAP(product.id, "Failure", Codec<PurchaseFailureReason>::Print(reason));
}
