#include "app/service_hooks.h"

#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/i18n.h"
#include "services/service_overlay.h"
#include "services/store/iap_manager.h"

void ServiceHooks::Install() {
    ServiceCards::showError = [](const std::string& key) {
        if (NotificationPanel* panel = NotificationPanel::instance()) panel->ShowError(key);
    };
    ServiceCards::showMessage = [](const std::string& key, const std::string& parameter) {
        NotificationPanel* panel = NotificationPanel::instance();
        if (Notification* card = panel ? panel->ShowMessage(key) : nullptr)
            card->SetTextKey(key, TextParams{TextParam(parameter)});
    };
    IAPManager::startShowingChests = [](bool vornFirst, std::function<void()> onComplete, bool autoSpin) {
        if (NotificationPanel::startShowingChests)
            NotificationPanel::startShowingChests(vornFirst, std::move(onComplete), autoSpin);
    };
}
