#pragma once
// The shop keeper's lines for a greeting, a purchase or a watched advert. In English they come from text resources
// shipped with the game, one line per text line, each resource cycling from its first line; in every other language
// from fixed localisation keys, each list cycling. Both cycles last for the whole run of the application.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

class Player;

class OldWomanQuips : public Component {
public:
    /// Why the player is in the shop this time.
    enum class VisitType { AdvertAvailable = 0, FirstTime = 1, QuickReturn = 2, Normal = 3 };

    /// A fixed list of keys with its place.
    struct i18nQuipList {
        std::vector<std::string> quipKeys;
        int index = 0;
        std::string NextQuip();
    };

    static constexpr const char* quipsPathFormat = "text/old woman quips/{}";
    static constexpr char newLine = '\n';

    static void Describe(Type<OldWomanQuips>& type);

    float characterQuipProbability = 0.3f;
    float genderQuipProbability = 0.1f;
    float weaponQuipProbability = 0.2f;

    std::string GetQuip(const Player& player, VisitType visitType);
    std::string GetPurchaseQuip(bool weapon);
    std::string GetAdWatchedQuip();
    static bool english();

    /// The draw in 0..1 behind each choice; the game's random source unless a test replaces it.
    static inline std::function<float()> draw;
    /// The next English line of a resource ("all", "characters/ninja"); empty when it holds none.
    static std::string NextEnglishLine(const std::string& name);
    /// Starts every cycle again, as at the start of the application.
    static void ResetCycles();

    static inline std::map<std::string, int> englishPathIndices;
    static i18nQuipList i18nQuipsGeneral, i18nQuipsFirstVisit, i18nQuipsQuickReturn, i18nQuipsPurchase,
        i18nQuipsAdWatch;

private:
    static float Draw();
};
