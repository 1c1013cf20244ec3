/*
 * Calls TypeOf for the chest components: the prize definitions first, then the cards that show
 * them, then the notification and the manager. A new component that content names needs its own
 * line.
 */
#include "screens/chests/describe_types.h"

#include "platform/scene/type.h"
#include "screens/chests/chest_manager.h"
#include "screens/chests/chest_notification.h"
#include "screens/chests/chest_reward.h"
#include "screens/chests/chest_reward_data.h"

void Chests::DescribeTypes() {
    TypeOf<ChestRewardData>();
    TypeOf<ChestRewardGoldData>();
    TypeOf<ChestRewardSkinData>();
    TypeOf<ChestRewardBoostData>();
    TypeOf<ChestRewardCard>();
    TypeOf<ChestRewardGold>();
    TypeOf<ChestRewardColor>();
    TypeOf<ChestRewardBoost>();
    TypeOf<ChestNotification>();
    TypeOf<ChestManager>();
}
