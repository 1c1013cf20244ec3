/*
 * Registers the card with its base type alone, adding no fields or actions.
 */
#include "screens/cards/double_coins_notification.h"

#include "platform/scene/type.h"

void DoubleCoinsNotification::Describe(Type<DoubleCoinsNotification>& type) { type.Base<Notification>(); }
