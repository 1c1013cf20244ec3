/*
 * Decides whether a challenge has started or expired, and completes it. Completion runs in a fixed
 * order: the flag, the reward, the onComplete listeners, then the two analytics hooks.
 */
#include "progression/challenges/challenge.h"

#include <typeinfo>

#include "progression/save/save.h"
#include "progression/save/storage.h"

Challenge::Challenge(std::shared_ptr<ChallengeReward> reward, std::string key, std::vector<std::string> params)
    : descriptionKey(std::move(key)), descriptionParams(std::move(params)), reward(std::move(reward)) {}

bool Challenge::hasStarted() const { return !hasStartTime() || DateTime::Now() >= startTime; }

// Exactly one day after the start is not yet expired; one tick more is.
bool Challenge::hasExpired() const {
    if (!hasStartTime()) return false;
    // Compared as ticks, so that a start near the end of the calendar cannot overflow.
    return (DateTime::Now() - startTime).Ticks() > TimeSpan::TicksPerDay;
}

void Challenge::BeforeRunStart(Player*, Save&) {}
void Challenge::AfterRunEnd(Player*, Save&) {}

bool Challenge::Equals(const Challenge* other) const { return other && typeid(*other) == typeid(*this); }

void Challenge::OnComplete(Save& save) {
    if (complete || !hasStarted()) return;
    // Set before the reward and the listeners run, so a nested call returns at the guard above.
    complete = true;
    if (reward) reward->Apply(save);
    // Walks a copy, so a listener may change onComplete without invalidating the loop.
    for (auto& listener : std::vector(onComplete)) listener(*this);
    if (const auto* character = GetReward<CharacterReward>(); character && logCharacterUnlocked)
        logCharacterUnlocked(character->character);
    if (logChallengeComplete) logChallengeComplete(*this);
}

void Challenge::Complete() { OnComplete(Storage::instance().save()); }
