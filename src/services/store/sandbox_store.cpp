/*
 * Plays a purchasing service inside the game, with the listener, the declared products and at most
 * one pending purchase held in one shared state, and sold non-consumables kept in a YAML file.
 * Initialize has to come first, since it fills the list that the lookups search. InitiatePurchase
 * checks a request and puts up a sheet; the sheet's Buy or Cancel then ends it in a listener
 * callback. Requests that fail the checks reach the listener before InitiatePurchase returns.
 */
#include "services/store/sandbox_store.h"

#include <yaml-cpp/yaml.h>
#include <filesystem>
#include <fstream>

#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/scene/game_object.h"
#include "platform/storage/data_folder.h"
#include "services/enum_setting.h"

namespace {

// Initialize and Reset replace this as a whole, so nothing is carried over from an earlier start.
struct StoreState {
    // Borrowed, not owned: the listener has to stay alive until it is replaced or Reset is called.
    StoreListener* listener = nullptr;
    std::vector<Product> products;
    std::string pending;
};

StoreState store;

std::filesystem::path OwnedFile() { return DataFolder::Path() / "store_sandbox.yaml"; }

// The pointer goes into the vector, so it is valid only until Initialize or Reset replaces the
// list.
Product* Find(const std::string& id) {
    for (Product& product : store.products)
        if (product.id == id) return &product;
    return nullptr;
}

// Writes the full list to a ".new" file and then renames that over the old one, so a failed write
// leaves the former list in place.
void WriteOwned(const std::set<std::string>& owned) {
    YAML::Emitter out;
    out << YAML::BeginMap << YAML::Key << "owned" << YAML::Value << YAML::BeginSeq;
    for (const std::string& id : owned) out << id;
    out << YAML::EndSeq << YAML::EndMap;
    const std::filesystem::path file = OwnedFile(), temporary = file.string() + ".new";
    std::error_code error;
    {
        // The inner block closes the stream before the rename, so the data is flushed and the file
        // is no longer open.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << "# What the sandbox store has sold that is not consumable; handed over again at every start.\n"
               << out.c_str() << "\n";
        if (!stream) {
            Log::Error("[SandboxStore] could not write " + temporary.string());
            return;
        }
    }
    std::filesystem::rename(temporary, file, error);
    if (error) Log::Error("[SandboxStore] could not replace " + file.string() + ": " + error.message());
}

// A name that matches no reason is logged and counts as no chosen failure, so the purchase goes
// on.
std::optional<PurchaseFailureReason> ChosenFailure() {
    const std::string name = Settings::GetString("store.purchaseFailure");
    if (name.empty()) return std::nullopt;
    if (auto reason = EnumByName<PurchaseFailureReason>(name)) return reason;
    Log::Error("[Settings] store.purchaseFailure names no failure reason: \"" + name + "\"");
    return std::nullopt;
}

/// Whether a chosen failure stops the purchase before its sheet.
bool FailsBeforeSheet(PurchaseFailureReason reason) {
    return reason == PurchaseFailureReason::PurchasingUnavailable ||
           reason == PurchaseFailureReason::ProductUnavailable ||
           reason == PurchaseFailureReason::ExistingPurchasePending;
}

void Fail(const Product& product, PurchaseFailureReason reason) {
    Log::Info("[SandboxStore] the purchase of {} failed: {}", product.id, Codec<PurchaseFailureReason>::Print(reason));
    if (store.listener) store.listener->OnPurchaseFailed(product, reason);
}

/// Ends the purchase under way: its sheet has answered.
void Answer(bool buy) {
    if (store.pending.empty()) return;
    Product* product = Find(store.pending);
    // Cleared before any callback, so the listener can start another purchase from inside it.
    store.pending.clear();
    if (!product) return;
    // Cancelling is tested before the chosen failure: with PaymentDeclined set, a cancelled sheet
    // still reports UserCancelled.
    if (!buy) return Fail(*product, PurchaseFailureReason::UserCancelled);
    if (auto reason = ChosenFailure()) return Fail(*product, *reason);
    // Recorded before the listener grants it, so if the game stops in between, the next start
    // hands the product over again. Consumables are not recorded and do not come back.
    if (product->type == ProductType::NonConsumable) {
        std::set<std::string> owned = SandboxStore::owned();
        owned.insert(product->id);
        WriteOwned(owned);
    }
    Log::Info("[SandboxStore] sold {} for {} (sandbox: no money taken)", product->id,
              product->metadata.localizedPriceString);
    if (store.listener) store.listener->ProcessPurchase(*product);
}

}  // namespace

const std::map<std::string, ProductMetadata>& SandboxStore::Catalogue() {
    static const std::map<std::string, ProductMetadata> catalogue{
        {"chest_tier_1", {"10 Vorn chests", "A pouch of ten Vorn chests, opened at once.", "$0.99", 0.99, "USD"}},
        {"chest_tier_2",
         {"25 Vorn chests", "A crate of twenty-five Vorn chests, opened at once.", "$1.99", 1.99, "USD"}},
        {"chest_tier_3", {"40 Vorn chests", "A hoard of forty Vorn chests, opened at once.", "$2.99", 2.99, "USD"}},
        {"remove_ads", {"No adverts", "Removes the adverts between runs for good.", "$2.99", 2.99, "USD"}},
        {"remove_ads_sale", {"No adverts (sale)", "Removes the adverts between runs for good.", "$1.49", 1.49, "USD"}},
    };
    return catalogue;
}

void SandboxStore::Initialize(StoreListener* listener,
                              const std::vector<std::pair<std::string, ProductType>>& products) {
    store = StoreState();
    store.listener = listener;
    const std::string startFailure = Settings::GetString("store.startFailure");
    if (!startFailure.empty()) {
        // Any text in the setting makes the start fail: a misspelt reason is logged and reported
        // as PurchasingUnavailable. The product list stays empty, so lookups find nothing.
        auto reason = EnumByName<InitializationFailureReason>(startFailure);
        if (!reason) Log::Error("[Settings] store.startFailure names no failure reason: \"" + startFailure + "\"");
        if (listener) listener->OnInitializeFailed(reason.value_or(InitializationFailureReason::PurchasingUnavailable));
        return;
    }
    for (const auto& [id, type] : products) {
        // An identifier missing from the catalogue still joins the list, with empty texts and
        // marked unavailable, so that buying it fails as ProductUnavailable.
        Product product{id, type, {}, Catalogue().contains(id)};
        if (product.availableToPurchase) product.metadata = Catalogue().at(id);
        store.products.push_back(std::move(product));
    }
    // Called once the list is full and before the owned products are handed over, so the listener
    // is ready when those purchases arrive.
    if (listener) listener->OnInitialized();
    // What was bought for good comes back, as a store hands it over again at every start.
    for (const std::string& id : owned())
        if (Product* product = Find(id); product && product->type == ProductType::NonConsumable && store.listener)
            store.listener->ProcessPurchase(*product);
}

void SandboxStore::InitiatePurchase(const std::string& id) {
    Product* product = Find(id);
    if (!product) {
        // The callback needs a product, so a temporary one carries the identifier; a listener must
        // not keep its address.
        Product unknown{id, ProductType::Consumable, {}, false};
        return Fail(unknown, PurchaseFailureReason::ProductUnavailable);
    }
    // Tested before the catalogue, the settings and ownership, so a second request during an open
    // sheet reports ExistingPurchasePending and leaves the first untouched.
    if (!store.pending.empty()) return Fail(*product, PurchaseFailureReason::ExistingPurchasePending);
    if (!product->availableToPurchase) return Fail(*product, PurchaseFailureReason::ProductUnavailable);
    // Only reasons that come before the sheet apply here; PaymentDeclined, for example, passes and
    // is reported by Answer once buy is pressed.
    if (auto reason = ChosenFailure(); reason && FailsBeforeSheet(*reason)) return Fail(*product, *reason);
    if (product->type == ProductType::NonConsumable && owned().contains(id))
        return Fail(*product, PurchaseFailureReason::DuplicateTransaction);
    // Set before the sheet is made, because the sheet reads it when it starts to learn what it
    // sells.
    store.pending = id;
    try {
        GameObject& sheet = Content::Instantiate(Content::Template(SHEET_TEMPLATE));
        DontDestroyOnLoad(sheet);
    } catch (const ContentError& problem) {
        Log::Error(std::string("[SandboxStore] the store's sheet could not be made: ") + problem.what());
        // Without this, every later purchase would fail as ExistingPurchasePending with no sheet
        // left to answer it.
        store.pending.clear();
        Fail(*product, PurchaseFailureReason::PurchasingUnavailable);
    }
}

const Product* SandboxStore::WithID(const std::string& id) { return Find(id); }

void SandboxStore::Buy() { Answer(true); }

void SandboxStore::Cancel() { Answer(false); }

const std::string& SandboxStore::pending() { return store.pending; }

// Reads the file on each call, so it sees what WriteOwned last stored. A missing file means
// nothing is owned, and a YAML error is logged rather than thrown on.
std::set<std::string> SandboxStore::owned() {
    std::set<std::string> owned;
    const std::filesystem::path file = OwnedFile();
    if (!std::filesystem::exists(file)) return owned;
    try {
        YAML::Node root = YAML::LoadFile(file.string());
        for (const YAML::Node& id : root["owned"]) owned.insert(id.as<std::string>());
    } catch (const YAML::Exception& problem) {
        Log::Error("[SandboxStore] " + file.string() + " cannot be read: " + problem.what());
    }
    return owned;
}

void SandboxStore::Reset() { store = StoreState(); }
