#pragma once
// Saves for the progression tests: a full one with every kind of record, and a folder that a test owns.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "progression/challenges/challenge_kinds.h"
#include "progression/challenges/challenges.h"
#include "progression/save/save.h"

namespace SampleSaves {

/// A save with two characters (skins, buffs, upgrades), best scores, counters, boosts, every kind of challenge and
/// a daily challenge that is also in the challenge list.
inline std::unique_ptr<Save> Full() {
    auto s = std::make_unique<Save>();
    s->Deposit(48'000, true, false);
    s->AddCharacter(Character::Ninja);
    s->Deduct(9'500);
    s->AddCharacter(Character::Werewolf);
    s->SetCurrentCharacter(Character::Werewolf);
    CharacterStats& ninja = *s->GetCharacter(Character::Ninja);
    ninja.AddXp(20'000);
    ninja.IncrementPrimaryAbility();
    ninja.IncrementSpecialAbility();
    ninja.AddBuff(2, 1);
    ninja.AddBuff(0, 0);
    ninja.AddSkin("frost");
    ninja.AddSkin("ember");
    ninja.ViewSkin("default");
    ninja._selectedSkin = 2;
    ninja.ratingPromptLvl6 = true;
    s->GetCharacter(Character::Werewolf)->AddXp(700);
    for (Character c : {Character::Ninja, Character::Archer, Character::Warlock, Character::Werewolf})
        s->RevealCharacter(c);
    s->SubmitHighScores(12'345, 321, 654, 42);
    s->OnDeath("lifebar_depleted");
    s->OnDeath("lifebar_depleted");
    s->OnDeath("Bandit Archer");
    s->killTypeCount["bandit"] = 7'000'000'000;
    s->IncrementLevelReached(1);
    s->SetHighestPortalAccess(3);
    s->AddBoost(Boost(Boost::Type::XP, TimeSpan(0, 2, 0, 0), 0.5f));
    s->AddBoost(Boost(Boost::Type::Coin, TimeSpan(0, 0, 30, 0), 0.25f));
    s->AddVornChests(3);
    s->AddBrownChests(2);
    s->adsRemoved = true;
    s->hasOpenedABrownChest = true;
    s->completedTutorial = true;
    s->previousShopCombinedLvl = 9;
    s->previousPortalNotification = 3;
    s->farthestDistance = 777;
    s->hasGivenRating = true;
    s->previousFreeChestTime = DateTime(2026, 12, 28, 11, 59, 30, 250);

    for (auto& challenge : Challenges::STARTING_CHALLENGES()) s->AddChallenge(challenge);
    auto noKill = std::make_shared<NoKillChallenge>(25, std::make_shared<ChallengeRewardChest>(ChestType::Brown, 1));
    noKill->highestMoves = 24;
    noKill->moves = 3;
    auto coins =
        std::make_shared<CoinCollectionChallenge>(25, std::make_shared<ChallengeRewardChest>(ChestType::Vorn, 2));
    coins->viewed = true;
    auto first = Challenges::FIRST_DAILY_CHALLENGE();
    first->complete = true;
    first->description = "explored";
    s->AddChallenge(noKill);
    s->AddChallenge(coins);
    s->AddChallenge(first);
    auto daily = std::static_pointer_cast<KillChallenge>(Challenges::SECOND_DAILY_CHALLENGE());
    daily->kills = 61;
    daily->startTime = DateTime(2026, 12, 29);
    s->AddChallenge(daily);
    s->_dailyChallenge = daily;
    return s;
}

/// A fresh, empty folder under the system's temporary folder, removed with its contents at the end of the test.
struct Folder {
    std::filesystem::path path;
    explicit Folder(const std::string& name) {
        path = std::filesystem::temp_directory_path() /
               ("quillmoor-" + name + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial()++));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code ignored;
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;
    static int& serial() {
        static int n = 0;
        return n;
    }
};

}  // namespace SampleSaves
