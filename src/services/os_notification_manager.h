#pragma once
// Local notifications: the daily-challenge reminder and the notifications that the system delivered, by kind. On
// this machine "the system" is a log line and a record file: a scheduled notification is logged and written as a
// line of JSON to notifications.jsonl in the data folder; nothing is ever delivered back, so the received map stays
// as the game fills it and OnNotificationReceived is raised only by Deliver (for tools and tests).

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/core/singleton.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/scene/codec.h"

class OSNotificationManager : public Singleton<OSNotificationManager> {
public:
    enum class OSNotificationType { Void = 0, DailyChallenge = 1 };

    struct OSNotification {
        std::string title;
        std::string message;
        DateTime triggerTime;
        OSNotificationType notificationType = OSNotificationType::Void;
        int repeatInterval = 0;
        bool repeating = false;
    };

    static void Describe(Type<OSNotificationManager>& type);

    /// How long after it is built the reminder is due.
    static inline const TimeSpan SCHEDULE_NOTIFICATION_OFFSET = TimeSpan::FromSeconds(10);
    /// The key under which a notification's kind travels in the system's payload.
    static constexpr std::string_view IOS_USER_INFO_KEY_TYPE = "NotifType";

    /// Raised for a notification that the system delivered.
    static inline Event<const OSNotification&> OnNotificationReceived;

    /// Builds the daily-challenge reminder (localised title and message, due in SCHEDULE_NOTIFICATION_OFFSET) and
    /// returns it; it is not handed on.
    OSNotification ScheduleDailyChallengeNotification();
    /// Hands a notification to the system: here a log line and a record in the data folder.
    void ScheduleNotification(const OSNotification& notification);
    void RegisterForLocalNotifications();
    void UnScheduleNotificationType(OSNotificationType type);
    /// Always false: nothing is scheduled with a system here.
    bool HasScheduledNotificationOfType(OSNotificationType type) const;
    bool HasReceivedNotificationOfType(OSNotificationType type) const;
    std::optional<OSNotification> GetReceivedNotificationOfType(OSNotificationType type) const;
    void ClearReceivedNotificationOfType(OSNotificationType type);
    /// Forgets the received notifications of both kinds.
    void CancelLocalNotifications();
    /// As the system would deliver a notification: keeps it by kind and raises OnNotificationReceived.
    void Deliver(const OSNotification& notification);

    void Created() override;

    /// How many notifications were handed to the system (this run).
    int scheduledCount() const { return scheduled_; }

private:
    std::map<OSNotificationType, OSNotification> receivedNotifications;
    int scheduled_ = 0;
};

template <>
struct EnumNames<OSNotificationManager::OSNotificationType> {
    static constexpr std::pair<std::string_view, OSNotificationManager::OSNotificationType> list[] = {
        {"Void", OSNotificationManager::OSNotificationType::Void},
        {"DailyChallenge", OSNotificationManager::OSNotificationType::DailyChallenge}};
    static constexpr std::span<const std::pair<std::string_view, OSNotificationManager::OSNotificationType>> values{
        list};
};
