#pragma once
// A goal with a reward. The saved challenge list holds the character-unlock challenges and the save holds one daily
// challenge. A run gives every started challenge BeforeRunStart when it starts and AfterRunEnd when the character
// dies and again when the run scene goes; each kind tests its goal in AfterRunEnd and completes itself, which applies
// the reward to the save at once and only once. Challenges are stored in the save file with their reward.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "progression/challenges/challenge_reward.h"

class Player;
class Save;

class Challenge {
public:
    /// The minimum date: a challenge with it as its start has no start time and always runs.
    static constexpr DateTime EMPTY_DATETIME{};

    /// Hooks of the analytics logger, which stands on a higher floor; empty while it is absent.
    static inline std::function<void(const Challenge&)> logChallengeComplete;
    static inline std::function<void(Character)> logCharacterUnlocked;

    virtual ~Challenge() = default;

    /// The class name under which the save file stores the kind.
    virtual const char* className() const = 0;

    bool hasStartTime() const { return startTime != EMPTY_DATETIME; }
    /// True without a start time; otherwise the local time now is at or after it.
    bool hasStarted() const;
    /// False without a start time; otherwise more than one day has passed since the start.
    bool hasExpired() const;

    /// The progress line of the character select; none for most kinds.
    virtual std::optional<std::string> GetProgressString() const { return std::nullopt; }
    /// `player` is null once the run scene has gone.
    virtual void BeforeRunStart(Player* player, Save& save);
    virtual void AfterRunEnd(Player* player, Save& save);
    /// Of exactly the same kind; kill challenges also compare their category.
    virtual bool Equals(const Challenge* other) const;

    /// Completes the challenge and applies its reward, unless it has not started or is complete already.
    void OnComplete(Save& save);
    /// OnComplete with the state that the keeper holds.
    void Complete();

    template <class T>
    const T* GetReward() const {
        return dynamic_cast<const T*>(reward.get());
    }

    // Stored members of every kind, in the order the save file holds them; the listeners of `onComplete` are not
    // stored.
    std::vector<std::function<void(Challenge&)>> onComplete;
    DateTime startTime = EMPTY_DATETIME;
    std::optional<std::string> description;
    std::optional<std::string> descriptionKey;
    /// The description's parameters, already wrapped in their colour markup.
    std::vector<std::string> descriptionParams;
    std::shared_ptr<ChallengeReward> reward;
    bool viewed = false;
    bool complete = false;

protected:
    Challenge() = default;
    Challenge(std::shared_ptr<ChallengeReward> reward, std::string descriptionKey, std::vector<std::string> params);
};
