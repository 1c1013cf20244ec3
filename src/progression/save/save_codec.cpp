/*
 * Turns a Save into the bytes of an object graph and back, with every object described by its
 * class name and named, typed members. Writing walks the live record, builds a graph of nodes and
 * hands it to ObjectGraph. Reading lets ObjectGraph rebuild the nodes under a filter of known
 * class names, then copies them into an unfilled Save, repairs values out of range and runs the
 * load fix-up last. Both directions keep a map of challenges and rewards already handled, so an
 * object reached by two paths stays one object. The class and member names are the file format:
 * the writing and the reading half must spell them alike.
 */
#include "progression/save/save_codec.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "platform/storage/object_graph.h"
#include "progression/challenges/challenge_kinds.h"
#include "progression/save/save.h"

using namespace ObjectGraph;

namespace {

// Class() puts this library name on each of the game's own classes; the collection classes are
// added without it.
constexpr const char* kLibrary = "Quillmoor";
// Written beside the ticks of each date. The reader takes the ticks alone and ignores the kind.
constexpr int kLocalKind = 2;

// The platform's collection classes, named with their element types.
const std::string kGeneric = "System.Collections.Generic.";
// For example, ListOf("Boost") gives System.Collections.Generic.List`1[[Boost]]. The writer, the
// reader and the known-class filter all build their names through these helpers, so a change of
// spelling here makes existing files unreadable.
std::string ListOf(std::string_view element) { return kGeneric + "List`1[[" + std::string(element) + "]]"; }
std::string DictionaryOf(std::string_view key, std::string_view value) {
    return kGeneric + "Dictionary`2[[" + std::string(key) + "],[" + std::string(value) + "]]";
}
std::string PairOf(std::string_view key, std::string_view value) {
    return kGeneric + "KeyValuePair`2[[" + std::string(key) + "],[" + std::string(value) + "]]";
}
// Enum keys use a different comparer class from other keys, and Character is the one enum used as
// a key here. A dictionary keyed by another enum would need to be added to this test.
std::string ComparerOf(std::string_view key) {
    return kGeneric + (key == "Character" ? "EnumEqualityComparer`1[[" : "GenericEqualityComparer`1[[") +
           std::string(key) + "]]";
}

// Built at program start, as kGeneric is, so the codec must not be called from a static
// initializer of another file, which could run before these strings exist.
const std::string kString = "System.String";
const std::string kInt32 = "System.Int32";
const std::string kInt64 = "System.Int64";

// A new kind of challenge needs its class name here, a branch in ReadChallenge and, if it has
// members of its own, a branch in ChallengeNode. Without the entry here the filter given to
// ObjectGraph::Read answers no for that name.
const char* const kChallengeKinds[] = {"KillChallenge",         "NoKillChallenge",         "ScoreChallenge",
                                       "CharacterLvlChallenge", "CoinCollectionChallenge", "DistanceChallenge",
                                       "KillStreakChallenge",   "FirstDailyChallenge"};

/// Every class name the writer uses; the reader makes nothing else.
const std::set<std::string, std::less<>>& KnownClasses() {
    // Built once, on the first call, and shared by later reads. The transparent std::less<> lets
    // contains() take a string_view without making a string for each lookup.
    static const std::set<std::string, std::less<>> names = [] {
        std::set<std::string, std::less<>> n{"Save",  "CharacterStats",       "Save+CharacterScore",
                                             "Boost", "ChallengeRewardChest", "CharacterReward"};
        for (const char* kind : kChallengeKinds) n.insert(kind);
        for (const char* element : {"Character", "Challenge", "Boost", "System.String", "System.Int32"})
            n.insert(ListOf(element));
        // These pairs must match the key and value names passed to Dictionary() and Pairs(). Each
        // one yields three class names: the dictionary, its pair and its comparer.
        const std::pair<const char*, const char*> dictionaries[] = {{"Character", "CharacterStats"},
                                                                    {"System.String", "Save+CharacterScore"},
                                                                    {"System.String", "System.Int64"},
                                                                    {"System.Int32", "System.Int32"}};
        for (auto [key, value] : dictionaries) {
            n.insert(DictionaryOf(key, value));
            n.insert(PairOf(key, value));
            // Two dictionaries have text keys and so give the same comparer name; the set keeps
            // one.
            n.insert(ComparerOf(key));
        }
        return n;
    }();
    return names;
}

/// The smallest prime at or above the count, as a hash table of that many entries would have.
std::int32_t HashSizeFor(size_t count) {
    // An empty dictionary stores 0, and other counts start the search at 3 or above. So 1 gives 3,
    // 4 gives 5, and 8 gives 11, after 8, 9 and 10 are turned down.
    if (count == 0) return 0;
    for (std::int32_t n = std::max<std::int32_t>(3, static_cast<std::int32_t>(count));; ++n) {
        bool prime = true;
        // Trial division up to the square root is enough, since a composite number has a divisor
        // no larger than that. The test must include equality: 9 is caught only when d is 3 and d
        // * d equals n.
        for (std::int32_t d = 2; d * d <= n; ++d)
            if (n % d == 0) {
                prime = false;
                break;
            }
        if (prime) return n;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Writing

class Writer {
public:
    // Builds the complete graph before any byte is produced, because nodes refer to each other by
    // pointer. The graph and the map of shared objects are never reset, so a Writer serves for one
    // save.
    std::vector<std::uint8_t> Run(const Save& save) {
        graph_.root = &SaveNode(save);
        return ObjectGraph::Write(graph_);
    }

private:
    Node& Class(const char* name) { return graph_.AddClass(name, kLibrary); }
    Value Text(const std::string& text) { return &graph_.AddString(text); }
    // An absent text becomes an empty Value, which OptionalText turns back into nullopt, so none
    // and an empty text stay different in the file.
    Value Text(const std::optional<std::string>& text) { return text ? Text(*text) : Value{}; }
    static StoredDateTime Stored(DateTime time) { return {time.Ticks(), kLocalKind}; }

    // Wraps the items the way the platform's list stores itself: an array plus a count. The array
    // is cut to the exact length, so three items give an _items of 3, a _size of 3 and a _version
    // of 3.
    Node& List(std::string_view element, MemberType itemType, MemberType arrayType, std::vector<Value> items) {
        Node& array = graph_.AddArray(itemType, {static_cast<std::int32_t>(items.size())});
        // The array was sized from items just above, before this move empties it. From here on the
        // count must come from array.elements.
        array.elements = std::move(items);
        Node& list = graph_.AddClass(ListOf(element), "");
        list.Add("_items", arrayType, &array)
            .Add("_size", MemberType::Of(Primitive::Int32), static_cast<std::int32_t>(array.elements.size()))
            .Add("_version", MemberType::Of(Primitive::Int32), static_cast<std::int32_t>(array.elements.size()));
        return list;
    }

    // Stores a dictionary as a plain array of key-value objects, in the order of the pairs given.
    // The callers fill the pairs from ordered maps, so equal contents come out in the same order
    // each time.
    Node& Dictionary(std::string_view key, std::string_view value, MemberType keyType, MemberType valueType,
                     std::vector<std::pair<Value, Value>> pairs) {
        Node& dictionary = graph_.AddClass(DictionaryOf(key, value), "");
        auto count = static_cast<std::int32_t>(pairs.size());
        // Version is set to the number of pairs. The comparer is a node without members, which the
        // reader does not look at.
        dictionary.Add("Version", MemberType::Of(Primitive::Int32), count)
            .Add("Comparer", MemberType::AnyObject(), &graph_.AddClass(ComparerOf(key), ""))
            .Add("HashSize", MemberType::Of(Primitive::Int32), HashSizeFor(pairs.size()));
        // An empty dictionary gets no KeyValuePairs member at all, rather than an empty array.
        // Pairs() takes the missing member to mean no entries.
        if (!pairs.empty()) {
            Node& array = graph_.AddArray(MemberType::AnyObject(), {count});
            for (auto& [k, v] : pairs) {
                Node& pair = graph_.AddClass(PairOf(key, value), "");
                pair.Add("key", keyType, k).Add("value", valueType, v);
                array.elements.push_back(&pair);
            }
            dictionary.Add("KeyValuePairs", MemberType::ObjectArray(), &array);
        }
        return dictionary;
    }

    // Gathers the collections into values first, then adds the members one by one. The sequence of
    // Add calls is the order of members in the file, the same as that of the stored members in
    // Save, and new members have to respect it.
    Node& SaveNode(const Save& s) {
        Node& node = Class("Save");
        const auto Int32 = MemberType::Of(Primitive::Int32);
        const auto Bool = MemberType::Of(Primitive::Boolean);
        const auto Object = MemberType::AnyObject();

        // Characters are stored as their plain numbers, here and as dictionary keys, so
        // renumbering the Character enum would change the meaning of existing files.
        std::vector<Value> revealed;
        for (Character c : s.revealedCharacters) revealed.push_back(static_cast<std::int32_t>(c));
        std::vector<std::pair<Value, Value>> characters, scores, deaths, kills, levels;
        for (const auto& [c, stats] : s.characters)
            characters.emplace_back(static_cast<std::int32_t>(c), &Stats(stats));
        for (const auto& [name, score] : s.characterHighScores) {
            Node& record = Class("Save+CharacterScore");
            record.Add("character", Int32, static_cast<std::int32_t>(score.character))
                .Add("amount", MemberType::Of(Primitive::Int64), score.amount);
            scores.emplace_back(Text(name), &record);
        }
        for (const auto& [name, count] : s.deathTypeCount) deaths.emplace_back(Text(name), count);
        for (const auto& [name, count] : s.killTypeCount) kills.emplace_back(Text(name), count);
        for (const auto& [index, count] : s.levelReachedCounts) levels.emplace_back(index, count);
        std::vector<Value> challenges;
        // Goes through the shared map, so a daily challenge that also stands in this list is
        // written as one node with two references.
        for (const auto& challenge : s._challenges) challenges.push_back(ChallengeNode(challenge.get()));

        node.Add("_hasSignificantChanges", Bool, s._hasSignificantChanges)
            .Add("currentCharacter", Int32, static_cast<std::int32_t>(s.currentCharacter))
            .Add("hasGivenRating", Bool, s.hasGivenRating)
            .Add("revealedCharacters", Object,
                 &List("Character", Int32, MemberType::ArrayOf(Primitive::Int32), std::move(revealed)))
            .Add("characters", Object, &Dictionary("Character", "CharacterStats", Int32, Object, std::move(characters)))
            .Add("characterHighScores", Object,
                 &Dictionary(kString, "Save+CharacterScore", MemberType::Text(), Object, std::move(scores)))
            .Add("deathTypeCount", Object,
                 &Dictionary(kString, kInt64, MemberType::Text(), MemberType::Of(Primitive::Int64), std::move(deaths)))
            .Add("killTypeCount", Object,
                 &Dictionary(kString, kInt64, MemberType::Text(), MemberType::Of(Primitive::Int64), std::move(kills)))
            .Add("levelReachedCounts", Object, &Dictionary(kInt32, kInt32, Int32, Int32, std::move(levels)))
            .Add("_challenges", Object,
                 &List("Challenge", MemberType::AnyObject(), MemberType::ObjectArray(), std::move(challenges)));
        // A missing boost list is written as a null member and an empty one as a list of size 0.
        // The difference matters because boosts() repairs only the missing one.
        if (s._boosts) {
            std::vector<Value> boosts;
            for (const Boost& boost : *s._boosts) {
                Node& b = Class("Boost");
                b.Add("type", Int32, static_cast<std::int32_t>(boost.type))
                    .Add("startTime", MemberType::Of(Primitive::DateTime), Stored(boost.startTime))
                    .Add("timeSpan", MemberType::Of(Primitive::TimeSpan), StoredTimeSpan{boost.timeSpan.Ticks()})
                    .Add("multiplier", MemberType::Of(Primitive::Single), boost.multiplier);
                boosts.push_back(&b);
            }
            node.Add("_boosts", Object,
                     &List("Boost", MemberType::AnyObject(), MemberType::ObjectArray(), std::move(boosts)));
        } else {
            node.Add("_boosts", Object, Value{});
        }
        node.Add("currency", Int32, s.currency)
            .Add("adsRemoved", Bool, s.adsRemoved)
            .Add("hasOpenedABrownChest", Bool, s.hasOpenedABrownChest)
            .Add("vornChests", Int32, s.vornChests)
            .Add("brownChests", Int32, s.brownChests)
            .Add("lifetimeCurrencyCollected", Int32, s.lifetimeCurrencyCollected)
            .Add("lifetimeCurrencySpent", Int32, s.lifetimeCurrencySpent)
            .Add("previousFreeChestTime", MemberType::Of(Primitive::DateTime), Stored(s.previousFreeChestTime))
            .Add("wasFreeChestReady", Bool, s.wasFreeChestReady)
            .Add("notifiedOfFreeChest", Bool, s.notifiedOfFreeChest)
            .Add("completedTutorial", Bool, s.completedTutorial)
            .Add("previousShopCombinedLvl", Int32, s.previousShopCombinedLvl)
            .Add("previousPortalNotification", Int32, s.previousPortalNotification)
            .Add("farthestDistance", Int32, s.farthestDistance)
            .Add("_dailyChallenge", Object, ChallengeNode(s._dailyChallenge.get()))
            .Add("hasCompletedADailyChallenge", Bool, s.hasCompletedADailyChallenge)
            .Add("updatedTo1_1", Bool, s.updatedTo1_1);
        return node;
    }

    // Writes one character's record, reached from the characters dictionary under the number of
    // its Character. Members are added in file order, as in SaveNode.
    Node& Stats(const CharacterStats& c) {
        const auto Int32 = MemberType::Of(Primitive::Int32);
        const auto Bool = MemberType::Of(Primitive::Boolean);
        std::vector<Value> skins, unviewed;
        for (const std::string& skin : c.skins) skins.push_back(Text(skin));
        for (std::int32_t index : c.unviewedSkins) unviewed.push_back(index);
        std::vector<std::pair<Value, Value>> buffs;
        // The key is the number of a buff list and the value an index in it, both plain 32-bit
        // numbers.
        for (const auto& [list, index] : c.buffs) buffs.emplace_back(list, index);
        Node& node = Class("CharacterStats");
        node.Add("hasSignificantChanges", Bool, c.hasSignificantChanges)
            .Add("xp", MemberType::Of(Primitive::Int64), c.xp)
            .Add("primaryAbility", Int32, c.primaryAbility)
            .Add("specialAbility", Int32, c.specialAbility)
            .Add("hasVisitedShop", Bool, c.hasVisitedShop)
            .Add("isFirstCharacter", Bool, c.isFirstCharacter)
            .Add("ratingPromptLvl6", Bool, c.ratingPromptLvl6)
            .Add("ratingPromptLvl10", Bool, c.ratingPromptLvl10)
            .Add("skins", MemberType::AnyObject(),
                 &List(kString, MemberType::Text(), MemberType::TextArray(), std::move(skins)))
            .Add("unviewedSkins", MemberType::AnyObject(),
                 &List(kInt32, Int32, MemberType::ArrayOf(Primitive::Int32), std::move(unviewed)))
            .Add("_selectedSkin", Int32, c._selectedSkin)
            .Add("buffs", MemberType::AnyObject(), &Dictionary(kInt32, kInt32, Int32, Int32, std::move(buffs)));
        return node;
    }

    // Gives an empty Value for no reward, the existing node for a reward met before, and otherwise
    // a new node. Two challenges holding the same reward object therefore still share it after a
    // load.
    Value RewardNode(const ChallengeReward* reward) {
        if (!reward) return Value{};
        if (auto it = shared_.find(reward); it != shared_.end()) return it->second;
        Node& node = Class(reward->className());
        // The class name comes from the reward itself, while the members depend on its dynamic
        // type. ReadReward accepts just these two classes, so a further kind of reward needs work
        // in both places and in KnownClasses().
        if (const auto* chest = dynamic_cast<const ChallengeRewardChest*>(reward)) {
            node.Add("type", MemberType::Of(Primitive::Int32), static_cast<std::int32_t>(chest->type))
                .Add("number", MemberType::Of(Primitive::Int32), chest->number);
        } else if (const auto* character = dynamic_cast<const CharacterReward*>(reward)) {
            node.Add("character", MemberType::Of(Primitive::Int32), static_cast<std::int32_t>(character->character));
        }
        shared_[reward] = &node;
        return &node;
    }

    // Writes the members common to all challenges first and those of the concrete kind after them.
    // None gives an empty Value, which is how a missing daily challenge reaches the file.
    Value ChallengeNode(const Challenge* challenge) {
        if (!challenge) return Value{};
        if (auto it = shared_.find(challenge); it != shared_.end()) return it->second;
        const auto Int32 = MemberType::Of(Primitive::Int32);
        const auto Bool = MemberType::Of(Primitive::Boolean);
        Node& node = Class(challenge->className());
        // Entered before the reward and the other members are built, so a path leading back to
        // this challenge would find its node instead of making another.
        shared_[challenge] = &node;
        Node& params =
            graph_.AddArray(MemberType::AnyObject(), {static_cast<std::int32_t>(challenge->descriptionParams.size())});
        for (const std::string& param : challenge->descriptionParams) params.elements.push_back(Text(param));
        // onComplete is part of the stored layout but is written as null every time, and the
        // reader does not ask for it, so nothing attached there passes through a save.
        node.Add("onComplete", MemberType::AnyObject(), Value{})
            .Add("startTime", MemberType::Of(Primitive::DateTime), Stored(challenge->startTime))
            .Add("description", MemberType::Text(), Text(challenge->description))
            .Add("descriptionKey", MemberType::Text(), Text(challenge->descriptionKey))
            .Add("descriptionParams", MemberType::ObjectArray(), &params)
            .Add("reward", MemberType::AnyObject(), RewardNode(challenge->reward.get()))
            .Add("viewed", Bool, challenge->viewed)
            .Add("complete", Bool, challenge->complete);
        // A kind that matches no branch adds nothing beyond the common members. Each name added
        // here must be read under the same name and type in ReadChallenge.
        if (const auto* c = dynamic_cast<const KillChallenge*>(challenge)) {
            node.Add("killsRequired", Int32, c->killsRequired)
                .Add("categoryToKill", MemberType::Text(), Text(c->categoryToKill))
                .Add("singleRun", Bool, c->singleRun)
                .Add("kills", Int32, c->kills);
        } else if (const auto* c = dynamic_cast<const NoKillChallenge*>(challenge)) {
            node.Add("movesRequired", Int32, c->movesRequired)
                .Add("highestMoves", Int32, c->highestMoves)
                .Add("moves", Int32, c->moves);
        } else if (const auto* c = dynamic_cast<const ScoreChallenge*>(challenge)) {
            node.Add("score", Int32, c->score);
        } else if (const auto* c = dynamic_cast<const CharacterLvlChallenge*>(challenge)) {
            node.Add("characterLvlRequired", Int32, c->characterLvlRequired);
        } else if (const auto* c = dynamic_cast<const CoinCollectionChallenge*>(challenge)) {
            node.Add("coinsRequired", Int32, c->coinsRequired);
        } else if (const auto* c = dynamic_cast<const DistanceChallenge*>(challenge)) {
            node.Add("distance", Int32, c->distance);
        } else if (const auto* c = dynamic_cast<const KillStreakChallenge*>(challenge)) {
            node.Add("killStreakRequired", Int32, c->killStreakRequired);
        }
        return &node;
    }

    // Holds the nodes that the values and the shared map point to, so it must outlive both until
    // the bytes are written.
    Graph graph_;
    // Maps the address of a live challenge or reward to its node. Both kinds fit in one map
    // because separate objects alive at the same time have different addresses.
    std::unordered_map<const void*, Node*> shared_;
};

// ---------------------------------------------------------------------------------------------------------------
// Reading

struct Unreadable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Copies a graph of nodes into a new Save, checking class, presence and type on the way. A
// mismatch throws Unreadable, which ends the whole read, so a half-filled record never reaches the
// caller. Values that are well formed but out of range are either put right, dropped or refused,
// depending on what can be lost.
class Reader {
public:
    std::unique_ptr<Save> Run(const Node& root) {
        // Starts from the unfilled record, so that no new-game setup mixes with what the file
        // holds.
        auto save = std::make_unique<Save>(Save::Unfilled{});
        ReadSave(Expect(&root, "Save", "the root"), *save);
        // Must come before OnDeserialized, which raises onLoad at its end: the fix-up and its
        // listeners should meet a valid selected character and no negative counts.
        Repair(*save);
        save->OnDeserialized();
        return save;
    }

private:
    [[noreturn]] static void Fail(const std::string& what) { throw Unreadable(what); }

    // Turns a pointer that may be null into a reference of a proven class. The name must match
    // exactly, including the element types of a collection, so a list of System.Int32 does not
    // pass for a list of Character.
    static const Node& Expect(const Node* node, std::string_view className, std::string_view where) {
        if (!node || node->kind != Node::Kind::Class || node->className != className)
            Fail(std::string(where) + " is not a " + std::string(className));
        return *node;
    }

    // For members that must be present. The few that may be absent (_boosts, _dailyChallenge and
    // KeyValuePairs) are looked up with Find directly instead.
    static const Member& Get(const Node& node, std::string_view name) {
        const Member* member = node.Find(name);
        if (!member) Fail(node.className + " has no member " + std::string(name));
        return *member;
    }

    // The variant must hold exactly V; nothing is converted. An Int32 stored where an Int64 is
    // expected fails the read, so the width of a stored number cannot be changed on one side
    // alone.
    template <class V>
    static V Primitive(const Node& node, std::string_view name) {
        const Member& member = Get(node, name);
        const V* value = std::get_if<V>(&member.value);
        if (!value) Fail(node.className + "." + std::string(name) + " has the wrong type");
        return *value;
    }
    static bool Bool(const Node& n, std::string_view name) { return Primitive<bool>(n, name); }
    static std::int32_t Int32(const Node& n, std::string_view name) { return Primitive<std::int32_t>(n, name); }
    static std::int64_t Int64(const Node& n, std::string_view name) { return Primitive<std::int64_t>(n, name); }

    static DateTime Time(const StoredDateTime& stored, std::string_view where) {
        std::int64_t ticks = stored.ticks;
        // Checked before the DateTime is made, so later date arithmetic starts from ticks between
        // 0 and MaxTicks.
        if (ticks < 0 || ticks > DateTime::MaxTicks) Fail(std::string(where) + " is outside the calendar");
        return DateTime(ticks);
    }
    static DateTime Time(const Node& n, std::string_view name) {
        return Time(Primitive<StoredDateTime>(n, name), n.className + "." + std::string(name));
    }

    // Has three outcomes: null gives nullopt, a text gives a copy of it, and any other value
    // fails. Text() below also refuses the null.
    static std::optional<std::string> OptionalText(const Value& value, std::string_view where) {
        if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
        const std::string* text = TextOf(value);
        if (!text) Fail(std::string(where) + " is not a text");
        return *text;
    }
    static std::optional<std::string> OptionalText(const Node& n, std::string_view name) {
        return OptionalText(Get(n, name).value, n.className + "." + std::string(name));
    }
    static std::string Text(const Value& value, std::string_view where) {
        auto text = OptionalText(value, where);
        if (!text) Fail(std::string(where) + " is missing");
        return *text;
    }

    // The member itself must exist, but its value may be null, which gives nullptr. A value that
    // is not an object, such as a number, fails.
    static const Node* OptionalNode(const Node& n, std::string_view name) {
        const Member& member = Get(n, name);
        if (std::holds_alternative<std::monostate>(member.value)) return nullptr;
        const Node* node = NodeOf(member.value);
        if (!node) Fail(n.className + "." + std::string(name) + " is not an object");
        return node;
    }
    static const Node& RequiredNode(const Node& n, std::string_view name) {
        const Node* node = OptionalNode(n, name);
        if (!node) Fail(n.className + "." + std::string(name) + " is missing");
        return *node;
    }

    /// The items of a list, in order.
    static std::span<const Value> ListItems(const Node& n, std::string_view name, std::string_view element) {
        const Node& list = Expect(&RequiredNode(n, name), ListOf(element), n.className + "." + std::string(name));
        // _size, not the array's length, says how many items count, because a list may keep spare
        // room at its end. With 8 elements in _items and a _size of 3, the first 3 are returned; a
        // _size of 9 fails.
        std::int32_t size = Int32(list, "_size");
        const Node* items = OptionalNode(list, "_items");
        size_t held = items ? items->elements.size() : 0;
        if (items && items->kind != Node::Kind::Array) Fail(list.className + "._items is not an array");
        if (size < 0 || static_cast<size_t>(size) > held)
            Fail(n.className + "." + std::string(name) + " has a bad size");
        // Must come before the line below: an empty list may have a null _items, and items is then
        // nullptr.
        if (size == 0) return {};
        // The span looks into the graph rather than copying, so it is valid only while the graph
        // lives.
        return std::span<const Value>(items->elements).first(static_cast<size_t>(size));
    }

    /// The key-value pairs of a dictionary, in order.
    static std::vector<std::pair<const Value*, const Value*>> Pairs(const Node& n, std::string_view name,
                                                                    std::string_view key, std::string_view value) {
        std::string where = n.className + "." + std::string(name);
        const Node& dictionary = Expect(&RequiredNode(n, name), DictionaryOf(key, value), where);
        // The results are dropped on purpose; the calls only make sure that both members are there
        // and are 32-bit numbers.
        Int32(dictionary, "Version");
        Int32(dictionary, "HashSize");
        std::vector<std::pair<const Value*, const Value*>> pairs;
        // Both a missing member and a null one mean an empty dictionary, matching what the writer
        // leaves out.
        const Member* array = dictionary.Find("KeyValuePairs");
        if (!array || std::holds_alternative<std::monostate>(array->value)) return pairs;
        const Node* items = NodeOf(array->value);
        if (!items || items->kind != Node::Kind::Array) Fail(where + " has no array of pairs");
        const std::string pairName = PairOf(key, value);
        for (const Value& item : items->elements) {
            const Node& pair = Expect(NodeOf(item), pairName, where + " pair");
            // The pointers lead into the graph's nodes, as with ListItems; the callers convert and
            // copy the values.
            pairs.emplace_back(&Get(pair, "key").value, &Get(pair, "value").value);
        }
        return pairs;
    }

    template <class V>
    static V As(const Value* value, std::string_view where) {
        const V* v = std::get_if<V>(value);
        if (!v) Fail(std::string(where) + " has the wrong type");
        return *v;
    }

    template <class K, class V>
    static void Insert(std::map<K, V>& map, K key, V value, std::string_view where) {
        // A repeated key fails the read instead of letting the first or last entry win, since
        // nothing tells which of the two is right.
        if (!map.emplace(std::move(key), std::move(value)).second) Fail(std::string(where) + " holds a key twice");
    }

    // Members are found by name, so their order in the file does not matter here. Apart from
    // _boosts and _dailyChallenge, a missing one fails the read.
    void ReadSave(const Node& n, Save& s) {
        s._hasSignificantChanges = Bool(n, "_hasSignificantChanges");
        // Taken without a check, as are the revealed characters below; Repair() deals with numbers
        // that are no character.
        s.currentCharacter = static_cast<Character>(Int32(n, "currentCharacter"));
        s.hasGivenRating = Bool(n, "hasGivenRating");
        for (const Value& item : ListItems(n, "revealedCharacters", "Character"))
            s.revealedCharacters.push_back(static_cast<Character>(As<std::int32_t>(&item, "a revealed character")));
        for (auto [k, v] : Pairs(n, "characters", "Character", "CharacterStats")) {
            std::int32_t kind = As<std::int32_t>(k, "a character's kind");
            // An unknown kind fails the whole read here, because dropping the entry would lose an
            // owned character with its progress. A best score is treated more mildly below: it
            // keeps its amount and is credited to Ninja.
            if (!IsCharacter(kind)) Fail("a character record is under the kind " + std::to_string(kind));
            Insert(s.characters, static_cast<Character>(kind),
                   ReadStats(Expect(NodeOf(*v), "CharacterStats", "a character")), "characters");
        }
        for (auto [k, v] : Pairs(n, "characterHighScores", kString, "Save+CharacterScore")) {
            const Node& record = Expect(NodeOf(*v), "Save+CharacterScore", "a best score");
            std::int32_t kind = Int32(record, "character");
            Save::CharacterScore score{IsCharacter(kind) ? static_cast<Character>(kind) : Character::Ninja,
                                       Int64(record, "amount")};
            Insert(s.characterHighScores, Text(*k, "a best score's name"), score, "characterHighScores");
        }
        for (auto [k, v] : Pairs(n, "deathTypeCount", kString, kInt64))
            Insert(s.deathTypeCount, Text(*k, "a killer's name"), As<std::int64_t>(v, "a death count"),
                   "deathTypeCount");
        for (auto [k, v] : Pairs(n, "killTypeCount", kString, kInt64))
            Insert(s.killTypeCount, Text(*k, "a kill's name"), As<std::int64_t>(v, "a kill count"), "killTypeCount");
        for (auto [k, v] : Pairs(n, "levelReachedCounts", kInt32, kInt32))
            Insert(s.levelReachedCounts, As<std::int32_t>(k, "a level index"), As<std::int32_t>(v, "a level count"),
                   "levelReachedCounts");
        for (const Value& item : ListItems(n, "_challenges", "Challenge")) {
            auto challenge = ReadChallenge(NodeOf(item));
            if (!challenge) Fail("the challenge list holds a null");
            s._challenges.push_back(std::move(challenge));
        }
        // Absent and null both leave _boosts without a value, so boosts() can repair it. Otherwise
        // the list is created first, so one that is empty, or whose boosts are all dropped, still
        // counts as present.
        if (const Member* boosts = n.Find("_boosts");
            boosts && !std::holds_alternative<std::monostate>(boosts->value)) {
            s._boosts.emplace();
            for (const Value& item : ListItems(n, "_boosts", "Boost"))
                if (auto boost = ReadBoost(Expect(NodeOf(item), "Boost", "a boost"))) s._boosts->push_back(*boost);
        }
        s.currency = Int32(n, "currency");
        s.adsRemoved = Bool(n, "adsRemoved");
        s.hasOpenedABrownChest = Bool(n, "hasOpenedABrownChest");
        s.vornChests = Int32(n, "vornChests");
        s.brownChests = Int32(n, "brownChests");
        s.lifetimeCurrencyCollected = Int32(n, "lifetimeCurrencyCollected");
        s.lifetimeCurrencySpent = Int32(n, "lifetimeCurrencySpent");
        s.previousFreeChestTime = Time(n, "previousFreeChestTime");
        s.wasFreeChestReady = Bool(n, "wasFreeChestReady");
        s.notifiedOfFreeChest = Bool(n, "notifiedOfFreeChest");
        s.completedTutorial = Bool(n, "completedTutorial");
        s.previousShopCombinedLvl = Int32(n, "previousShopCombinedLvl");
        s.previousPortalNotification = Int32(n, "previousPortalNotification");
        s.farthestDistance = Int32(n, "farthestDistance");
        // Read after the challenge list, through the same map, so a daily challenge that is also
        // in the list becomes the same object and not a copy.
        if (n.Find("_dailyChallenge")) s._dailyChallenge = ReadChallenge(OptionalNode(n, "_dailyChallenge"));
        s.hasCompletedADailyChallenge = Bool(n, "hasCompletedADailyChallenge");
        s.updatedTo1_1 = Bool(n, "updatedTo1_1");
    }

    // Copies the record as it stands. Bounds are not looked at here; Repair() calls each record's
    // own Repair() once everything is read.
    CharacterStats ReadStats(const Node& n) {
        CharacterStats c;
        c.hasSignificantChanges = Bool(n, "hasSignificantChanges");
        c.xp = Int64(n, "xp");
        c.primaryAbility = Int32(n, "primaryAbility");
        c.specialAbility = Int32(n, "specialAbility");
        c.hasVisitedShop = Bool(n, "hasVisitedShop");
        c.isFirstCharacter = Bool(n, "isFirstCharacter");
        c.ratingPromptLvl6 = Bool(n, "ratingPromptLvl6");
        c.ratingPromptLvl10 = Bool(n, "ratingPromptLvl10");
        for (const Value& item : ListItems(n, "skins", kString)) c.skins.push_back(Text(item, "a skin"));
        for (const Value& item : ListItems(n, "unviewedSkins", kInt32))
            c.unviewedSkins.push_back(As<std::int32_t>(&item, "an unviewed skin"));
        c._selectedSkin = Int32(n, "_selectedSkin");
        for (auto [k, v] : Pairs(n, "buffs", kInt32, kInt32))
            Insert(c.buffs, As<std::int32_t>(k, "a buff list"), As<std::int32_t>(v, "a buff index"), "buffs");
        return c;
    }

    std::optional<Boost> ReadBoost(const Node& n) {
        Boost b;
        // All four members are read before any is judged. A member missing or of the wrong type
        // therefore fails the file, while a well-formed boost with unusable values is merely left
        // out.
        std::int32_t type = Int32(n, "type");
        b.startTime = Time(n, "startTime");
        b.timeSpan = TimeSpan(Primitive<StoredTimeSpan>(n, "timeSpan").ticks);
        b.multiplier = Primitive<float>(n, "multiplier");
        // A boost of no kind, or one whose end falls off the calendar, cannot be shown or applied: it is dropped.
        if (type < 0 || type >= Boost::kTypeCount) return std::nullopt;
        b.type = static_cast<Boost::Type>(type);
        // The clamp keeps this sum from overflowing, since the stored span can be any 64-bit
        // number. A start of 1000 ticks with a span of -1500 ends at -500, before the calendar
        // begins, and the boost is dropped.
        std::int64_t end =
            b.startTime.Ticks() + std::clamp(b.timeSpan.Ticks(), -DateTime::MaxTicks, DateTime::MaxTicks);
        if (end < 0 || end > DateTime::MaxTicks) return std::nullopt;
        return b;
    }

    // The counterpart of RewardNode: a node already turned into a reward gives back that same
    // object, so sharing survives the load.
    std::shared_ptr<ChallengeReward> ReadReward(const Node* node) {
        if (!node) return nullptr;
        if (auto it = rewards_.find(node); it != rewards_.end()) return it->second;
        std::shared_ptr<ChallengeReward> reward;
        if (node->kind == Node::Kind::Class && node->className == "ChallengeRewardChest") {
            reward = std::make_shared<ChallengeRewardChest>(static_cast<ChestType>(Int32(*node, "type")),
                                                            Int32(*node, "number"));
        } else if (node->kind == Node::Kind::Class && node->className == "CharacterReward") {
            std::int32_t kind = Int32(*node, "character");
            // Refused rather than repaired: putting another character in its place would change
            // what the challenge gives.
            if (!IsCharacter(kind)) Fail("a reward reveals the kind " + std::to_string(kind));
            reward = std::make_shared<CharacterReward>(static_cast<Character>(kind));
        } else {
            Fail("a challenge's reward is not a reward");
        }
        rewards_[node] = reward;
        return reward;
    }

    // Makes the concrete class with its own members first, then fills the common ones through the
    // base pointer. Null gives null; the caller decides whether that is allowed, and the challenge
    // list does not allow it.
    std::shared_ptr<Challenge> ReadChallenge(const Node* node) {
        if (!node) return nullptr;
        if (auto it = challenges_.find(node); it != challenges_.end()) return it->second;
        if (node->kind != Node::Kind::Class) Fail("a challenge is not an object");
        const Node& n = *node;
        std::shared_ptr<Challenge> challenge;
        const std::string& kind = n.className;
        if (kind == "KillChallenge") {
            auto c = std::make_shared<KillChallenge>();
            c->killsRequired = Int32(n, "killsRequired");
            c->categoryToKill = OptionalText(n, "categoryToKill").value_or("");
            c->singleRun = Bool(n, "singleRun");
            c->kills = Int32(n, "kills");
            challenge = c;
        } else if (kind == "NoKillChallenge") {
            auto c = std::make_shared<NoKillChallenge>();
            c->movesRequired = Int32(n, "movesRequired");
            c->highestMoves = Int32(n, "highestMoves");
            c->moves = Int32(n, "moves");
            challenge = c;
        } else if (kind == "ScoreChallenge") {
            auto c = std::make_shared<ScoreChallenge>();
            c->score = Int32(n, "score");
            challenge = c;
        } else if (kind == "CharacterLvlChallenge") {
            auto c = std::make_shared<CharacterLvlChallenge>();
            c->characterLvlRequired = Int32(n, "characterLvlRequired");
            challenge = c;
        } else if (kind == "CoinCollectionChallenge") {
            auto c = std::make_shared<CoinCollectionChallenge>();
            c->coinsRequired = Int32(n, "coinsRequired");
            challenge = c;
        } else if (kind == "DistanceChallenge") {
            auto c = std::make_shared<DistanceChallenge>();
            c->distance = Int32(n, "distance");
            challenge = c;
        } else if (kind == "KillStreakChallenge") {
            auto c = std::make_shared<KillStreakChallenge>();
            c->killStreakRequired = Int32(n, "killStreakRequired");
            challenge = c;
        } else if (kind == "FirstDailyChallenge") {
            // This kind stores no members of its own, so only the common ones below are read.
            challenge = std::make_shared<FirstDailyChallenge>();
        } else {
            // Still reachable after the class filter, which also lets through names that are no
            // challenge, such as Boost.
            Fail("a challenge is a " + kind);
        }
        // Registered before its members are read, so that nothing inside can make a second copy of it.
        challenges_[node] = challenge;
        challenge->startTime = Time(n, "startTime");
        // Stays optional, so an absent description remains distinct from an empty one. The texts
        // in descriptionParams are plain strings, and a null among them becomes an empty one to
        // keep the later parameters at their positions.
        challenge->description = OptionalText(n, "description");
        challenge->descriptionKey = OptionalText(n, "descriptionKey");
        if (const Node* params = OptionalNode(n, "descriptionParams")) {
            if (params->kind != Node::Kind::Array) Fail(kind + ".descriptionParams is not an array");
            for (const Value& param : params->elements)
                challenge->descriptionParams.push_back(OptionalText(param, kind + ".descriptionParams").value_or(""));
        }
        challenge->reward = ReadReward(OptionalNode(n, "reward"));
        challenge->viewed = Bool(n, "viewed");
        challenge->complete = Bool(n, "complete");
        return challenge;
    }

    /// Brings what the records can place back into range.
    static void Repair(Save& s) {
        // Keeps the first mention of each known character in the original order, so A, B, A
        // becomes A, B. The list is short, so a linear search does.
        std::vector<Character> revealed;
        for (Character c : s.revealedCharacters)
            if (IsCharacter(static_cast<int>(c)) && std::find(revealed.begin(), revealed.end(), c) == revealed.end())
                revealed.push_back(c);
        s.revealedCharacters = std::move(revealed);
        for (auto& [character, stats] : s.characters) stats.Repair();
        // A selected character that is not owned is replaced by the first owned one in enum order.
        // With no characters at all, a valid selection is left alone and an invalid one becomes
        // Ninja. Owned keys need no check here, as ReadSave has refused unknown ones.
        bool owned = s.characters.contains(s.currentCharacter);
        if (!owned && !s.characters.empty())
            s.currentCharacter = s.characters.begin()->first;
        else if (!IsCharacter(static_cast<int>(s.currentCharacter)))
            s.currentCharacter = Character::Ninja;
        // No operation leaves a count or the balance below zero; screens show them as they stand.
        s.currency = std::max(0, s.currency);
        s.vornChests = std::max(0, s.vornChests);
        s.brownChests = std::max(0, s.brownChests);
    }

    // Keyed by node address, which identifies an object in the graph for the length of one read.
    // The Save shares ownership of the results, so they outlive these maps.
    std::unordered_map<const Node*, std::shared_ptr<Challenge>> challenges_;
    std::unordered_map<const Node*, std::shared_ptr<ChallengeReward>> rewards_;
};

}  // namespace

namespace SaveCodec {

// Uses a new Writer each time, since one keeps its graph and shared nodes after a run. The record
// is not altered; clearing its changed flag is left to the caller.
std::vector<std::uint8_t> Write(const Save& save) { return Writer().Run(save); }

// Returns null in two cases that the failure text tells apart: empty when the bytes were read but
// hold no root object, and a message when something went wrong. The failure pointer may itself be
// null.
std::unique_ptr<Save> Read(std::span<const std::uint8_t> bytes, std::string* failure) {
    try {
        const auto& known = KnownClasses();
        // The filter is asked about class names, so names outside KnownClasses() are turned down
        // at this stage, before Reader sees a node.
        Graph graph = ObjectGraph::Read(bytes, [&](std::string_view name) { return known.contains(name); });
        if (failure) failure->clear();
        if (!graph.root) return nullptr;
        // The graph is local and ends with this call, which is why Reader copies values out of it
        // and leaves no pointer to a node in the Save.
        return Reader().Run(*graph.root);
    } catch (const std::exception& error) {
        // Receives the message of any standard exception from the steps above: from ObjectGraph,
        // from the checks in Reader, or from the load fix-up and its listeners.
        if (failure) *failure = error.what();
        return nullptr;
    }
}

}  // namespace SaveCodec
