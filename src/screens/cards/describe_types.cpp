#include "screens/cards/describe_types.h"

#include "platform/scene/type.h"
#include "screens/cards/leaderboard_panel.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"

void Cards::DescribeTypes() {
    TypeOf<LeaderboardPanel>();
    TypeOf<Notification>();
    TypeOf<NotificationPanel>();
}
