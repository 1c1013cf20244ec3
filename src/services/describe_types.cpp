/*
 * Touches each service component type through TypeOf so that the loader can find it by name, then
 * connects the services to the layers below them: advert results go to the analytics, the input
 * hold follows the overlays, and the first scene awake settles the consent state. It has to run
 * before content naming these types is loaded and before the first scene wakes.
 */
#include "services/describe_types.h"

#include "foundation/core/app_services.h"
#include "foundation/core/base_scene.h"
#include "platform/scene/type.h"
#include "services/ads/house_advert.h"
#include "services/ads/tarn_ad_manager.h"
#include "services/analytics/analytics.h"
#include "services/backend_init.h"
#include "services/consent/gdpr.h"
#include "services/consent/gdpr_consent_popup_window.h"
#include "services/consent/localization_settings.h"
#include "services/os_notification_manager.h"
#include "services/service_overlay.h"
#include "services/services_start.h"
#include "services/share/portrait_renderer.h"
#include "services/store/iap_manager.h"
#include "services/store/store_sheet.h"
#include "services/web_page_button.h"

void Services::DescribeTypes() {
    TypeOf<OSNotificationManager>();
    TypeOf<BackendInit>();
    TypeOf<ServiceOverlay>();
    TypeOf<TarnAdManager>();
    TypeOf<ShowTestSuite>();
    TypeOf<HouseAdvert>();
    TypeOf<IAPManager>();
    TypeOf<StoreSheet>();
    TypeOf<CoroutineRunner>();
    TypeOf<LocalizationSettings>();
    TypeOf<GdprConsentPopupWindow>();
    TypeOf<ServicesStart>();
    TypeOf<PortraitRenderer>();
    TypeOf<WebPageButton>();
    AppServices::logAdWatch = [](const std::string& source, const std::string& result) {
        Analytics::LogAdWatch(source, result);
    };
    ServiceOverlay::InstallInputHold();
    // The consent state is found out as the application loads: at the first scene start, before its own code.
    static bool hooked = false;
    // Add appends a handler, so a second call of this function would otherwise register the
    // consent start twice.
    if (!hooked) {
        hooked = true;
        BaseScene::onAwake.Add(nullptr, std::function<void()>([] {
                                   // The event comes with every scene; the flag lets only the
                                   // first one through, and is set before the call so that a
                                   // nested awake cannot enter again.
                                   static bool initialised = false;
                                   if (initialised) return;
                                   initialised = true;
                                   Gdpr::Initialize();
                               }));
    }
}
