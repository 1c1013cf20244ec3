/*
 * Names each card component type once through TypeOf, whose results are dropped because the calls
 * matter only for registering the descriptions.
 */
#include "screens/cards/describe_types.h"

#include "platform/scene/type.h"
#include "screens/cards/boost_notification.h"
#include "screens/cards/chest_cards.h"
#include "screens/cards/daily_challenge_cards.h"
#include "screens/cards/double_coins_notification.h"
#include "screens/cards/leaderboard_panel.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"

// A new card type needs its own line here before content can name it.
void Cards::DescribeTypes() {
    TypeOf<BoostNotification>();
    TypeOf<ChallengeButton>();
    TypeOf<DailyChallengeCountdownNotification>();
    TypeOf<DailyChallengeNotification>();
    TypeOf<DoubleCoinsNotification>();
    TypeOf<FreeChestNotification>();
    TypeOf<LeaderboardPanel>();
    TypeOf<Notification>();
    TypeOf<NotificationPanel>();
    TypeOf<UnlockChestNotification>();
}
