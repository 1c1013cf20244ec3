#include "services/describe_types.h"

#include "foundation/core/app_services.h"
#include "platform/scene/type.h"
#include "services/analytics/analytics.h"
#include "services/backend_init.h"
#include "services/os_notification_manager.h"

void Services::DescribeTypes() {
    TypeOf<OSNotificationManager>();
    TypeOf<BackendInit>();
    AppServices::logAdWatch = [](const std::string& source, const std::string& result) {
        Analytics::LogAdWatch(source, result);
    };
}
