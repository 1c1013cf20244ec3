/*
 * Checks that roster entries are found by their kind, and that achievements reach the games
 * service as the characters in a save change. The first test builds a roster in a world and lets a
 * new Storage derive its revealed characters from it. The second installs a service that works in
 * a folder and whose answers wait in a queue, so that each check has to deliver them before it
 * looks at the result.
 */
#include <gtest/gtest.h>

#include "foundation/core/app.h"
#include "platform/host/answers.h"
#include "platform/host/folder_games_service.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"
#include "progression/challenges/challenge_reward.h"
#include "progression/characters/character_prefabs.h"
#include "progression/save/sample_saves.h"
#include "progression/save/storage.h"
#include "run/player/player.h"

namespace {

// Delivering an answer may queue another one, so this repeats until none is pending. The limit of
// 20 rounds ends the loop if answers keep coming.
void Deliver() {
    for (int i = 0; i < 20 && Answers::pending() > 0; ++i) Answers::Deliver();
}

TEST(Roster, EntriesAreFoundByKindAndANewGameRevealsWhatNoChallengeUnlocks) {
    World world;
    LogCapture log;
    CharacterPrefabs& roster = GameObject::Create("roster").AddComponent<CharacterPrefabs>();
    for (Character kind : {Character::Ninja, Character::Archer, Character::Warlock, Character::Amazon}) {
        GameObject& model = GameObject::Create(std::string(NameOf(kind)));
        Player& player = model.AddComponent<Player>();
        player.type = kind;
        player.characterName = "The " + std::string(NameOf(kind));
        roster.characters_.push_back({&model, 2000});
    }
    EXPECT_EQ(CharacterPrefabs::GetCharacter(Character::Warlock)->player()->type, Character::Warlock);
    // The Panda was not put in the roster, so the lookup falls back to an entry instead of giving
    // null.
    EXPECT_EQ(CharacterPrefabs::GetCharacter(Character::Panda), &roster.characters().front()) << "the first entry";
    EXPECT_EQ(CharacterPrefabs::GetCharacterName(Character::Archer), "The Archer");
    EXPECT_EQ(CharacterPrefabs::GetCharacterSkin(Character::Ninja, "frost"), nullptr);

    // A reward's line names the roster's entry at the kind's value, in green; chests have no line.
    EXPECT_EQ(CharacterReward(Character::Archer).GetDescriptionString(),
              "New hero revealed: <color='#44ee44'>The Archer</color>!");
    EXPECT_EQ(ChallengeRewardChest(ChestType::Brown, 1).GetDescriptionString(), std::nullopt);

    SampleSaves::Folder folder("roster");
    // The roster has to be filled before this line, as the new save takes its revealed characters
    // from it. The Amazon is in the roster but not in the list expected below.
    Storage storage(folder.path);
    EXPECT_EQ(storage.save().revealedCharacters,
              (std::vector<Character>{Character::Ninja, Character::Archer, Character::Warlock}));
}

TEST(Roster, AchievementsAreReportedWhileSignedInAtTheirMoments) {
    SampleSaves::Folder service("achievements");
    auto games = std::make_unique<FolderGamesService>(service.path, "player");
    // The reference is taken before the pointer is moved away. The object itself does not move, so
    // the reference holds while the service stays installed.
    FolderGamesService& folderService = *games;
    GamesService::Install(std::move(games));
    // Returns the ids of the finished achievements, sorted so that the order in the service does
    // not matter. The callback fills the local list by reference, so the answer has to be
    // delivered before the function returns.
    auto reported = [&] {
        std::vector<std::string> ids;
        folderService.LoadAchievements([&](ServiceStatus, std::vector<AchievementState> states) {
            for (const auto& state : states)
                if (state.progress >= 100) ids.push_back(state.id);
        });
        Deliver();
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    using Ids = std::vector<std::string>;

    Save save;
    save.AddCharacter(Character::Ninja);
    save.GetCharacter(Character::Ninja)->AddXp(5000);  // level 6, but not signed in: nothing is queued
    folderService.SignIn({});
    Deliver();
    save.AddCharacter(Character::Archer);
    CharacterStats& archer = *save.GetCharacter(Character::Archer);
    archer.AddXp(2600);  // level 4
    EXPECT_EQ(reported(), (Ids{"unlock_second_character"}));
    // 2,600 + 40,000 = 42,600, which on the curve of later characters lies between the 38,100 of
    // level 10 and the 50,100 of level 11. The gain also passes level 5 on the way, but that
    // achievement is not reported for it.
    archer.AddXp(40'000);  // from level 4 to 11: only the level-10 one
    archer.AddSkin("frost");
    archer.IncrementPrimaryAbility();
    EXPECT_EQ(reported(), (Ids{"buy_first_skill", "discover_new_skin", "level_up_to_10", "unlock_second_character"}));
    // The Ninja has been at level 6 since before the sign-in. Any gain makes the save look at the
    // level again, so a single point is enough.
    save.GetCharacter(Character::Ninja)->AddXp(1);
    EXPECT_EQ(reported().size(), 5u) << "the level-5 one at the next gain while signed in";
    folderService.SignOut();
}

}  // namespace
