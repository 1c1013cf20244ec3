/*
 * Keeps two cards in step with the save's daily challenge by reading it again on every frame, so
 * neither card holds a challenge of its own. Whether that challenge has started decides
 * everything: the button picks the card by it, and each card closes itself when the answer no
 * longer fits. Closing the challenge card records the challenge as viewed, which changes its title
 * line at the next showing. The countdown card also ties its switch to the stored reminder
 * setting.
 */
#include "screens/cards/daily_challenge_cards.h"

#include <cmath>

#include "platform/scene/content.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "progression/save/storage.h"
#include "screens/cards/notification_panel.h"
#include "screens/localisation/localizers.h"
#include "screens/widgets/toggle_button.h"

namespace {

/// Whole hours (rounded down), minutes and seconds of a span that has not run out.
TextParams HoursMinutesSeconds(TimeSpan span) {
    // A negative span counts as zero. 3725.9 seconds become 3725 whole ones, giving 1, 2 and 5;
    // hours do not wrap at a day, so 90000 seconds give 25, 0 and 0.
    const double seconds = std::max(0.0, span.TotalSeconds());
    const auto whole = static_cast<std::int64_t>(std::floor(seconds));
    return {whole / 3600, (whole / 60) % 60, whole % 60};
}

}  // namespace

namespace DailyReminders {
// Reminders count as on until a setting has been stored.
bool Enabled() { return Preferences::GetInt("notifications", 1) != 0; }
void SetEnabled(bool on) { Preferences::SetInt("notifications", on ? 1 : 0); }
}  // namespace DailyReminders

void DailyChallengeCountdownNotification::Describe(Type<DailyChallengeCountdownNotification>& type) {
    type.Base<Notification>()
        .Field("toggle", &DailyChallengeCountdownNotification::toggle)
        .Field("initialized", &DailyChallengeCountdownNotification::initialized)
        .Action("OnToggleChange", &DailyChallengeCountdownNotification::OnToggleChange);
}

void DailyChallengeCountdownNotification::Destroyed() {
    Notification::Destroyed();
    if (ToggleButton* button = toggle.get())
        button->valueChanged.Remove(this, &DailyChallengeCountdownNotification::OnToggleChange);
}

void DailyChallengeCountdownNotification::OnShown() {
    // The flag keeps a second showing from adding the handler twice, which would run it twice for
    // one change.
    if (ToggleButton* button = toggle.get(); button && !listening_) {
        button->valueChanged.Add(this, &DailyChallengeCountdownNotification::OnToggleChange);
        listening_ = true;
    }
    if (ToggleButton* button = toggle.get()) button->gameObject().SetActive(false);
    UpdateText();
    Notification::OnShown();
    // Set while hidden, so that it neither clicks nor slides; it shows again set.
    if (ToggleButton* button = toggle.get()) {
        button->SetIsOn(DailyReminders::Enabled());
        button->gameObject().SetActive(true);
    }
    // Set last, so that on the first showing a change raised by the setup above is not written
    // back as the player's choice.
    initialized = true;
}

void DailyChallengeCountdownNotification::OnToggleChange(bool on) {
    Notification::Click();
    if (initialized) DailyReminders::SetEnabled(on);
}

void DailyChallengeCountdownNotification::ShowCountdown(TimeSpan untilStart) {
    SetTextKey("challenge_daily_countdown_format", HoursMinutesSeconds(untilStart));
}

void DailyChallengeCountdownNotification::Frame() {
    std::shared_ptr<Challenge> daily = Storage::instance().save().dailyChallenge();
    // Returns after closing, because the start now lies in the past and there is nothing left to
    // count down.
    if (daily->hasStarted()) {
        Close();
        return;
    }
    ShowCountdown(daily->startTime - DateTime::Now());
}

void DailyChallengeNotification::Describe(Type<DailyChallengeNotification>& type) {
    type.Base<Notification>().Field("titleText", &DailyChallengeNotification::titleText);
}

void DailyChallengeNotification::Frame() {
    std::shared_ptr<Challenge> daily = Storage::instance().save().dailyChallenge();
    if (!daily->hasStarted()) {
        Close();
        return;
    }
    if (TextLocalizer* line = titleText.get()) {
        // A challenge lasts one day from its start: begun at 09:00, it has 21, 30 and 0 left at
        // 11:30. The viewed mark is set on closing, so the "new" line stays for the whole first
        // showing.
        if (daily->viewed)
            line->SetKey("challenge_time_remaining_format",
                         HoursMinutesSeconds(daily->startTime + TimeSpan(1, 0, 0, 0) - DateTime::Now()));
        else
            line->SetKey("challenge_new_daily", TextParams{});
    }
    const std::string key = daily->descriptionKey.value_or("");
    TextParams params(daily->descriptionParams.begin(), daily->descriptionParams.end());
    if (std::optional<std::string> progress = daily->GetProgressString()) {
        // The progress follows the description, in parentheses.
        textParams = params;
        textKey = key;
        // The body text must be set before the progress is appended, since the suffix goes onto
        // whatever the body holds at that moment.
        UpdateText();
        if (Text* body = text.get()) body->SetText(body->GetText() + " (" + *progress + ")");
        return;
    }
    SetTextKey(key, params);
}

void DailyChallengeNotification::Close() {
    Notification::Close();
    Save& save = Storage::instance().save();
    std::shared_ptr<Challenge> daily = save.dailyChallenge();
    // When the card closes because the save has moved on to a challenge that has not started, that
    // next one must not be marked, or it would never be announced as new.
    if (daily->hasStarted()) daily->viewed = true;
    save.MarkSignificantChange();
}

void ChallengeButton::Describe(Type<ChallengeButton>& type) {
    type.Base<Component>()
        .Field("challengePrefab", &ChallengeButton::challengePrefab)
        .Field("challengeCountdownPrefab", &ChallengeButton::challengeCountdownPrefab)
        .Action("OnClick", &ChallengeButton::OnClick);
}

void ChallengeButton::OnClick() {
    const bool started = Storage::instance().save().dailyChallenge()->hasStarted();
    const GameObject* from = (started ? challengePrefab : challengeCountdownPrefab).get();
    NotificationPanel* panel = NotificationPanel::instance();
    // Checked before instantiating, so that no card is created without a panel to queue it.
    if (!from || !panel) return;
    panel->QueueNotification(Content::Instantiate(*from).GetComponent<Notification>());
}
