/*
 * Puts cards under the panel, keeps the waiting ones in a queue and fades the whole panel through
 * its canvas group. Showing a card wakes a hidden panel and subscribes to the card's onClose; that
 * event brings up the next queued card or, when none is left, starts the fade-out. One fade is
 * held at a time, and whatever starts a new one first finishes the old, so the end step of a
 * fade-out has run before anything else is shown. Whether the panel is free is judged by count(),
 * which is worked out afresh from the active children.
 */
#include "screens/cards/notification_panel.h"

#include <vector>

#include "foundation/clock/realtime_stepper.h"
#include "platform/core/log.h"
#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/ui/canvas_group.h"
#include "progression/challenges/challenge_reward.h"
#include "progression/save/storage.h"
#include "screens/cards/notification.h"
#include "screens/localisation/localizers.h"

void NotificationPanel::Describe(Type<NotificationPanel>& type) {
    type.Base<Singleton<NotificationPanel>>()
        .Field("fadeInDuration", &NotificationPanel::fadeInDuration)
        .Field("fadeOutDuration", &NotificationPanel::fadeOutDuration)
        .Field("canvasGroup", &NotificationPanel::canvasGroup)
        .Field("defaultNotification", &NotificationPanel::defaultNotification)
        .Field("successNotification", &NotificationPanel::successNotification)
        .Field("errorNotification", &NotificationPanel::errorNotification)
        .Field("dailyChallengeCompleteNotification", &NotificationPanel::dailyChallengeCompleteNotification)
        .Field("dailyChallengeNotification", &NotificationPanel::dailyChallengeNotification)
        .Field("clock", &NotificationPanel::clock)
        .Property("count", &NotificationPanel::count)
        .Property("queued", &NotificationPanel::queued)
        .Action("ShowError", &NotificationPanel::ShowErrorKey)
        .Action("ShowSuccess", &NotificationPanel::ShowSuccessKey)
        .Action("ShowMessage", &NotificationPanel::ShowMessageKey)
        .Action("ShowDailyChallengeComplete", &NotificationPanel::ShowDailyChallengeCompleteAction)
        .Action("Close", &NotificationPanel::Close);
}

// A canvas group set in the scene wins; otherwise the one on the panel's own object is used.
void NotificationPanel::Created() {
    Singleton<NotificationPanel>::Created();
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    OSNotificationManager::OnNotificationReceived.Add(this, &NotificationPanel::OnOSNotificationReceived);
}

// A panel that already has a child by now, such as a card added before Started ran, stays awake.
void NotificationPanel::Started() {
    if (transform().childCount() == 0) gameObject().SetActive(false);
}

// The fade is finished first, so no end step is left to run later. The remaining cards are then
// taken down with the panel's handler removed from their onClose.
void NotificationPanel::Destroyed() {
    FinishFade();
    DestroyCards(true);
    OSNotificationManager::OnNotificationReceived.Remove(this, &NotificationPanel::OnOSNotificationReceived);
}

// Sleeping cards are left out. A panel that is still fading out after its last card closed is
// active but counts 0, so a new card is shown at once and does not wait in the queue.
int NotificationPanel::count() const {
    if (!gameObject().activeInHierarchy()) return 0;
    std::vector<Notification*> cards;
    gameObject().GetComponentsInChildren<Notification>(cards, false);
    return static_cast<int>(cards.size());
}

void NotificationPanel::QueueNotification(Notification* card) {
    if (!card) return;
    if (count() == 0) {
        AddNotification(card);
        return;
    }
    // A queued card waits unseen, and survives a scene change with the panel.
    card->transform().SetParent(nullptr, false);
    DontDestroyOnLoad(card->gameObject());
    card->gameObject().SetActive(false);
    // Held as a Ref, so a card destroyed while it waits reads as null and is passed over when its
    // turn comes.
    queue.push_back(Ref<Notification>(card));
}

// Finishing the old fade must come before the card is parented: the end of a fade-out destroys
// every card under the panel and hides it. The new card is still outside at that point, survives,
// and then wakes the panel with a fresh fade-in. On a panel that is already up no new fade starts,
// and a fade-in under way jumps to its end.
void NotificationPanel::AddNotification(Notification* card) {
    if (!card) return;
    FinishFade();
    if (!gameObject().activeInHierarchy()) {
        gameObject().SetActive(true);
        if (CanvasGroup* group = canvasGroup.get()) group->interactable = true;
        Fade(0, 1, fadeInDuration, false);
    }
    // A card coming from the queue was put to sleep there.
    card->gameObject().SetActive(true);
    card->transform().SetParent(&transform(), false);
    // The first sibling is drawn first, so the cards already up cover it.
    card->transform().SetSiblingIndex(0);
    card->onClose.Add(this, &NotificationPanel::OnNotificationClose);
    card->OnShown();
}

// The closed card has left the panel by now, so a count above 0 means that other cards are still
// up and the queue must wait. Dead entries are dropped until a live card is found: with a queue of
// one destroyed card and card A, both are popped, A is shown, the second count gives 1 and the
// panel stays open.
void NotificationPanel::OnNotificationClose() {
    if (count() == 0) {
        while (!queue.empty()) {
            Ref<Notification> next = queue.front();
            queue.pop_front();
            if (Notification* card = next.get()) {
                AddNotification(card);
                break;
            }
        }
    }
    if (count() == 0) Close();
}

// Finishing a fade-in first keeps it from raising the alpha against the fade-out. Presses are
// blocked from the start of the fade, and AddNotification allows them again when it wakes the
// panel.
void NotificationPanel::Close() {
    FinishFade();
    if (CanvasGroup* group = canvasGroup.get()) group->interactable = false;
    Fade(1, 0, fadeOutDuration, true);
}

Notification* NotificationPanel::ShowError(const std::string& key) { return Show(errorNotification, key); }
Notification* NotificationPanel::ShowSuccess(const std::string& key) { return Show(successNotification, key); }
Notification* NotificationPanel::ShowMessage(const std::string& key) { return Show(defaultNotification, key); }

Notification* NotificationPanel::Show(const Ref<GameObject>& original, const std::string& key) {
    const GameObject* from = original.get();
    if (!from) {
        Log::Error("[NotificationPanel] no card template for the message " + key);
        return nullptr;
    }
    Notification* card = Content::Instantiate(*from).GetComponent<Notification>();
    if (!card) {
        Log::Error("[NotificationPanel] the card template " + from->name + " has no Notification");
        return nullptr;
    }
    // Empty parameters, not none, so the text passes through Format. Key and parameters are set
    // before the card goes up, so it appears with its message.
    card->textParams = TextParams{};
    card->textKey = key;
    card->UpdateText();
    AddNotification(card);
    return card;
}

Notification* NotificationPanel::ShowDailyChallengeComplete() {
    Notification* card = nullptr;
    if (const GameObject* from = dailyChallengeCompleteNotification.get()) {
        card = Content::Instantiate(*from).GetComponent<Notification>();
        if (!card) Log::Error("[NotificationPanel] the card template " + from->name + " has no Notification");
    } else {
        Log::Error("[NotificationPanel] no card template for the completed daily challenge");
    }
    if (card) {
        if (Transform* line = card->transform().Find("view/challenge complete text"))
            if (TextLocalizer* localizer = line->gameObject().GetComponent<TextLocalizer>())
                localizer->SetParameters({"", ""});
        // The challenge just completed, as held: reading it through the turnover would replace one that has
        // expired since it was completed, and the card would name its successor.
        Save& save = Storage::instance().save();
        // When no challenge is held, the ordinary accessor supplies one.
        const std::shared_ptr<Challenge> done = save._dailyChallenge ? save._dailyChallenge : save.dailyChallenge();
        card->textKey = done->descriptionKey.value_or("");
        card->textParams = TextParams(done->descriptionParams.begin(), done->descriptionParams.end());
        card->UpdateText();
        // By the time of the press the next daily challenge is held; its reward names the chests to show. The
        // state is looked up again then, since a cloud restore may have replaced it.
        card->onClick.Add(&card->gameObject(), std::function<void()>([] {
            const std::shared_ptr<Challenge> next = Storage::instance().save().dailyChallenge();
            const auto* chest = next->GetReward<ChallengeRewardChest>();
            // A next challenge whose reward is not a chest makes the press do nothing beyond the
            // card's own closing.
            if (!chest) return;
            if (!startShowingChests) {
                Log::Warning("[NotificationPanel] no chest chain to show the daily challenge's chests");
                return;
            }
            // Chests of the reward's own type come first, they spin by themselves, and no
            // completion action is passed.
            startShowingChests(chest->type == ChestType::Vorn, {}, true);
        }));
        QueueNotification(card);
    }
    // Must follow the reading of the completed challenge above, since this replaces it. It stands
    // outside the card's branch so that a missing template does not hold up the next challenge.
    Storage::instance().save().NewDailyChallenge();
    return card;
}

// Other notification types are ignored. A template without a Notification gives null, which
// AddNotification accepts and drops.
void NotificationPanel::OnOSNotificationReceived(const OSNotificationManager::OSNotification& notification) {
    if (notification.notificationType != OSNotificationManager::OSNotificationType::DailyChallenge) return;
    const GameObject* from = dailyChallengeNotification.get();
    if (!from) return;
    AddNotification(Content::Instantiate(*from).GetComponent<Notification>());
}

void NotificationPanel::FinishFade() {
    // Finishing a fade-out runs its end: the cards go and the panel hides.
    if (fade && !fade->IsComplete()) fade->Finish();
}

// The starting alpha is set at once, without waiting for the tween's first step. The callbacks
// hold a Ref to the panel, so a tween that outlives it does nothing.
void NotificationPanel::Fade(float from, float to, float duration, bool hideAtEnd) {
    SetAlpha(from);
    Ref<NotificationPanel> self(this);
    auto updater = std::make_shared<LumoTween::FloatValueUpdater>(from, to, [self](float alpha) {
        if (NotificationPanel* panel = self.get()) panel->SetAlpha(alpha);
    });
    Action end;
    if (hideAtEnd)
        end = [self] {
            if (NotificationPanel* panel = self.get()) {
                panel->DestroyCards(false);
                panel->gameObject().SetActive(false);
            }
        };
    fade = LumoTween::Tween::Make(std::move(updater), duration, nullptr, std::move(end), false);
    // A tween that is complete as soon as it is made needs no clock.
    if (fade->IsComplete()) return;
    // The panel outlives scene changes, so its fade must too; otherwise a fade-out cut short would
    // leave the panel up.
    fade->SetDontRemoveOnLoad(true);
    Stepper* on = clock ? clock.get() : RealtimeStepper::instance();
    if (on) on->Add(fade);
}

void NotificationPanel::SetAlpha(float alpha) {
    if (CanvasGroup* group = canvasGroup.get()) group->alpha = alpha;
}

// Sleeping cards are included. The cards are gathered into a list first, since detaching them
// changes the children being searched. Each is detached and put to sleep before Destroy, so
// count() no longer sees it. No onClose is raised here.
void NotificationPanel::DestroyCards(bool unsubscribe) {
    std::vector<Notification*> cards;
    gameObject().GetComponentsInChildren<Notification>(cards, true);
    for (Notification* card : cards) {
        if (unsubscribe) card->onClose.Remove(this, &NotificationPanel::OnNotificationClose);
        card->transform().SetParent(nullptr, false);
        card->gameObject().SetActive(false);
        ::Destroy(card->gameObject());
    }
}
