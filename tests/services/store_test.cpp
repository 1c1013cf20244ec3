// The purchase manager over the sandbox store: a chest pack and the ad removal bought through the sheet to the save
// on disk, a cancel, every failure reason with its card, a store that fails to start, and what is not consumable
// handed over again at the next start.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/input/input.h"
#include "platform/storage/files.h"
#include "progression/save/save_codec.h"
#include "services/analytics/analytics.h"
#include "services/service_overlay.h"
#include "services/store/iap_manager.h"
#include "services/store/sandbox_store.h"
#include "services/store/store_sheet.h"
#include "services_kit.h"

namespace {

// Drives purchases from start to finish against the sandbox store. A test starts a manager, asks
// it for a product, runs a frame so that the sheet can come up, then buys or cancels on it and
// looks at the save, the cards, the analytics and the chest chain. The fixture replaces the hooks
// for analytics, error cards and the chest chain with recorders, and failures are forced through
// the "store." settings. Frames matter here: the manager's start and the sheet are both looked for
// only after one has run.
class Store : public ServicesWorld {
protected:
    Store() {
        // The sandbox's purchases outlive the manager that made them, so without this an ad
        // removal bought in one test would still be owned in the next.
        SandboxStore::Reset();
        Analytics::SetReceiver([this](const AnalyticsEvent& event) { sent.push_back(event); });
        ServiceCards::showError = [this](const std::string& key) { cards.push_back(key); };
        // Only the first argument is kept. The callback is dropped, so a chain that starts here
        // never reports its end.
        IAPManager::startShowingChests = [this](bool vornFirst, std::function<void()>, bool) {
            chainsStarted.push_back(vornFirst);
        };
        Storage::instance();
    }
    ~Store() override {
        // The three hooks capture this fixture and are static, so they are taken down before its
        // vectors go. The base destructor, which runs afterwards, clears the failure settings.
        Analytics::UseDataFolder();
        ServiceCards::showError = nullptr;
        IAPManager::startShowingChests = nullptr;
        SandboxStore::Reset();
        Input::Reset();
    }

    /// A manager on its own object, started.
    IAPManager& StartManager() {
        GameObject& holder = GameObject::Create("purchases");
        IAPManager& made = holder.AddComponent<IAPManager>();
        // The store starts in this frame and not in AddComponent, which leaves a caller who adds
        // the component itself time to attach handlers first.
        Frame();
        return made;
    }
    // Null as soon as the sheet is dismissed, even while its object is still fading, so tests ask
    // again after each step instead of keeping the pointer.
    static StoreSheet* Sheet() { return UpNamed<StoreSheet>("store sheet(Clone)"); }
    // Searches from the newest event back and joins result and reason with a space. A success has
    // an empty reason and so reads "Success " with the space at its end; with no "iap" event the
    // answer is empty.
    std::string LastIapResult() const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->name == "iap")
                return std::get<std::string>(*it->Find("result")) + " " + std::get<std::string>(*it->Find("reason"));
        return "";
    }

    std::vector<AnalyticsEvent> sent;
    std::vector<std::string> cards;
    std::vector<bool> chainsStarted;
};

TEST_F(Store, AChestPackBoughtOnTheSheetReachesTheSaveOnDiskAndOpensTheChestChain) {
    IAPManager& iap = StartManager();
    ASSERT_TRUE(iap.available());
    const int before = Storage::instance().save().vornChests;
    // What the disk holds when the purchase is reported complete: it is written first.
    std::vector<std::string> completed;
    // Stays empty when completion is never reported or the file cannot be read, so neither case
    // can pass for a save with no chests.
    std::optional<int> onDiskWhenReported;
    iap.onPurchaseComplete.Add(nullptr, std::function<void(const Product&)>([&](const Product& product) {
                                   completed.push_back(product.id);
                                   if (auto bytes = Files::ReadBytes(Storage::instance().currentSavePath()))
                                       if (auto read = SaveCodec::Read(*bytes)) onDiskWhenReported = read->vornChests;
                               }));
    // The manager is loading from the moment of the call, before there is a sheet, and stays so
    // until the purchase has ended.
    iap.PurchaseIAP(IAPManager::CHEST_TIER_2);
    EXPECT_TRUE(iap.loading());
    Frame();
    StoreSheet* sheet = Sheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->product(), "chest_tier_2");
    EXPECT_TRUE(ServiceOverlay::AnyUp());
    EXPECT_EQ(iap.GetProductMetadata(IAPManager::CHEST_TIER_2)->localizedPriceString, "$1.99");
    sheet->Buy();
    Frame();
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_FALSE(iap.loading());
    // The second tier gives 25 chests, counted from what the save held before.
    EXPECT_EQ(Storage::instance().save().vornChests, before + 25);
    EXPECT_FALSE(Storage::instance().save().hasSignificantChanges());  // written at once
    const auto onDisk = SaveCodec::Read(*Files::ReadBytes(Storage::instance().currentSavePath()));
    EXPECT_EQ(onDisk->vornChests, before + 25);
    EXPECT_EQ(chainsStarted, std::vector<bool>{true});
    EXPECT_EQ(completed, std::vector<std::string>{"chest_tier_2"});
    EXPECT_EQ(onDiskWhenReported, std::optional<int>(before + 25));
    EXPECT_EQ(LastIapResult(), "Success ");
    EXPECT_TRUE(cards.empty());
}

TEST_F(Store, CancellingOnTheSheetOrByTheBackKeyShowsNoCard) {
    IAPManager& iap = StartManager();
    // Both passes use one manager, so the second also shows that a cancelled purchase does not
    // block the next.
    for (bool byBackKey : {false, true}) {
        iap.PurchaseIAP(IAPManager::CHEST_TIER_1);
        Frame();
        ASSERT_NE(Sheet(), nullptr);
        if (byBackKey) {
            Input::QueueKey(Key::Escape, true);
            Input::QueueKey(Key::Escape, false);
            // Frame() only steps the world; the queued press and release have to be taken in by
            // the input first.
            Input::BeginFrame();
            Frame();
        } else {
            Sheet()->Cancel();
        }
        Frame();
        EXPECT_EQ(Sheet(), nullptr) << byBackKey;
        // Six frames of a twentieth of a second. The sheet is looked up by name, so a faded one
        // still standing could hide the sheet of the next pass.
        Run(0.3);  // it fades away
        EXPECT_FALSE(iap.loading());
        EXPECT_EQ(LastIapResult(), "Failure UserCancelled");
    }
    EXPECT_TRUE(cards.empty());
    EXPECT_TRUE(chainsStarted.empty());
}

TEST_F(Store, EveryFailureReasonEndsThePurchaseWithItsCard) {
    struct Case {
        const char* reason;
        std::optional<std::string> card;
        bool sheet;  // whether the sheet shows before the failure
    };
    // The first three reasons end the purchase before a sheet is shown, the others only after Buy.
    // No card means that the player is told nothing, as for a cancel or a duplicate.
    const Case cases[] = {
        {"PurchasingUnavailable", "notification_purchase_failed", false},
        {"ExistingPurchasePending", "notification_purchase_cancelled", false},
        {"ProductUnavailable", "notification_purchase_failed", false},
        {"SignatureInvalid", "notification_purchase_failed", true},
        {"UserCancelled", std::nullopt, true},
        {"PaymentDeclined", "notification_payment_declined", true},
        {"DuplicateTransaction", std::nullopt, true},
        {"Unknown", "notification_purchase_failed", true},
    };
    IAPManager& iap = StartManager();
    for (const Case& c : cases) {
        Settings::Set("store.purchaseFailure", c.reason);
        // Emptied for each reason, so that the comparison below demands exactly one card or none.
        cards.clear();
        const int before = Storage::instance().save().vornChests;
        iap.PurchaseIAP(IAPManager::CHEST_TIER_3);
        Frame();
        EXPECT_EQ(Sheet() != nullptr, c.sheet) << c.reason;
        if (Sheet()) Sheet()->Buy();
        Run(0.3);
        EXPECT_FALSE(iap.loading()) << c.reason;
        EXPECT_EQ(cards, c.card ? std::vector<std::string>{*c.card} : std::vector<std::string>{}) << c.reason;
        EXPECT_EQ(LastIapResult(), std::string("Failure ") + c.reason);
        EXPECT_EQ(Storage::instance().save().vornChests, before) << c.reason;
    }
    // A duplicate report of an ad removal removes the adverts all the same, without a card.
    Settings::Set("store.purchaseFailure", "DuplicateTransaction");
    iap.PurchaseIAP(IAPManager::REMOVE_ADS);
    Frame();
    Sheet()->Buy();
    // No frame runs after Buy, so the removal must reach the save within that call. In the loop
    // the same reason gave no chests: a duplicate counts as owned only for what is not consumable.
    EXPECT_TRUE(Storage::instance().save().adsRemoved);
}

TEST_F(Store, AStoreThatFailsToStartStaysUnavailableAndIgnoresPurchases) {
    Settings::Set("store.startFailure", "AppNotKnown");
    GameObject& holder = GameObject::Create("purchases");
    // StartManager is not used because its frame would run the failing start before the handler
    // below is attached.
    IAPManager& iap = holder.AddComponent<IAPManager>();
    int failed = 0;
    iap.onInitializeFailed.Add(nullptr, std::function<void()>([&] { ++failed; }));
    Frame();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(iap.available());
    EXPECT_FALSE(iap.initialized());
    EXPECT_EQ(iap.GetProductMetadata(IAPManager::CHEST_TIER_1), nullptr);
    // Ignored outright: the manager does not begin loading and no sheet appears.
    iap.PurchaseIAP(IAPManager::CHEST_TIER_1);
    Frame();
    EXPECT_FALSE(iap.loading());
    EXPECT_EQ(Sheet(), nullptr);
}

TEST_F(Store, TheAdRemovalIsHandedOverAgainAtTheNextStartAndCannotBeBoughtTwice) {
    IAPManager& first = StartManager();
    first.PurchaseIAP(IAPManager::REMOVE_ADS);
    Frame();
    Sheet()->Buy();
    Run(0.3);
    EXPECT_TRUE(Storage::instance().save().adsRemoved);
    // A new installation of the save (a fresh game), then the next start of the store.
    Storage::instance().save().ReinstateAds();
    Destroy(first.gameObject());
    Frame();
    IAPManager& second = StartManager();
    EXPECT_TRUE(Storage::instance().save().adsRemoved);
    EXPECT_EQ(LastIapResult(), "Success ");
    // No failure is forced here. The store refuses by itself what is already owned, and does so
    // before showing a sheet, unlike the forced duplicate, which comes after Buy.
    second.PurchaseIAP(IAPManager::REMOVE_ADS);
    Frame();
    EXPECT_EQ(Sheet(), nullptr);
    EXPECT_EQ(LastIapResult(), "Failure DuplicateTransaction");
    EXPECT_TRUE(cards.empty());
}

}  // namespace
