/*
 * Asks for consent when the component starts and does the rest in the callback, which may come
 * after the component has gone.
 */
#include "services/services_start.h"

#include "platform/core/ref.h"
#include "platform/scene/type.h"
#include "services/ads/tarn_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/consent/gdpr_consent_popup_window.h"

void ServicesStart::Describe(Type<ServicesStart>& type) {
    type.Base<Component>()
        .Property("answered", &ServicesStart::answered)
        .Property("trackingAllowed", &ServicesStart::trackingAllowed);
}

void ServicesStart::Started() {
    Ref<ServicesStart> self(this);
    GdprConsentPopupWindow::ShowIfRequired([self](bool allowed) {
        // Consent is set before InitService, so the service starts with the answer known. These
        // calls do not need the component; only the two flags do, hence the checked reference.
        TarnAdManager::SetGdprConsent(allowed);
        if (allowed) Analytics::StartSession();
        TarnAdManager::InitService();
        if (ServicesStart* start = self.get()) {
            start->answered_ = true;
            start->trackingAllowed_ = allowed;
        }
    });
}
