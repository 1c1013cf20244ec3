#pragma once
// The catalogue of challenges: the character-unlock challenges of a new game, the two first daily challenges and the
// pool from which later daily challenges are drawn. Every member makes new objects, except the Panda challenge, which
// is one object shared by every list that takes it in this process.

#include <memory>
#include <vector>

#include "progression/challenges/challenge_kinds.h"

class Save;

namespace Challenges {

/// Streak 50, 250 gravestones, level 10, 450 rows, score 1000 and the Panda challenge: they reveal Amazon, Wizard,
/// Monk, Sumo, Werewolf and Panda.
std::vector<std::shared_ptr<Challenge>> STARTING_CHALLENGES();
/// 40 whisps across runs; reveals Panda.
const std::shared_ptr<KillChallenge>& PANDA_CHALLENGE();
/// One brown chest for a first run once it has started.
std::shared_ptr<Challenge> FIRST_DAILY_CHALLENGE();
/// 100 bandits across runs; one brown chest.
std::shared_ptr<Challenge> SECOND_DAILY_CHALLENGE();
/// The daily pool for `save` (the kill challenges of the levels it has reached), without the entries equal to
/// `exclude`; each rewards one brown chest.
std::vector<std::shared_ptr<Challenge>> GetDailyChallenges(const Challenge* exclude, const Save& save);

}  // namespace Challenges
