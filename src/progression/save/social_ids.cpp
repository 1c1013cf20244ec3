/*
 * Looks up configurable identifiers and sends achievements and run results under them to the games
 * service. Both report functions first check the sign-in and return silently without it. Answers
 * arrive in callbacks, which therefore own copies of all they use.
 */
#include "progression/save/social_ids.h"

#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/storage/settings.h"

namespace SocialIds {

namespace {
// The setting is looked up at each call and nothing is kept here; without a setting, "score" is
// its own identifier.
std::string Id(const char* name) { return Settings::GetString(std::string("social.") + name, name); }
}  // namespace

std::string score() { return Id("score"); }
std::string distance() { return Id("distance"); }
std::string kill_streak() { return Id("kill_streak"); }
std::string gold_collected() { return Id("gold_collected"); }
std::string buy_first_skill() { return Id("buy_first_skill"); }
std::string level_up_to_5() { return Id("level_up_to_5"); }
std::string level_up_to_10() { return Id("level_up_to_10"); }
std::string unlock_second_character() { return Id("unlock_second_character"); }
std::string discover_new_skin() { return Id("discover_new_skin"); }

void ReportAchievement(const std::string& id) {
    GamesService& service = GamesService::Current();
    if (!service.isSignedIn()) return;
    // The identifier is captured by value, since the caller's string may be gone when the answer
    // comes.
    service.ReportProgress(id, ACHIEVEMENT_COMPLETE, [id](bool success) {
        if (!success) Log::Error("Error reporting achievement progress for: " + id);
    });
}

void ReportRunScores(const RunScores& scores, std::function<void(const std::string& board, bool success)> onResult) {
    GamesService& service = GamesService::Current();
    if (!service.isSignedIn()) return;
    // Each identifier is paired with its value here, and the array order is the order of sending.
    // Zero results are sent too.
    const std::pair<std::string, std::int64_t> reports[] = {{score(), scores.points},
                                                            {distance(), scores.distance},
                                                            {kill_streak(), scores.killStreak},
                                                            {gold_collected(), scores.gold}};
    for (const auto& [board, value] : reports)
        service.ReportScore(value, board, [board, value, onResult](bool success) {
            // A given onResult replaces the logging altogether: it hears successes and failures,
            // and failures are then not logged here.
            if (onResult)
                onResult(board, success);
            else if (!success)
                Log::Error("Error reporting score " + std::to_string(value) + " to the leaderboard: " + board);
        });
}

}  // namespace SocialIds
