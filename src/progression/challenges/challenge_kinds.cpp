/*
 * Measures the goals of the challenge kinds. The kill and move challenges subscribe to events in
 * BeforeRunStart, count during the run, and unsubscribe in AfterRunEnd or in their destructors,
 * since the handlers capture this. The score, level, coin, distance and streak challenges keep no
 * counts and read the player in AfterRunEnd, so a null player completes nothing there. A goal met
 * leads to OnComplete, which ignores repeats.
 */
#include "progression/challenges/challenge_kinds.h"

#include <algorithm>

#include "foundation/core/colors.h"
#include "progression/save/save.h"
#include "run/enemies/enemy.h"
#include "run/health/killable.h"

namespace {
std::vector<std::string> BlueNumber(std::int32_t n) { return {Colors::RichTextBlue(n)}; }
}  // namespace

KillChallenge::KillChallenge(std::int32_t killsRequired, std::string categoryToKill, std::string key,
                             std::shared_ptr<ChallengeReward> reward, bool singleRun)
    : Challenge(std::move(reward), std::move(key), BlueNumber(killsRequired)),
      killsRequired(killsRequired),
      categoryToKill(std::move(categoryToKill)),
      singleRun(singleRun) {}

KillChallenge::~KillChallenge() { StopListening(); }

std::optional<std::string> KillChallenge::GetProgressString() const { return Colors::RichTextBlue(kills); }

void KillChallenge::BeforeRunStart(Player*, Save&) {
    if (singleRun) kills = 0;
    // Drops a handler left from an earlier start; with two of them one kill would count twice.
    StopListening();
    listener_ = Killable::onAnyKilled.Add(nullptr, [this](Killable* killed, HealthEffector*) {
        // The count stops at INT32_MAX, as signed overflow is undefined.
        if (killed && killed->HasCategory(categoryToKill) && kills < INT32_MAX) ++kills;
    });
}

// Needs no player, and a second call finds the same count. With 40 required, 25 kills in one run
// and 15 in the next complete it, unless singleRun set the count back to 0 between them.
void KillChallenge::AfterRunEnd(Player*, Save& save) {
    StopListening();
    if (kills >= killsRequired) OnComplete(save);
}

// The required count is not compared: 100 bandits and 125 bandits are equal.
bool KillChallenge::Equals(const Challenge* other) const {
    const auto* kill = dynamic_cast<const KillChallenge*>(other);
    return Challenge::Equals(other) && kill && kill->categoryToKill == categoryToKill;
}

// An id of 0 means not subscribed, so repeated calls do nothing.
void KillChallenge::StopListening() {
    if (listener_) Killable::onAnyKilled.Remove(listener_);
    listener_ = 0;
}

NoKillChallenge::NoKillChallenge(std::int32_t movesRequired, std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_no_kill", BlueNumber(movesRequired)),
      movesRequired(movesRequired) {}

NoKillChallenge::~NoKillChallenge() { StopListening(); }

void NoKillChallenge::BeforeRunStart(Player* player, Save&) {
    StopListening();
    // A kill closes the stretch: 12 moves, a kill and 20 more moves leave 12 in highestMoves until
    // the run's end raises it to 20.
    killListener_ = Enemy::onKilled.Add(nullptr, [this](Enemy*, HealthEffector*) {
        highestMoves = std::max(highestMoves, moves);
        moves = 0;
    });
    if (player) {
        player_ = player;
        moveListener_ = player->onMoveStart.Add(nullptr, [this](Index2) {
            if (moves < INT32_MAX) ++moves;
        });
    }
    // A stretch does not carry over into the next run, while highestMoves does.
    moves = 0;
}

void NoKillChallenge::AfterRunEnd(Player*, Save& save) {
    // Counts the stretch still open at the end, which no kill has closed.
    highestMoves = std::max(highestMoves, moves);
    StopListening();
    if (highestMoves >= movesRequired) OnComplete(save);
}

void NoKillChallenge::StopListening() {
    if (killListener_) Enemy::onKilled.Remove(killListener_);
    killListener_ = 0;
    // The player may be gone by now; then there is no event to leave and the id is just cleared.
    if (Player* player = player_.get(); player && moveListener_) player->onMoveStart.Remove(moveListener_);
    moveListener_ = 0;
    player_ = nullptr;
}

ScoreChallenge::ScoreChallenge(std::int32_t score, std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_score", BlueNumber(score)), score(score) {}

void ScoreChallenge::AfterRunEnd(Player* player, Save& save) {
    if (player && player->points >= score) OnComplete(save);
}

CharacterLvlChallenge::CharacterLvlChallenge(std::int32_t level, std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_character_lvl", BlueNumber(level)),
      characterLvlRequired(level) {}

// The level comes from the saved stats of the player's character; without stats nothing completes.
void CharacterLvlChallenge::AfterRunEnd(Player* player, Save& save) {
    if (!player) return;
    const CharacterStats* stats = save.GetCharacter(player->type);
    if (stats && stats->GetLevel() >= characterLvlRequired) OnComplete(save);
}

CoinCollectionChallenge::CoinCollectionChallenge(std::int32_t coins, std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_coin_collection", {Colors::RichTextGold(coins)}),
      coinsRequired(coins) {}

void CoinCollectionChallenge::AfterRunEnd(Player* player, Save& save) {
    if (player && player->coins >= coinsRequired) OnComplete(save);
}

DistanceChallenge::DistanceChallenge(std::int32_t rows, std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_distance", BlueNumber(rows)), distance(rows) {}

void DistanceChallenge::AfterRunEnd(Player* player, Save& save) {
    if (player && player->distance() >= distance) OnComplete(save);
}

KillStreakChallenge::KillStreakChallenge(std::int32_t streak, std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_kill_streak", BlueNumber(streak)),
      killStreakRequired(streak) {}

void KillStreakChallenge::AfterRunEnd(Player* player, Save& save) {
    if (player && player->bestKillStreak >= killStreakRequired) OnComplete(save);
}

// Inherits the empty run hooks, so the end of a run does not complete it.
FirstDailyChallenge::FirstDailyChallenge(std::shared_ptr<ChallengeReward> reward)
    : Challenge(std::move(reward), "challenge_description_first_daily_challenge", {}) {}
