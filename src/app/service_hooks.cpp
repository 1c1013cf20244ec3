/*
 * Fills the callbacks through which the services show cards, open links and start the chest chain.
 * Each one looks up the panel or store when it runs, and the cards are skipped while no panel
 * exists.
 */
#include "app/service_hooks.h"

#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "screens/cards/chest_cards.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/i18n.h"
#include "screens/widgets/link.h"
#include "services/service_overlay.h"
#include "services/store/iap_manager.h"
#include "services/web_page.h"

void ServiceHooks::Install() {
    ServiceCards::showError = [](const std::string& key) {
        if (NotificationPanel* panel = NotificationPanel::instance()) panel->ShowError(key);
    };
    // Builds the card from a copy of the panel's default notification, so the original stays
    // unchanged. The key and parameter are set before UpdateText, which needs both, and the card
    // joins the panel only once its text is ready.
    ServiceCards::showMessage = [](const std::string& key, const std::string& parameter) {
        NotificationPanel* panel = NotificationPanel::instance();
        const GameObject* original = panel ? panel->defaultNotification.get() : nullptr;
        if (!original) return;
        Notification* card = Content::Instantiate(*original).GetComponent<Notification>();
        if (!card) return;
        card->textKey = key;
        card->textParams = TextParams{TextParam(parameter)};
        card->UpdateText();
        panel->AddNotification(card);
    };
    UnlockChestNotification::storeAvailable = [] {
        const IAPManager* store = IAPManager::instance();
        // Without a store object the answer is false.
        return store && store->available();
    };
    // A link's page opens in the system browser, for http and https addresses only.
    Link::SetOpener([](const std::string& url) { WebPage::Open(url); });
    IAPManager::startShowingChests = [](bool vornFirst, std::function<void()> onComplete, bool autoSpin) {
        // The panel's own callback is read at call time, so it may be assigned after this hook is
        // installed.
        if (NotificationPanel::startShowingChests)
            NotificationPanel::startShowingChests(vornFirst, std::move(onComplete), autoSpin);
    };
}
