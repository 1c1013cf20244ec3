#pragma once
// The kinds of challenge. Kill and move challenges count through the run's events between BeforeRunStart and
// AfterRunEnd and keep their counts in the save; the others test the run's results when it ends.

#include <cstdint>
#include <string>

#include "platform/core/ref.h"
#include "progression/challenges/challenge.h"
#include "run/player/player.h"

/// Kills of any killable that carries a category, by anyone; counted across runs unless single-run.
class KillChallenge : public Challenge {
public:
    KillChallenge() = default;
    KillChallenge(std::int32_t killsRequired, std::string categoryToKill, std::string descriptionKey,
                  std::shared_ptr<ChallengeReward> reward, bool singleRun);
    ~KillChallenge() override;
    KillChallenge(const KillChallenge&) = delete;
    KillChallenge& operator=(const KillChallenge&) = delete;

    const char* className() const override { return "KillChallenge"; }
    std::optional<std::string> GetProgressString() const override;
    void BeforeRunStart(Player* player, Save& save) override;
    void AfterRunEnd(Player* player, Save& save) override;
    bool Equals(const Challenge* other) const override;

    std::int32_t killsRequired = 0;
    std::string categoryToKill;
    bool singleRun = false;
    std::int32_t kills = 0;

private:
    void StopListening();
    std::uint64_t listener_ = 0;
};

/// A stretch of moves without any enemy dying; the best stretch since the challenge was made counts.
class NoKillChallenge : public Challenge {
public:
    NoKillChallenge() = default;
    NoKillChallenge(std::int32_t movesRequired, std::shared_ptr<ChallengeReward> reward);
    ~NoKillChallenge() override;
    NoKillChallenge(const NoKillChallenge&) = delete;
    NoKillChallenge& operator=(const NoKillChallenge&) = delete;

    const char* className() const override { return "NoKillChallenge"; }
    void BeforeRunStart(Player* player, Save& save) override;
    void AfterRunEnd(Player* player, Save& save) override;

    std::int32_t movesRequired = 0;
    std::int32_t highestMoves = 0;
    std::int32_t moves = 0;

private:
    void StopListening();
    std::uint64_t killListener_ = 0;
    std::uint64_t moveListener_ = 0;
    Ref<Player> player_;
};

/// Points in one run at or above the target.
class ScoreChallenge : public Challenge {
public:
    ScoreChallenge() = default;
    ScoreChallenge(std::int32_t score, std::shared_ptr<ChallengeReward> reward);
    const char* className() const override { return "ScoreChallenge"; }
    void AfterRunEnd(Player* player, Save& save) override;
    std::int32_t score = 0;
};

/// The run's character at or above a level.
class CharacterLvlChallenge : public Challenge {
public:
    CharacterLvlChallenge() = default;
    CharacterLvlChallenge(std::int32_t characterLvlRequired, std::shared_ptr<ChallengeReward> reward);
    const char* className() const override { return "CharacterLvlChallenge"; }
    void AfterRunEnd(Player* player, Save& save) override;
    std::int32_t characterLvlRequired = 0;
};

/// Gold collected in one run.
class CoinCollectionChallenge : public Challenge {
public:
    CoinCollectionChallenge() = default;
    CoinCollectionChallenge(std::int32_t coinsRequired, std::shared_ptr<ChallengeReward> reward);
    const char* className() const override { return "CoinCollectionChallenge"; }
    void AfterRunEnd(Player* player, Save& save) override;
    std::int32_t coinsRequired = 0;
};

/// Rows reached in one run.
class DistanceChallenge : public Challenge {
public:
    DistanceChallenge() = default;
    DistanceChallenge(std::int32_t distance, std::shared_ptr<ChallengeReward> reward);
    const char* className() const override { return "DistanceChallenge"; }
    void AfterRunEnd(Player* player, Save& save) override;
    std::int32_t distance = 0;
};

/// The run's best kill streak.
class KillStreakChallenge : public Challenge {
public:
    KillStreakChallenge() = default;
    KillStreakChallenge(std::int32_t killStreakRequired, std::shared_ptr<ChallengeReward> reward);
    const char* className() const override { return "KillStreakChallenge"; }
    void AfterRunEnd(Player* player, Save& save) override;
    std::int32_t killStreakRequired = 0;
};

/// The first daily challenge, "Explore the Forest": completed from outside, by the results screen.
class FirstDailyChallenge : public Challenge {
public:
    FirstDailyChallenge() = default;
    explicit FirstDailyChallenge(std::shared_ptr<ChallengeReward> reward);
    const char* className() const override { return "FirstDailyChallenge"; }
};
