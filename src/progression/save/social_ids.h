#pragma once
// The identifiers under which the game reports to the games service: four leaderboards and five achievements. They
// are configuration: the settings "social.<name>" (for example "social.level_up_to_5"), by default the name itself.
// Every achievement is reported as complete at once, and only while the player is signed in; nothing is queued.

#include <cstdint>
#include <functional>
#include <string>

namespace SocialIds {

/// The progress that marks an achievement complete.
inline constexpr double ACHIEVEMENT_COMPLETE = 100.0;

std::string score();
std::string distance();
std::string kill_streak();
std::string gold_collected();
std::string buy_first_skill();
std::string level_up_to_5();
std::string level_up_to_10();
std::string unlock_second_character();
std::string discover_new_skin();

/// Reports the achievement as complete when the player is signed in; a failed answer logs
/// "Error reporting achievement progress for: " and the identifier.
void ReportAchievement(const std::string& id);

/// What a run reports to the leaderboards when the character dies.
struct RunScores {
    std::int64_t points = 0;
    std::int64_t distance = 0;
    std::int64_t killStreak = 0;
    std::int64_t gold = 0;
};

/// Reports the run's results once, while the player is signed in: points, distance, best kill streak and gold
/// collected, in that order, each to its leaderboard. `onResult` hears each answer with its leaderboard's
/// identifier; when empty a failed answer is logged. Nothing is reported, or queued, while signed out.
void ReportRunScores(const RunScores& scores,
                     std::function<void(const std::string& board, bool success)> onResult = {});

}  // namespace SocialIds
