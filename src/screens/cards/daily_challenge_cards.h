#pragma once
// The daily challenge's cards and the character select's button that opens them. The cards follow the save's daily
// challenge live: the countdown card counts down to the next challenge's start and closes when it starts; the
// challenge card shows the challenge with its time left (or that it is new) and closes once it is no longer on.

#include "platform/core/date_time.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "screens/cards/notification.h"

class GameObject;
class TextLocalizer;
class ToggleButton;

class DailyChallengeCountdownNotification : public Notification {
public:
    static void Describe(Type<DailyChallengeCountdownNotification>& type);

    /// The reminder switch (local notifications on or off).
    Ref<ToggleButton> toggle;
    bool initialized = false;

    /// Bound to the switch: a change counts as a press on the card, and, once shown, sets the reminders.
    void OnToggleChange(bool on);
    /// The body for a time left before the start: "Next Daily Challenge In\n01:02:03".
    void ShowCountdown(TimeSpan untilStart);

    void OnShown() override;
    void Frame() override;
    void Destroyed() override;

private:
    bool listening_ = false;
};

class DailyChallengeNotification : public Notification {
public:
    static void Describe(Type<DailyChallengeNotification>& type);

    /// The timer line.
    Ref<TextLocalizer> titleText;

    void Close() override;
    void Frame() override;
};

/// The daily-challenge button of the character select.
class ChallengeButton : public Component {
public:
    static void Describe(Type<ChallengeButton>& type);

    Ref<GameObject> challengePrefab, challengeCountdownPrefab;

    /// Queues the challenge card while the daily challenge is on, else the countdown card.
    void OnClick();
};

/// The stored reminder setting, as the settings panel keeps it.
namespace DailyReminders {
bool Enabled();
void SetEnabled(bool on);
}  // namespace DailyReminders
