/*
 * Fills static callbacks of the save, challenge and level code with functions that reach the card
 * panel, analytics and notifications. None of the callbacks captures anything: each finds its
 * target when it is called, so Install can run before those objects exist.
 */
#include "app/progression_hooks.h"

#include "board/level/level_generator.h"
#include "platform/storage/preferences.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/storage.h"
#include "screens/cards/notification.h"
#include "screens/cards/notification_panel.h"
#include "services/analytics/analytics.h"
#include "services/os_notification_manager.h"

void ProgressionHooks::Install() {
    // The result tells the caller whether a panel was there to take the error.
    Storage::showError = [](const std::string& key) {
        NotificationPanel* panel = NotificationPanel::instance();
        if (panel) panel->ShowError(key);
        return panel != nullptr;
    };
    Storage::showSuccess = [](const std::string& key, std::function<void()> onPress) {
        NotificationPanel* panel = NotificationPanel::instance();
        Notification* card = panel ? panel->ShowSuccess(key) : nullptr;
        // The handler is added only when a card was made and the caller passed a function, so an
        // empty function is never registered.
        if (card && onPress) card->onClick.Add(card, std::move(onPress));
    };
    Challenge::logCharacterUnlocked = [](Character character) {
        Analytics::LogCharacterUnlocked(CharacterPrefabs::GetCharacterName(character));
    };
    Challenge::logChallengeComplete = [](const Challenge& challenge) {
        const auto* reward = challenge.GetReward<CharacterReward>();
        // A challenge whose reward is not a character is logged with an empty character name.
        Analytics::LogChallengeComplete(challenge.className(),
                                        reward ? CharacterPrefabs::GetCharacterName(reward->character) : "");
    };
    Save::scheduleDailyChallengeReminder = [](const Challenge&) {
        OSNotificationManager* notifications = OSNotificationManager::instance();
        if (!notifications || Preferences::GetInt("notifications", 1) == 0) return;
        notifications->ScheduleNotification(notifications->ScheduleDailyChallengeNotification());
    };
    // Evaluated on each call, so it follows the save as it changes.
    LevelGenerator::anyCharacterLevelledUp = [] { return Storage::instance().save().HasLeveledUpAnyCharacter(); };
}
