#include "progression/save/social_ids.h"

#include "platform/core/log.h"
#include "platform/host/games_service.h"
#include "platform/storage/settings.h"

namespace SocialIds {

namespace {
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
    service.ReportProgress(id, ACHIEVEMENT_COMPLETE, [id](bool success) {
        if (!success) Log::Error("Error reporting achievement progress for: " + id);
    });
}

}  // namespace SocialIds
