/*
 * Turns happenings in the game into named events and hands each one to a single replaceable
 * receiver. Every Log function builds its event with chained Add calls and passes it to Send,
 * which calls the receiver if one is set and otherwise writes to the data folder's file. Two of
 * them can send a second event after their own. The session counter stands apart: sending does not
 * need a started session.
 */
#include "services/analytics/analytics.h"

#include <optional>

#include "foundation/core/app_services.h"
#include "platform/core/log.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/settings.h"
#include "services/analytics/analytics_file.h"

namespace {

// A static inside the function is built on first use, so it is ready even for a caller that runs
// during static initialisation. An empty receiver means the data folder's file.
Analytics::Receiver& CurrentReceiver() {
    static Analytics::Receiver receiver;
    return receiver;
}

void ToDataFolder(const AnalyticsEvent& event) {
    static std::optional<AnalyticsFile> file;
    static std::filesystem::path folder;
    // The file object is rebuilt when the data folder changes, and only then is analytics.maxBytes
    // read again.
    if (!file || folder != DataFolder::Path()) {
        folder = DataFolder::Path();
        int cap = Settings::GetInt("analytics.maxBytes", static_cast<int>(AnalyticsFile::kDefaultMaxBytes));
        // The floor also keeps a negative setting from turning into a huge unsigned limit: -1
        // becomes 1024, while 5000 stays 5000.
        file.emplace(folder, static_cast<uintmax_t>(std::max(cap, 1024)));
    }
    file->Write(event);
}

int sessions = 0;

}  // namespace

void Analytics::SetReceiver(Receiver receiver) { CurrentReceiver() = std::move(receiver); }

void Analytics::UseDataFolder() { CurrentReceiver() = nullptr; }

void Analytics::StartSession() {
    ++sessions;
    Log::Info("[Analytics] session started" +
              std::string(Settings::GetString("analytics.key").empty() ? " without a key" : ""));
}

int Analytics::sessionsStarted() { return sessions; }

void Analytics::Send(const AnalyticsEvent& event) {
    if (CurrentReceiver())
        CurrentReceiver()(event);
    else
        ToDataFolder(event);
}

void Analytics::LogCoinsSpent(const std::string& item, const std::string& type, int64_t cost) {
    // The temporary event lives only until Send returns, so a receiver that wants to keep it must
    // take a copy.
    Send(AnalyticsEvent{"coins_spent", {}}.Add("name", item).Add("type", type).Add("cost", cost));
}

void Analytics::LogDeath(const std::string& characterName, float runtime, const std::string& portal, int64_t score,
                         int32_t distance, int32_t gold, int32_t chests, const std::string& killerName,
                         int32_t coinsSaved) {
    // The parameter types decide how a receiver sees the numbers: score goes as 64-bit, run_time
    // as a float, and distance, gold, chests and coins_saved as 32-bit.
    Send(AnalyticsEvent{"death", {}}
             .Add("character", characterName)
             .Add("run_time", runtime)
             .Add("portal", portal)
             .Add("score", score)
             .Add("distance", distance)
             .Add("gold", gold)
             .Add("chests", chests)
             .Add("killer", killerName)
             .Add("coins_saved", coinsSaved));
}

void Analytics::LogInterstitialShow(const std::string& source) {
    Send(AnalyticsEvent{"forced_interstitial", {}}.Add("source", source));
}

void Analytics::LogAdWatch(const std::string& source, const std::string& result) {
    Send(AnalyticsEvent{"watch_ad", {}}.Add("source", source).Add("result", result));
}

void Analytics::LogIAP(const std::string& productId, const std::string& result, const std::string& reason) {
    Send(AnalyticsEvent{"iap", {}}.Add("product_id", productId).Add("result", result).Add("reason", reason));
}

void Analytics::LogCharacterReset(const std::string& characterName) {
    Send(AnalyticsEvent{"character_reset", {}}.Add("character", characterName));
}

void Analytics::LogCharacterUnlocked(const std::string& characterName) {
    Send(AnalyticsEvent{"character_unlocked", {}}.Add("character", characterName));
}

void Analytics::LogChallengeComplete(const std::string& challengeType, const std::string& revealedCharacter) {
    Send(AnalyticsEvent{"challenge_complete", {}}.Add("type", challengeType));
    if (!revealedCharacter.empty()) LogCharacterRevealed(revealedCharacter);
}

void Analytics::LogCharacterRevealed(const std::string& characterName) {
    Send(AnalyticsEvent{"character_revealed", {}}.Add("character", characterName));
}

void Analytics::LogChestOpened(const std::string& chestType, const std::string& rewardType,
                               const std::string& rewardTier, const std::string& skinCharacter,
                               const std::string& skinName) {
    Send(AnalyticsEvent{"chest_opened", {}}
             .Add("type", chestType)
             .Add("rewardType", rewardType)
             .Add("rewardTier", rewardTier));
    // The skin names are not part of the chest event and are ignored for any other reward type.
    if (rewardType == "ChestRewardColor") LogSkinUnlocked(skinCharacter, skinName);
}

void Analytics::LogSkinUnlocked(const std::string& characterName, const std::string& skinName) {
    Send(AnalyticsEvent{"skin_unlocked", {}}.Add("character", characterName).Add("skin", skinName));
}

void Analytics::LogNotification(const std::string& type, const std::string& result) {
    Send(AnalyticsEvent{"notification", {}}.Add("type", type).Add("result", result));
}

std::string Analytics::KillerName(const std::string& objectName, bool lifebarDepleted) {
    // A named killer wins even when the life bar is empty as well; the flag matters only without a
    // name.
    if (!objectName.empty()) {
        std::string name = objectName;
        // Seven is the length of "(Clone)". Only the first one is removed, and the loop below
        // drops a space left behind: "Bat (Clone)" becomes "Bat " and then "Bat".
        if (size_t at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
        while (!name.empty() && name.back() == ' ') name.pop_back();
        return name;
    }
    return lifebarDepleted ? "lifebar_depleted" : "unknown";
}
