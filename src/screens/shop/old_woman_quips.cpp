/*
 * Chooses what the shop keeper says, with the language deciding the route. Outside English each
 * request takes the next key from one of the fixed lists; in English it becomes a resource name,
 * partly by a random draw, and NextEnglishLine reads that resource. The places in both kinds of
 * cycle are static, so they are shared by all instances and carry over from one visit to the next
 * until ResetCycles clears them.
 */
#include "screens/shop/old_woman_quips.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/core/random.h"
#include "platform/scene/type.h"
#include "platform/storage/resources.h"
#include "run/player/player.h"
#include "screens/localisation/i18n.h"

OldWomanQuips::i18nQuipList OldWomanQuips::i18nQuipsGeneral{
    {"shop_quip_general1", "shop_quip_general2", "shop_quip_general3"}};
OldWomanQuips::i18nQuipList OldWomanQuips::i18nQuipsFirstVisit{{"shop_quip_first_visit1", "shop_quip_first_visit2"}};
OldWomanQuips::i18nQuipList OldWomanQuips::i18nQuipsQuickReturn{
    {"shop_quip_quick_return1", "shop_quip_quick_return2", "shop_quip_quick_return3", "shop_quip_quick_return4"}};
OldWomanQuips::i18nQuipList OldWomanQuips::i18nQuipsPurchase{
    {"shop_quip_purchase1", "shop_quip_purchase2", "shop_quip_purchase3"}};
OldWomanQuips::i18nQuipList OldWomanQuips::i18nQuipsAdWatch{
    {"shop_quip_advert_watch1", "shop_quip_advert_watch2", "shop_quip_advert_watch3"}};

void OldWomanQuips::Describe(Type<OldWomanQuips>& type) {
    type.Base<Component>()
        .Field("characterQuipProbability", &OldWomanQuips::characterQuipProbability)
        .Field("genderQuipProbability", &OldWomanQuips::genderQuipProbability)
        .Field("weaponQuipProbability", &OldWomanQuips::weaponQuipProbability);
}

std::string OldWomanQuips::i18nQuipList::NextQuip() {
    const int n = static_cast<int>(quipKeys.size());
    if (n == 0) return {};
    // The double modulo keeps the subscript in range even for a negative index: with three keys,
    // -1 gives (-1 + 3) % 3 = 2.
    const std::string& key = quipKeys[((index % n) + n) % n];
    index = (((index + 1) % n) + n) % n;
    return i18n::GetString(key);
}

// With no i18n instance the game counts as English, so the lines come from the text resources and
// need no localisation.
bool OldWomanQuips::english() {
    i18n* manager = i18n::instance();
    return !manager || manager->language() == DeviceLanguage::English;
}

float OldWomanQuips::Draw() { return draw ? draw() : Random::Value(); }

void OldWomanQuips::ResetCycles() {
    englishPathIndices.clear();
    for (i18nQuipList* list :
         {&i18nQuipsGeneral, &i18nQuipsFirstVisit, &i18nQuipsQuickReturn, &i18nQuipsPurchase, &i18nQuipsAdWatch})
        list->index = 0;
}

// The map holds the place of the line given last, not of the next one, so an unknown name starts
// at 0 and a stored 0 leads to 1. The resource is read again at each call.
std::string OldWomanQuips::NextEnglishLine(const std::string& name) {
    auto stored = englishPathIndices.find(name);
    int index = stored == englishPathIndices.end() ? 0 : stored->second + 1;
    std::optional<std::string> text = Resources::LoadText(fmt::format(quipsPathFormat, name), {".txt"});
    std::vector<std::string> lines;
    if (text) {
        size_t start = 0;
        while (start <= text->size()) {
            size_t end = text->find(newLine, start);
            // Text without a closing line break still yields its last line. Replacing npos here
            // also matters for ending the loop, as npos + 1 would wrap to 0 and start over.
            if (end == std::string::npos) end = text->size();
            std::string line = text->substr(start, end - start);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            // Blank lines are dropped, so they never become a silent turn in the cycle. The
            // unsigned char parameter matters because isspace is undefined for negative values,
            // which UTF-8 bytes can be in a signed char.
            if (std::any_of(line.begin(), line.end(), [](unsigned char c) { return !std::isspace(c); }))
                lines.push_back(line);
            start = end + 1;
        }
    }
    if (lines.empty()) return {};
    // Wraps after the last line: with three lines and a stored 2, index is 3 and becomes 0.
    index %= static_cast<int>(lines.size());
    englishPathIndices[name] = index;
    return lines[index];
}

std::string OldWomanQuips::GetQuip(const Player& player, VisitType visitType) {
    if (!english()) {
        switch (visitType) {
            case VisitType::FirstTime:
                return i18nQuipsFirstVisit.NextQuip() + " " + i18n::GetString("shop_quip_first_visit_end");
            case VisitType::QuickReturn:
                return i18nQuipsQuickReturn.NextQuip();
            // AdvertAvailable has no list of its own here and shares the general one with Normal.
            default:
                return i18nQuipsGeneral.NextQuip();
        }
    }
    std::string resource;
    switch (visitType) {
        case VisitType::AdvertAvailable:
            resource = "advert_available";
            break;
        case VisitType::QuickReturn:
            resource = "quick_return";
            break;
        case VisitType::FirstTime:
            resource = "first_visit";
            break;
        case VisitType::Normal: {
            // One draw serves both choices, so the probabilities are adjoining bands. With the
            // defaults, 0.25 picks the character's lines, 0.35 the gender's (0.3 up to 0.4) and
            // 0.7 the common ones.
            float r = Draw();
            if (r < characterQuipProbability) {
                std::string name = player.characterName;
                std::transform(name.begin(), name.end(), name.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
                resource = "characters/" + name;
            } else if (r < characterQuipProbability + genderQuipProbability) {
                resource = player.gender == Player::Gender::Male     ? "all_male"
                           : player.gender == Player::Gender::Female ? "all_female"
                                                                     : "all";
            } else {
                resource = "all";
            }
            break;
        }
    }
    return NextEnglishLine(resource);
}

std::string OldWomanQuips::GetPurchaseQuip(bool weapon) {
    if (!english()) return i18nQuipsPurchase.NextQuip();
    // The draw is made for weapons alone, since && stops early.
    if (weapon && Draw() < weaponQuipProbability) return NextEnglishLine("purchase_weapon_quips");
    return NextEnglishLine("purchase_quips");
}

std::string OldWomanQuips::GetAdWatchedQuip() {
    if (!english()) return i18nQuipsAdWatch.NextQuip();
    return NextEnglishLine("advert_watched");
}
