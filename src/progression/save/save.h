#pragma once
// The saved game: everything the game remembers from one launch to the next. One Save lives in memory, held by the
// keeper (Storage), and every subsystem changes it in place through the operations here. A change only raises the
// changed flag; the automatic saver writes the state later. Reach it through Storage::instance().save() each time:
// a restore from the cloud may replace the whole object.
//
// Gold totals are 32-bit, as the file stores them; sums stop at the limits instead of wrapping.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "progression/challenges/challenge.h"
#include "progression/characters/character_stats.h"
#include "progression/save/boost.h"
#include "run/player/character.h"

template <class T>
class Type;

class Save {
public:
    /// One best score with the character that made it.
    struct CharacterScore {
        Character character = Character::Ninja;
        std::int64_t amount = 0;
    };
    /// The key of a best score; only the name is used.
    struct ScoreType {
        std::string name;
        static ScoreType Score() { return {"Score"}; }
        static ScoreType Distance() { return {"Distance"}; }
        static ScoreType Gold() { return {"Gold"}; }
        static ScoreType KillStreak() { return {"Kill Streak"}; }
    };

    static constexpr int portalReachCountRequirement = 5;
    static constexpr TimeSpan FREE_CHEST_TIMESPAN{0, 0, 6, 0};
    static constexpr TimeSpan TIME_TO_FIRST_DAILY_CHALLENGE{0, 0, 3, 0};

    /// (previous balance, new balance, crit), raised by every deposit and deduction.
    static inline Event<int, int, bool> onCurrencyTransaction;
    /// Raised when an affordability test fails.
    static inline Event<> onCreditCheckFail;
    /// Raised at the end of the load fix-up.
    static inline Event<Save*> onLoad;
    /// Schedules the local reminder of a daily challenge that starts later, when notifications are on; installed by
    /// the notification service, which stands on a higher floor.
    static inline std::function<void(const Challenge&)> scheduleDailyChallengeReminder;

    static void Describe(Type<Save>& type);

    /// A new record: the defaults of a new game before the keeper adds gold and challenges.
    Save();
    /// An empty record for a reader to fill; nothing is set up.
    struct Unfilled {};
    explicit Save(Unfilled) {}

    // Changed flag.
    bool hasSignificantChanges() const;
    void MarkSignificantChange() { _hasSignificantChanges = true; }
    /// Clears the record's flag and those of its characters; called before each local write and after each read.
    void OnPersist();

    // Money.
    void Deposit(int amount, bool significantChange, bool crit);
    void Deduct(int amount);
    bool CanAfford(int amount) const;

    // Roster.
    void SetCurrentCharacter(Character character) { currentCharacter = character; }
    int characterCount() const { return static_cast<int>(characters.size()); }
    bool HasACharacter() const { return !characters.empty(); }
    bool HasCharacter(Character character) const { return characters.contains(character); }
    CharacterStats* GetCharacter(Character character);
    const CharacterStats* GetCharacter(Character character) const;
    /// None while no character is owned.
    CharacterStats* GetCurrentCharacter();
    bool HasSkin(Character character, const std::string& skin) const;
    void AddCharacter(Character character);
    void RevealCharacter(Character character);
    bool IsCharacterRevealed(Character character) const;
    int CombinedCharacterLevelsGained() const;
    bool HasLeveledUpAnyCharacter() const;
    /// The first saved challenge that reveals the character; none when there is none.
    std::shared_ptr<Challenge> GetCharacterRevealChallenge(Character character) const;

    // Chests.
    bool hasChests() const { return vornChests + brownChests > 0; }
    void AddVornChests(int number);
    void AddBrownChests(int number);
    void OnVornChestOpen();
    void OnBrownChestOpen();

    // Boosts.
    std::vector<Boost>& boosts();
    void AddBoost(const Boost& boost);
    /// Removes the expired boosts first (without the changed flag), then gives the active ones of the kind.
    std::vector<Boost> GetActiveBoosts(Boost::Type type);

    // Challenges.
    const std::vector<std::shared_ptr<Challenge>>& challenges() const { return _challenges; }
    void AddChallenge(std::shared_ptr<Challenge> challenge) { _challenges.push_back(std::move(challenge)); }
    std::vector<std::shared_ptr<Challenge>> ClearCompleteChallenges();

    void RemoveAds() { adsRemoved = true; }
    void ReinstateAds() { adsRemoved = false; }

    // Best scores.
    bool IsHighScore(const ScoreType& type, std::int64_t amount) const;
    void SubmitHighScore(const ScoreType& type, std::int64_t amount);
    void SubmitHighScores(std::int64_t score, std::int64_t distance, std::int64_t gold, std::int64_t killStreak);
    /// The stored record; when none is stored, a new one of 0 for the selected character, not stored.
    CharacterScore GetHighScore(const ScoreType& type) const;
    bool HasHighScores() const { return characterHighScores.contains("Score"); }

    // Deaths, levels reached and portal access.
    void OnDeath(const std::string& killerName);
    std::int64_t deathCount() const;
    void IncrementLevelReached(int levelIndex);
    int GetLevelReachedCount(int levelIndex) const;
    bool HasPortalAccess(int levelIndex) const;
    int HighestPortalAccess() const;
    void SetHighestPortalAccess(int difficulty);

    // The shop's free chest.
    TimeSpan freeChestCountdown() const;
    /// Also clears the notified flag when the chest has just become ready.
    bool freeChestReady();
    void OnShopChestOpen() { previousFreeChestTime = DateTime::Now(); }

    // The daily challenge.
    /// Repaired when missing and turned over when expired first.
    std::shared_ptr<Challenge> dailyChallenge();
    void NewDailyChallenge();
    bool isFirstDailyChallenge() const;

    /// The one-time upgrade of saves written before it existed.
    void UpdateTo1_1();

    /// The load fix-up, run once the whole graph of a file or cloud copy has been read.
    void OnDeserialized();

    /// Which of two saves is more advanced: ads removed, then lifetime gold collected, then spent. Any save is above
    /// none.
    int CompareTo(const Save* other) const;
    std::string ToString() const;

    // Stored members, in the order the save file holds them.
    bool _hasSignificantChanges = false;
    Character currentCharacter = Character::Ninja;
    bool hasGivenRating = false;
    std::vector<Character> revealedCharacters;
    std::map<Character, CharacterStats> characters;
    std::map<std::string, CharacterScore> characterHighScores;
    std::map<std::string, std::int64_t> deathTypeCount;
    std::map<std::string, std::int64_t> killTypeCount;
    std::map<std::int32_t, std::int32_t> levelReachedCounts;
    std::vector<std::shared_ptr<Challenge>> _challenges;
    /// None when the file did not hold it; `boosts()` repairs it.
    std::optional<std::vector<Boost>> _boosts;
    std::int32_t currency = 0;
    bool adsRemoved = false;
    bool hasOpenedABrownChest = false;
    std::int32_t vornChests = 0;
    std::int32_t brownChests = 0;
    std::int32_t lifetimeCurrencyCollected = 0;
    std::int32_t lifetimeCurrencySpent = 0;
    DateTime previousFreeChestTime;
    bool wasFreeChestReady = false;
    bool notifiedOfFreeChest = false;
    bool completedTutorial = false;
    std::int32_t previousShopCombinedLvl = 0;
    std::int32_t previousPortalNotification = 0;
    std::int32_t farthestDistance = 0;
    /// None when the file did not hold it; `dailyChallenge()` repairs it.
    std::shared_ptr<Challenge> _dailyChallenge;
    bool hasCompletedADailyChallenge = false;
    bool updatedTo1_1 = true;
};
