#pragma once
// The card panel: shows pop-up cards over the current screen and keeps, first in first out, the cards that wait for
// it to be free. It fades itself in and out on the real-time clock, so cards come and go while the game is paused,
// and it outlives scene changes with its queue (it stands on the persistent singletons object). Cards shown with
// AddNotification are drawn beneath the cards already up.

#include <deque>
#include <functional>
#include <string>

#include "foundation/core/singleton.h"
#include "foundation/tween/tween.h"
#include "platform/core/ref.h"
#include "services/os_notification_manager.h"

class CanvasGroup;
class Notification;
class Stepper;

class NotificationPanel : public Singleton<NotificationPanel> {
public:
    static void Describe(Type<NotificationPanel>& type);

    /// Seconds of real time.
    float fadeInDuration = 1;
    float fadeOutDuration = 1;
    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> defaultNotification, successNotification, errorNotification, dailyChallengeCompleteNotification,
        dailyChallengeNotification;
    /// The clock of the fades; the real-time clock when empty.
    Ref<Stepper> clock;

    /// Shows the card at once when none is up, else queues it.
    void QueueNotification(Notification* card);
    /// Shows the card at once, beneath any cards already up.
    void AddNotification(Notification* card);
    /// Cards made from the error, success and plain templates with a message key that has no placeholders, shown at
    /// once. Null when the template is missing.
    Notification* ShowError(const std::string& key);
    Notification* ShowSuccess(const std::string& key);
    Notification* ShowMessage(const std::string& key);
    /// Queues the daily-challenge-complete card for the daily challenge just completed and starts the next daily
    /// challenge at once; pressing the card shows the chests of the reward. Null when the template is missing (the
    /// next challenge is started all the same).
    Notification* ShowDailyChallengeComplete();
    /// Starts the chest pop-ups (vorn chests first, completion action, automatic spinning). The chest chain stands on
    /// a higher floor and installs it; while it is empty a press on the daily-complete card only logs.
    static inline std::function<void(bool vornFirst, std::function<void()> onComplete, bool autoSpin)>
        startShowingChests;

    /// Fades the panel out; at the end the cards under it are destroyed without their onClose. Queued cards stay.
    void Close();
    /// Active cards under the panel while it shows; 0 while hidden.
    int count() const;
    int queued() const { return static_cast<int>(queue.size()); }

    void OnNotificationClose();
    void OnOSNotificationReceived(const OSNotificationManager::OSNotification& notification);

    void Created() override;
    void Started() override;
    void Destroyed() override;

private:
    Notification* Show(const Ref<GameObject>& original, const std::string& key);
    void ShowErrorKey(std::string key) { ShowError(key); }
    void ShowSuccessKey(std::string key) { ShowSuccess(key); }
    void ShowMessageKey(std::string key) { ShowMessage(key); }
    void ShowDailyChallengeCompleteAction() { ShowDailyChallengeComplete(); }
    void FinishFade();
    void Fade(float from, float to, float duration, bool hideAtEnd);
    void DestroyCards(bool unsubscribe);
    void SetAlpha(float alpha);

    std::deque<Ref<Notification>> queue;
    LumoTween::TweenPtr fade;
};
