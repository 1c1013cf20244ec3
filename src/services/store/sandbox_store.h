#pragma once
// The purchasing service behind the purchase manager. No store can be reached from here, so purchases go to a
// sandbox of our own: each shows the store's sheet (templates/services/store_sheet), which says plainly that no money
// is taken, with the product, its price, buy and cancel. The sandbox remembers what was bought that is not
// consumable (store_sandbox.yaml in the data folder) and hands it over again, as a purchase, at the next start.
//
// Settings: "store.startFailure" names an initialisation failure reason (PurchasingUnavailable, NoProductsAvailable,
// AppNotKnown) with which every start fails; "store.purchaseFailure" names a purchase failure reason
// (PurchasingUnavailable ... Unknown) with which every purchase fails. A purchase that fails before its sheet
// (unavailable purchasing, an unknown product, one still under way) fails at once; the others fail when the sheet's
// buy is pressed. Both are empty as shipped: everything works.

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/codec.h"

enum class ProductType { Consumable, NonConsumable };

enum class PurchaseFailureReason {
    PurchasingUnavailable = 0,
    ExistingPurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

/// What the store says of a product: its texts and its price.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct Product {
    std::string id;
    ProductType type = ProductType::Consumable;
    ProductMetadata metadata;
    bool availableToPurchase = true;
};

/// What the sandbox tells: the start's outcome and each purchase's.
class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual void ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

namespace SandboxStore {

/// Where the sheet comes from.
inline constexpr std::string_view SHEET_TEMPLATE = "templates/services/store_sheet";

/// Starts the store with the products (identifier and type) for the listener, which hears the outcome at once; on
/// success it then gets the owned products that are not consumable, as purchases.
void Initialize(StoreListener* listener, const std::vector<std::pair<std::string, ProductType>>& products);
/// Starts a purchase: the sheet goes up, or the purchase fails at once.
void InitiatePurchase(const std::string& id);
/// The product of the identifier; none before the start or for an unknown one.
const Product* WithID(const std::string& id);
/// The sheet's answer for the purchase under way.
void Buy();
void Cancel();
/// The purchase under way; empty when none is.
const std::string& pending();
/// The non-consumables bought, as the sandbox's file holds them.
std::set<std::string> owned();

/// The sandbox's catalogue: title, description and price of every product the game sells.
const std::map<std::string, ProductMetadata>& Catalogue();

/// Forgets the listener and the purchase under way (not the file), for tests.
void Reset();

}  // namespace SandboxStore

template <>
struct EnumNames<PurchaseFailureReason> {
    static constexpr std::pair<std::string_view, PurchaseFailureReason> list[] = {
        {"PurchasingUnavailable", PurchaseFailureReason::PurchasingUnavailable},
        {"ExistingPurchasePending", PurchaseFailureReason::ExistingPurchasePending},
        {"ProductUnavailable", PurchaseFailureReason::ProductUnavailable},
        {"SignatureInvalid", PurchaseFailureReason::SignatureInvalid},
        {"UserCancelled", PurchaseFailureReason::UserCancelled},
        {"PaymentDeclined", PurchaseFailureReason::PaymentDeclined},
        {"DuplicateTransaction", PurchaseFailureReason::DuplicateTransaction},
        {"Unknown", PurchaseFailureReason::Unknown}};
    static constexpr std::span<const std::pair<std::string_view, PurchaseFailureReason>> values{list};
};

template <>
struct EnumNames<InitializationFailureReason> {
    static constexpr std::pair<std::string_view, InitializationFailureReason> list[] = {
        {"PurchasingUnavailable", InitializationFailureReason::PurchasingUnavailable},
        {"NoProductsAvailable", InitializationFailureReason::NoProductsAvailable},
        {"AppNotKnown", InitializationFailureReason::AppNotKnown}};
    static constexpr std::span<const std::pair<std::string_view, InitializationFailureReason>> values{list};
};
