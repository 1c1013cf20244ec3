/*
 * Builds the challenges with their targets, description keys and rewards. Progress counts live in
 * the challenge objects, so a freshly made challenge starts from zero, while the lists that hold
 * the Panda challenge share its count. The daily pool depends on the levels that the save has
 * reached and on the challenge to leave out.
 */
#include "progression/challenges/challenges.h"

#include "progression/save/save.h"

namespace Challenges {

namespace {
std::shared_ptr<ChallengeReward> Reveal(Character character) { return std::make_shared<CharacterReward>(character); }
std::shared_ptr<ChallengeReward> BrownChest() { return std::make_shared<ChallengeRewardChest>(ChestType::Brown, 1); }
}  // namespace

std::vector<std::shared_ptr<Challenge>> STARTING_CHALLENGES() {
    return {
        std::make_shared<KillStreakChallenge>(50, Reveal(Character::Amazon)),
        std::make_shared<KillChallenge>(250, "gravestone", "challenge_description_smash_gravestones",
                                        Reveal(Character::Wizard), false),
        std::make_shared<CharacterLvlChallenge>(10, Reveal(Character::Monk)),
        std::make_shared<DistanceChallenge>(450, Reveal(Character::Sumo)),
        std::make_shared<ScoreChallenge>(1000, Reveal(Character::Werewolf)),
        PANDA_CHALLENGE(),
    };
}

const std::shared_ptr<KillChallenge>& PANDA_CHALLENGE() {
    // Made on the first call and kept until the process ends; kills counted through one holder
    // show in the others.
    static const std::shared_ptr<KillChallenge> panda = std::make_shared<KillChallenge>(
        40, "whisp", "challenge_description_catch_whisps", Reveal(Character::Panda), false);
    return panda;
}

std::shared_ptr<Challenge> FIRST_DAILY_CHALLENGE() { return std::make_shared<FirstDailyChallenge>(BrownChest()); }

std::shared_ptr<Challenge> SECOND_DAILY_CHALLENGE() {
    return std::make_shared<KillChallenge>(100, "bandit", "challenge_description_defeat_bandits", BrownChest(), false);
}

std::vector<std::shared_ptr<Challenge>> GetDailyChallenges(const Challenge* exclude, const Save& save) {
    std::vector<std::shared_ptr<Challenge>> pool{
        std::make_shared<CoinCollectionChallenge>(25, BrownChest()),
        std::make_shared<NoKillChallenge>(25, BrownChest()),
        std::make_shared<KillChallenge>(125, "bandit", "challenge_description_defeat_bandits", BrownChest(), false),
    };
    struct LevelKill {
        int level;
        std::int32_t kills;
        const char* category;
        const char* key;
    };
    // Higher levels ask for fewer kills. An entry joins the pool once its level has been reached
    // at least once.
    static constexpr LevelKill kByLevel[] = {
        {1, 100, "zombie", "challenge_description_defeat_zombies"},
        {2, 75, "caveman", "challenge_description_defeat_cavemen"},
        {3, 50, "lizardman", "challenge_description_defeat_lizardmen"},
        {4, 25, "skeleton", "challenge_description_defeat_skeletons"},
    };
    // A save that has reached levels 1 and 2 gets the three fixed challenges plus zombies and
    // cavemen, five in all.
    for (const LevelKill& entry : kByLevel)
        if (save.GetLevelReachedCount(entry.level) > 0)
            pool.push_back(
                std::make_shared<KillChallenge>(entry.kills, entry.category, entry.key, BrownChest(), false));
    // Equals ignores the target, so excluding the 100-bandit challenge removes the 125-bandit one.
    // The entries differ in kind or category, so at most one goes and the pool keeps at least two.
    if (exclude) std::erase_if(pool, [&](const auto& challenge) { return challenge->Equals(exclude); });
    return pool;
}

}  // namespace Challenges
