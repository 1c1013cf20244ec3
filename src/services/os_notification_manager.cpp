/*
 * Keeps two separate things: an append-only record of the notifications that were scheduled, and a
 * map of the received ones with at most one entry per kind. Scheduling writes the log and the
 * record but leaves the map alone; Deliver fills the map, and the query and clear methods work on
 * it alone.
 */
#include "services/os_notification_manager.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/scene/type.h"
#include "platform/storage/data_folder.h"
#include "screens/localisation/i18n.h"

void OSNotificationManager::Describe(Type<OSNotificationManager>& type) {
    type.Base<Singleton<OSNotificationManager>>()
        .Property("scheduledCount", &OSNotificationManager::scheduledCount)
        .Action("RegisterForLocalNotifications", &OSNotificationManager::RegisterForLocalNotifications)
        .Action("CancelLocalNotifications", &OSNotificationManager::CancelLocalNotifications);
}

void OSNotificationManager::Created() {
    // The base class does its own set-up first; then the map starts empty.
    Singleton<OSNotificationManager>::Created();
    receivedNotifications.clear();
}

OSNotificationManager::OSNotification OSNotificationManager::ScheduleDailyChallengeNotification() {
    OSNotification reminder;
    reminder.title = i18n::GetString("os_notification_daily_challenge_title");
    reminder.message = i18n::GetString("os_notification_daily_challenge_message");
    // Built at 12:00:00, the reminder is due at 12:00:10. The repeat fields keep their defaults,
    // so it is a single notification.
    reminder.triggerTime = DateTime::Now() + SCHEDULE_NOTIFICATION_OFFSET;
    reminder.notificationType = OSNotificationType::DailyChallenge;
    return reminder;
}

void OSNotificationManager::ScheduleNotification(const OSNotification& notification) {
    // Counted before the write, so the count includes a notification whose record could not be
    // written.
    ++scheduled_;
    std::string kind = Codec<OSNotificationType>::Print(notification.notificationType);
    Log::Info("[OSNotificationManager] notification \"" + notification.title + "\" due at " +
              notification.triggerTime.ToIso());
    // The ordered variant keeps the keys in the order they are set here, not sorted by name.
    nlohmann::ordered_json record;
    record["title"] = notification.title;
    record["message"] = notification.message;
    record["triggerTime"] = notification.triggerTime.ToIso();
    record[std::string(IOS_USER_INFO_KEY_TYPE)] = kind;
    record["repeatInterval"] = notification.repeatInterval;
    record["repeating"] = notification.repeating;
    std::ofstream out(DataFolder::Path() / "notifications.jsonl", std::ios::binary | std::ios::app);
    // An indent of -1 keeps the record on one line, which a file of one JSON value per line needs.
    // The replace handler puts a substitute character for invalid UTF-8 in a title or message,
    // where the default handler would throw.
    out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << "\n";
    if (!out) Log::Error("[OSNotificationManager] could not record the notification in the data folder");
}

void OSNotificationManager::RegisterForLocalNotifications() {}

void OSNotificationManager::UnScheduleNotificationType(OSNotificationType) {}

bool OSNotificationManager::HasScheduledNotificationOfType(OSNotificationType) const { return false; }

bool OSNotificationManager::HasReceivedNotificationOfType(OSNotificationType type) const {
    return receivedNotifications.contains(type);
}

std::optional<OSNotificationManager::OSNotification> OSNotificationManager::GetReceivedNotificationOfType(
    OSNotificationType type) const {
    auto it = receivedNotifications.find(type);
    if (it == receivedNotifications.end()) return std::nullopt;
    // The caller gets a copy, which stays valid after the entry is cleared or replaced.
    return it->second;
}

void OSNotificationManager::ClearReceivedNotificationOfType(OSNotificationType type) {
    receivedNotifications.erase(type);
}

// Clears the map only: records already in the data folder stay. A new kind in the enumeration
// needs its own line here.
void OSNotificationManager::CancelLocalNotifications() {
    ClearReceivedNotificationOfType(OSNotificationType::Void);
    ClearReceivedNotificationOfType(OSNotificationType::DailyChallenge);
}

void OSNotificationManager::Deliver(const OSNotification& notification) {
    // A second notification of the same kind replaces the first. It is stored before the event is
    // raised, so a handler can already query it or clear it.
    receivedNotifications[notification.notificationType] = notification;
    OnNotificationReceived.Raise(notification);
}
