/*
 * Applies the rules by which the player's saved state changes: money, characters, chests, boosts,
 * challenges, scores and portal access. Most changes raise the save's own flag, which is read and
 * cleared together with the flags of the character records. Death and level counts, and deposits
 * not marked significant, do not raise it, so they reach the file with a later write. Expiry of
 * boosts and of the daily challenge is handled when they are asked for, so those getters can
 * change the state.
 */
#include "progression/save/save.h"

#include <algorithm>
#include <limits>
#include <random>

#include <fmt/format.h>

#include "platform/scene/type.h"
#include "progression/challenges/challenges.h"
#include "progression/save/social_ids.h"

namespace {

// Callers add in 64 bits and clamp here, because a 32-bit sum could overflow: 2,147,483,600 plus
// 100 becomes 2,147,483,647 instead of turning negative.
std::int32_t Saturate(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The quoted names are what scripts use to reach the state, so they must stay the same when a C++
// member is renamed.
void Save::Describe(Type<Save>& type) {
    type.Field("currentCharacter", &Save::currentCharacter)
        .Field("hasGivenRating", &Save::hasGivenRating)
        .Field("revealedCharacters", &Save::revealedCharacters)
        .Field("currency", &Save::currency)
        .Field("adsRemoved", &Save::adsRemoved)
        .Field("hasOpenedABrownChest", &Save::hasOpenedABrownChest)
        .Field("vornChests", &Save::vornChests)
        .Field("brownChests", &Save::brownChests)
        .Field("lifetimeCurrencyCollected", &Save::lifetimeCurrencyCollected)
        .Field("lifetimeCurrencySpent", &Save::lifetimeCurrencySpent)
        .Field("notifiedOfFreeChest", &Save::notifiedOfFreeChest)
        .Field("completedTutorial", &Save::completedTutorial)
        .Field("previousPortalNotification", &Save::previousPortalNotification)
        .Field("updatedTo1_1", &Save::updatedTo1_1)
        .Property("hasSignificantChanges", [](const Save& s) { return s.hasSignificantChanges(); })
        .Property("characterCount", [](const Save& s) { return s.characterCount(); })
        .Property("challengeCount", [](const Save& s) { return static_cast<int>(s.challenges().size()); })
        .Property("deathCount", [](const Save& s) { return s.deathCount(); })
        .Property("highScore", [](const Save& s) { return s.GetHighScore(ScoreType::Score()).amount; })
        .Property("highestPortalAccess", [](const Save& s) { return s.HighestPortalAccess(); })
        .Property("isFirstDailyChallenge", [](const Save& s) { return s.isFirstDailyChallenge(); })
        .Action("MarkSignificantChange", &Save::MarkSignificantChange)
        .Action("AddCharacter", &Save::AddCharacter)
        .Action("RevealCharacter", &Save::RevealCharacter)
        .Action("SetCurrentCharacter", &Save::SetCurrentCharacter)
        .Action("Deduct", &Save::Deduct)
        .Action("AddVornChests", &Save::AddVornChests)
        .Action("AddBrownChests", &Save::AddBrownChests)
        .Action("OnDeath", &Save::OnDeath)
        .Action("IncrementLevelReached", &Save::IncrementLevelReached)
        .Action("SetHighestPortalAccess", &Save::SetHighestPortalAccess)
        .Action("NewDailyChallenge", &Save::NewDailyChallenge)
        .Action("UpdateTo1_1", &Save::UpdateTo1_1)
        .Action("RemoveAds", &Save::RemoveAds);
}

// The free-chest timer counts from the creation of the state, so a new player waits one full span
// for the first free chest.
Save::Save() : _boosts(std::vector<Boost>{}), previousFreeChestTime(DateTime::Now()) {
    _dailyChallenge = Challenges::FIRST_DAILY_CHALLENGE();
    _dailyChallenge->startTime = DateTime::Now() + TIME_TO_FIRST_DAILY_CHALLENGE;
}

bool Save::hasSignificantChanges() const {
    if (_hasSignificantChanges) return true;
    return std::any_of(characters.begin(), characters.end(),
                       [](const auto& entry) { return entry.second.hasSignificantChanges; });
}

void Save::OnPersist() {
    _hasSignificantChanges = false;
    // The records' flags must fall too, or hasSignificantChanges would stay true and the automatic
    // saver would write again after every cooldown.
    for (auto& [character, stats] : characters) stats.OnPersist();
}

void Save::Deposit(int amount, bool significantChange, bool crit) {
    // A zero deposit raises no transaction event, so listeners do not react to nothing.
    if (amount == 0) return;
    int previous = currency;
    currency = Saturate(std::int64_t{currency} + amount);
    lifetimeCurrencyCollected = Saturate(std::int64_t{lifetimeCurrencyCollected} + amount);
    onCurrencyTransaction.Raise(previous, currency, crit);
    if (significantChange) _hasSignificantChanges = true;
}

// Takes at most what is there and counts as spent only what really went: with 30 in hand,
// Deduct(50) leaves 0 and adds 30 to the lifetime total. Callers that must refuse a purchase have
// to ask CanAfford first.
void Save::Deduct(int amount) {
    int previous = currency;
    currency = Saturate(std::max<std::int64_t>(0, std::int64_t{currency} - amount));
    // Money that goes before the first character is owned is left out of the lifetime total.
    if (HasACharacter())
        lifetimeCurrencySpent = Saturate(std::int64_t{lifetimeCurrencySpent} + (std::int64_t{previous} - currency));
    onCurrencyTransaction.Raise(previous, currency, false);
    _hasSignificantChanges = true;
}

// Not a silent query: a refusal raises onCreditCheckFail, so a call made only to update a display
// would also notify its listeners.
bool Save::CanAfford(int amount) const {
    if (currency >= amount) return true;
    onCreditCheckFail.Raise();
    return false;
}

// Gives a pointer into the map, not a copy, so changes through it change the saved record; null
// when the character is not owned.
CharacterStats* Save::GetCharacter(Character character) {
    auto it = characters.find(character);
    return it == characters.end() ? nullptr : &it->second;
}

const CharacterStats* Save::GetCharacter(Character character) const {
    auto it = characters.find(character);
    return it == characters.end() ? nullptr : &it->second;
}

CharacterStats* Save::GetCurrentCharacter() {
    if (characters.empty()) return nullptr;
    // A file may select a character it does not own; the reader moves the selection, and this keeps callers safe
    // in between.
    if (CharacterStats* stats = GetCharacter(currentCharacter)) return stats;
    // The first in map order stands in, but currentCharacter keeps its value, so the two can
    // differ here.
    return &characters.begin()->second;
}

bool Save::HasSkin(Character character, const std::string& skin) const {
    const CharacterStats* stats = GetCharacter(character);
    return stats && stats->HasSkin(skin);
}

void Save::AddCharacter(Character character) {
    if (HasCharacter(character)) return;
    // Read before the emplace, after which the map is no longer empty; it decides both the level
    // curve of the new record and whether the achievement is reported.
    bool first = characters.empty();
    characters.emplace(character, CharacterStats(first));
    if (!first) SocialIds::ReportAchievement(SocialIds::unlock_second_character());
    _hasSignificantChanges = true;
}

void Save::RevealCharacter(Character character) {
    if (IsCharacterRevealed(character)) return;
    revealedCharacters.push_back(character);
    _hasSignificantChanges = true;
}

bool Save::IsCharacterRevealed(Character character) const {
    return std::find(revealedCharacters.begin(), revealedCharacters.end(), character) != revealedCharacters.end();
}

// Levels start at 1, so characters at levels 3, 1 and 5 give 2 + 0 + 4 = 6.
int Save::CombinedCharacterLevelsGained() const {
    int sum = 0;
    for (const auto& [character, stats] : characters) sum += stats.GetLevel() - 1;
    return sum;
}

bool Save::HasLeveledUpAnyCharacter() const {
    return std::any_of(characters.begin(), characters.end(),
                       [](const auto& entry) { return entry.second.GetLevel() > 1; });
}

// Gives the first challenge whose reward is this character, passing over those with other rewards;
// null when there is none.
std::shared_ptr<Challenge> Save::GetCharacterRevealChallenge(Character character) const {
    for (const auto& challenge : _challenges) {
        const auto* reward = challenge->GetReward<CharacterReward>();
        if (reward && reward->character == character) return challenge;
    }
    return nullptr;
}

void Save::AddVornChests(int number) {
    vornChests = Saturate(std::int64_t{vornChests} + number);
    _hasSignificantChanges = true;
}

void Save::AddBrownChests(int number) {
    brownChests = Saturate(std::int64_t{brownChests} + number);
    _hasSignificantChanges = true;
}

void Save::OnVornChestOpen() {
    // The floor keeps the count at 0 when a chest is opened with none in stock.
    vornChests = std::max(0, vornChests - 1);
    _hasSignificantChanges = true;
}

void Save::OnBrownChestOpen() {
    hasOpenedABrownChest = true;
    brownChests = std::max(0, brownChests - 1);
    _hasSignificantChanges = true;
}

// Creates the list when it is unset, so callers can use the reference without a check.
std::vector<Boost>& Save::boosts() {
    if (!_boosts) _boosts.emplace();
    return *_boosts;
}

void Save::AddBoost(const Boost& boost) {
    boosts().push_back(boost);
    _hasSignificantChanges = true;
}

std::vector<Boost> Save::GetActiveBoosts(Boost::Type type) {
    std::vector<Boost>& all = boosts();
    // Drops expired boosts of every kind, not only the one asked for. No flag is raised, because
    // an expired boost still in the file can be dropped again at a later call.
    std::erase_if(all, [](const Boost& boost) { return boost.hasExpired(); });
    std::vector<Boost> active;
    // The start is tested as well: after the clock is moved back, a boost whose start lies ahead
    // stays in the list but does not count.
    for (const Boost& boost : all)
        if (boost.type == type && boost.isActive()) active.push_back(boost);
    return active;
}

std::vector<std::shared_ptr<Challenge>> Save::ClearCompleteChallenges() {
    std::vector<std::shared_ptr<Challenge>> cleared;
    std::erase_if(_challenges, [&](const auto& challenge) {
        if (!challenge->complete) return false;
        // The shared pointer is copied before the list lets go of its own, so the challenge lives
        // on for the caller.
        cleared.push_back(challenge);
        return true;
    });
    return cleared;
}

bool Save::IsHighScore(const ScoreType& type, std::int64_t amount) const {
    auto it = characterHighScores.find(type.name);
    // A tie counts as a high score, and so does any amount, even 0, when none is recorded. An
    // equal result therefore passes the record to the current character.
    return it == characterHighScores.end() || amount >= it->second.amount;
}

void Save::SubmitHighScore(const ScoreType& type, std::int64_t amount) {
    if (!IsHighScore(type, amount)) return;
    characterHighScores[type.name] = CharacterScore{currentCharacter, amount};
    _hasSignificantChanges = true;
}

// Each kind is judged alone, so a run can set the distance record and leave the others untouched.
void Save::SubmitHighScores(std::int64_t score, std::int64_t distance, std::int64_t gold, std::int64_t killStreak) {
    SubmitHighScore(ScoreType::Score(), score);
    SubmitHighScore(ScoreType::Distance(), distance);
    SubmitHighScore(ScoreType::Gold(), gold);
    SubmitHighScore(ScoreType::KillStreak(), killStreak);
}

Save::CharacterScore Save::GetHighScore(const ScoreType& type) const {
    auto it = characterHighScores.find(type.name);
    // Without a record the answer is the current character with 0; nothing is inserted.
    return it == characterHighScores.end() ? CharacterScore{currentCharacter, 0} : it->second;
}

void Save::OnDeath(const std::string& killerName) {
    // The index operator adds a new killer with a count of 0, which the next line raises to 1.
    std::int64_t& count = deathTypeCount[killerName];
    if (count < std::numeric_limits<std::int64_t>::max()) ++count;
}

std::int64_t Save::deathCount() const {
    std::int64_t sum = 0;
    // Compares the count with the room left below the maximum, because adding first could
    // overflow, which is undefined for signed integers.
    for (const auto& [killer, count] : deathTypeCount)
        sum = count > std::numeric_limits<std::int64_t>::max() - sum ? std::numeric_limits<std::int64_t>::max()
                                                                     : sum + count;
    return sum;
}

void Save::IncrementLevelReached(int levelIndex) {
    std::int32_t& count = levelReachedCounts[levelIndex];
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

int Save::GetLevelReachedCount(int levelIndex) const {
    // Uses find, since the index operator would add an entry for every level merely asked about.
    auto it = levelReachedCounts.find(levelIndex);
    return it == levelReachedCounts.end() ? 0 : it->second;
}

bool Save::HasPortalAccess(int levelIndex) const {
    auto it = levelReachedCounts.find(levelIndex);
    return it != levelReachedCounts.end() && it->second >= portalReachCountRequirement;
}

// Gaps do not matter: if levels 0 and 3 meet the requirement and 1 and 2 do not, the result is 3.
// A result of 0 also stands for no level meeting it.
int Save::HighestPortalAccess() const {
    int highest = 0;
    for (const auto& [index, count] : levelReachedCounts)
        if (count >= portalReachCountRequirement) highest = std::max(highest, index);
    return highest;
}

// Sets the counts rather than raising them, so a larger count in the range drops to the
// requirement. Levels above the range are untouched: after a call with 2, a level 5 that already
// qualified remains the highest. A negative argument does nothing.
void Save::SetHighestPortalAccess(int difficulty) {
    for (int index = 0; index <= difficulty; ++index) levelReachedCounts[index] = portalReachCountRequirement;
}

// Zero or negative once the span has passed; a clock moved back behind the last chest time makes
// it longer than the span.
TimeSpan Save::freeChestCountdown() const { return FREE_CHEST_TIMESPAN - (DateTime::Now() - previousFreeChestTime); }

bool Save::freeChestReady() {
    bool ready = freeChestCountdown() <= TimeSpan();
    // Only the step from not ready to ready clears the notified mark; clearing it on every call
    // would announce the same waiting chest again and again.
    if (!wasFreeChestReady && ready) notifiedOfFreeChest = false;
    wasFreeChestReady = ready;
    return ready;
}

// Replaces an expired challenge before returning, so a plain read can change the state and raise
// the flag.
std::shared_ptr<Challenge> Save::dailyChallenge() {
    if (!_dailyChallenge) _dailyChallenge = Challenges::FIRST_DAILY_CHALLENGE();
    if (_dailyChallenge->hasExpired()) NewDailyChallenge();
    return _dailyChallenge;
}

void Save::NewDailyChallenge() {
    DateTime now = DateTime::Now();
    DateTime midnight = now.Date();
    // Both answers describe the outgoing challenge and must be taken before _dailyChallenge is
    // replaced.
    bool first = isFirstDailyChallenge();
    bool expired = _dailyChallenge && _dailyChallenge->hasExpired();
    // A successor to the first or to an expired challenge starts at today's midnight and so is
    // open at once. One that replaces a challenge still running waits: replaced at 15:00 on the
    // 4th, it starts at 00:00 on the 5th.
    DateTime start = first || expired ? midnight : midnight.AddDays(1);

    std::shared_ptr<Challenge> next;
    if (first) {
        next = Challenges::SECOND_DAILY_CHALLENGE();
    } else {
        auto pool = Challenges::GetDailyChallenges(_dailyChallenge.get(), *this);
        std::mt19937 generator(static_cast<unsigned>(now.Millisecond()));
        // Both ends of the distribution are inclusive, hence the - 1; the pool must hold at least
        // one challenge.
        std::uniform_int_distribution<size_t> pick(0, pool.size() - 1);
        next = pool[pick(generator)];
    }
    next->startTime = start;
    _dailyChallenge = next;

    // Only a challenge that starts later needs a reminder, and the scheduler is an optional hook
    // that may be unset.
    if (!dailyChallenge()->hasStarted() && scheduleDailyChallengeReminder)
        scheduleDailyChallengeReminder(*_dailyChallenge);
    _hasSignificantChanges = true;
}

bool Save::isFirstDailyChallenge() const {
    // The first challenge is known by its class; a null pointer gives false.
    return dynamic_cast<const FirstDailyChallenge*>(_dailyChallenge.get()) != nullptr;
}

void Save::UpdateTo1_1() {
    if (updatedTo1_1) return;
    // Set before the work, so the chests and the cuts below are applied once per save, however
    // often the start-up step calls this.
    updatedTo1_1 = true;
    if (adsRemoved) AddVornChests(10);
    // Levels above 10 are cut to the start of level 10. On the first character's curve that is
    // 23,400 experience, so a record at its cap of 35,400 loses 12,000.
    for (auto& [character, stats] : characters) stats.ClampXp(stats.GetLevelTotalXpRequired(10));
    AddChallenge(Challenges::PANDA_CHALLENGE());
    // Taken by reference so that the stored counts change: levels 0 to 4 keep theirs, and the
    // later ones must be reached anew for portal access.
    for (auto& [index, count] : levelReachedCounts)
        if (index > 4) count = 0;
}

void Save::OnDeserialized() {
    std::erase_if(_challenges, [&](const std::shared_ptr<Challenge>& challenge) {
        if (challenge->descriptionKey) return false;
        // The character is revealed before its challenge is dropped, otherwise the way to it would
        // be lost with the challenge. This touches revealedCharacters and not the list being
        // erased from.
        if (const auto* reward = challenge->GetReward<CharacterReward>()) RevealCharacter(reward->character);
        return true;
    });
    // Raised last, so listeners see the challenges already sorted out.
    onLoad.Raise(this);
}

// Ranks two saves by the first difference: ad removal, then money collected, then money spent. A
// save with ads removed and 100 collected outranks one without and 90,000. A result of 0 means
// only that these three agree, and a null save ranks lowest.
int Save::CompareTo(const Save* other) const {
    if (!other) return 1;
    if (adsRemoved != other->adsRemoved) return adsRemoved ? 1 : -1;
    if (lifetimeCurrencyCollected != other->lifetimeCurrencyCollected)
        return lifetimeCurrencyCollected > other->lifetimeCurrencyCollected ? 1 : -1;
    if (lifetimeCurrencySpent != other->lifetimeCurrencySpent)
        return lifetimeCurrencySpent > other->lifetimeCurrencySpent ? 1 : -1;
    return 0;
}

std::string Save::ToString() const {
    return fmt::format("[Save: lifetimeCurrencyCollected={}, lifetimeCurrencySpent={}, highScore={}]",
                       lifetimeCurrencyCollected, lifetimeCurrencySpent, GetHighScore(ScoreType::Score()).amount);
}
