#pragma once
// The game's analytics: each operation sends one named event with its values in a fixed order to the custom-event
// receiver, whatever the player's tracking choice; nothing comes back and a failure stays out of the caller's way.
// The analytics session is separate: it starts only once tracking is allowed. Kinds are sent as the names of the
// game's enumerations and classes ("Vorn", "ChestRewardColor", "KillChallenge"), characters by display name.

#include <functional>
#include <string>

#include "services/analytics/analytics_event.h"

namespace Analytics {

/// Where events go; by default the data folder's analytics file. Tests and the drive tool may replace it.
using Receiver = std::function<void(const AnalyticsEvent&)>;
void SetReceiver(Receiver receiver);
/// Back to the data folder's file.
void UseDataFolder();

/// Starts the analytics session with the analytics key (the setting "analytics.key"); once per scene start that
/// allows tracking. Counted and logged here.
void StartSession();
int sessionsStarted();

void Send(const AnalyticsEvent& event);

void LogCoinsSpent(const std::string& item, const std::string& type, int64_t cost);
void LogDeath(const std::string& characterName, float runtime, const std::string& portal, int64_t score,
              int32_t distance, int32_t gold, int32_t chests, const std::string& killerName, int32_t coinsSaved);
void LogInterstitialShow(const std::string& source);
void LogAdWatch(const std::string& source, const std::string& result);
void LogIAP(const std::string& productId, const std::string& result, const std::string& reason);
void LogCharacterReset(const std::string& characterName);
void LogCharacterUnlocked(const std::string& characterName);
/// "challenge_complete" with the challenge's class name, then "character_revealed" when `revealedCharacter` (the
/// display name of a character reward) is not empty.
void LogChallengeComplete(const std::string& challengeType, const std::string& revealedCharacter = {});
void LogCharacterRevealed(const std::string& characterName);
/// "chest_opened", then "skin_unlocked" for a skin prize ("ChestRewardColor") with the character and skin names.
void LogChestOpened(const std::string& chestType, const std::string& rewardType, const std::string& rewardTier,
                    const std::string& skinCharacter = {}, const std::string& skinName = {});
void LogSkinUnlocked(const std::string& characterName, const std::string& skinName);
void LogNotification(const std::string& type, const std::string& result);

/// The killer's name as the death event gives it: the object's name without "(Clone)", "lifebar_depleted" when the
/// life bar ran empty, else "unknown".
std::string KillerName(const std::string& objectName, bool lifebarDepleted);

}  // namespace Analytics
