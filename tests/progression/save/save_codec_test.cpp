/*
 * Checks the save codec by writing a full sample save, reading it back and comparing bytes, and
 * then by giving it streams that its own writer does not produce. Those come from a second writer
 * that lays out the same object graph in other record forms, from edits to members of the graph,
 * and from cut or flipped bytes. A stream must either be refused or give a save that later code
 * can use, which UseLikeTheScreens tries out. Comparing bytes relies on equal saves being written
 * alike.
 */
#include "progression/save/save_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <type_traits>
#include <variant>

#include "platform/storage/object_graph.h"
#include "progression/challenges/challenge_kinds.h"
#include "progression/save/sample_saves.h"

namespace {

// Whole saves are compared through these bytes. A member that the reader loses is written
// differently the second time, provided that the sample gave it a value other than its default.
std::vector<std::uint8_t> Bytes(const Save& save) { return SaveCodec::Write(save); }

/// What a later screen does with a save: none of it may fail, whatever the file held.
void UseLikeTheScreens(Save& save) {
    if (CharacterStats* stats = save.GetCurrentCharacter()) {
        EXPECT_TRUE(save.HasCharacter(save.currentCharacter)) << "the selection names an owned character";
        EXPECT_FALSE(stats->selectedSkin().empty());
        // at() throws if the index is past the end, and the cast turns a negative index into a
        // huge one, so both kinds of bad selection fail here.
        EXPECT_EQ(stats->skins.at(static_cast<size_t>(stats->_selectedSkin)), stats->selectedSkin());
        // The cast to an unsigned type makes a negative index huge, so this one comparison checks
        // both ends of the range.
        for (std::int32_t index : stats->unviewedSkins) EXPECT_LT(static_cast<size_t>(index), stats->skins.size());
        EXPECT_GE(stats->primaryAbility, 0);
        EXPECT_GE(stats->specialAbility, 0);
        // The result is not looked at, as with several calls below: what matters is that the call
        // comes through on whatever values the file held.
        stats->GetLevelProgress(stats->xp);
        // This moves the selection, so it has to come after the checks of the stored one.
        stats->SelectNextSkin();
    }
    for (Character c : save.revealedCharacters) EXPECT_TRUE(IsCharacter(static_cast<int>(c)));
    for (const auto& challenge : save.challenges()) {
        ASSERT_NE(challenge, nullptr);
        challenge->GetProgressString();
        challenge->hasExpired();
    }
    save.GetActiveBoosts(Boost::Type::XP);
    save.dailyChallenge();
    save.ToString();
    // A save that was repaired while being read must also be fit to be written again.
    SaveCodec::Write(save);
}

TEST(SaveCodec, AFullSaveWithEveryChallengeKindSurvivesARoundTrip) {
    auto original = SampleSaves::Full();
    std::vector<std::uint8_t> bytes = Bytes(*original);
    std::string failure;
    auto read = SaveCodec::Read(bytes, &failure);
    ASSERT_NE(read, nullptr) << failure;
    EXPECT_EQ(Bytes(*read), bytes) << "every member comes back";

    // 48,000 deposited less 9,500 spent. Members are also checked one by one from here on, because
    // equal bytes would not reveal a member that the writer and the reader both leave out.
    EXPECT_EQ(read->currency, 38'500);
    EXPECT_EQ(read->lifetimeCurrencyCollected, 48'000);
    EXPECT_EQ(read->lifetimeCurrencySpent, 9'500);
    EXPECT_EQ(read->currentCharacter, Character::Werewolf);
    const CharacterStats& ninja = *read->GetCharacter(Character::Ninja);
    EXPECT_EQ(ninja.xp, 20'000);
    EXPECT_TRUE(ninja.isFirstCharacter);
    EXPECT_EQ(ninja.skins, (std::vector<std::string>{"default", "frost", "ember"}));
    // The sample viewed only the default skin, at index 0, which leaves the two added later.
    EXPECT_EQ(ninja.unviewedSkins, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(ninja.selectedSkin(), "ember");
    EXPECT_EQ(ninja.GetBuffs(), (std::map<std::int32_t, std::int32_t>{{0, 0}, {2, 1}}));
    EXPECT_FALSE(read->GetCharacter(Character::Werewolf)->isFirstCharacter);
    EXPECT_EQ(read->GetHighScore(Save::ScoreType::KillStreak()).amount, 42);
    EXPECT_EQ(read->GetHighScore(Save::ScoreType::Score()).character, Character::Werewolf);
    EXPECT_EQ(read->deathCount(), 3);
    // This count does not fit in 32 bits, so it shows that the value stays 64 bits wide all the
    // way.
    EXPECT_EQ(read->killTypeCount.at("bandit"), 7'000'000'000);
    EXPECT_EQ(read->HighestPortalAccess(), 3);
    EXPECT_EQ(read->previousFreeChestTime, DateTime(2026, 12, 28, 11, 59, 30, 250));
    ASSERT_EQ(read->boosts().size(), 2u);
    EXPECT_EQ(read->boosts()[0].timeSpan, TimeSpan(0, 2, 0, 0));
    EXPECT_EQ(read->boosts()[1].type, Boost::Type::Coin);
    EXPECT_TRUE(read->boosts()[0].Equals(&original->boosts()[0]));

    const auto& challenges = read->challenges();
    // Six starting challenges, then the three that the sample adds, then the daily one. The list
    // must keep this order, as the checks below go by index.
    ASSERT_EQ(challenges.size(), 10u);
    const char* kinds[] = {"KillStreakChallenge", "KillChallenge", "CharacterLvlChallenge", "DistanceChallenge",
                           "ScoreChallenge",      "KillChallenge", "NoKillChallenge",       "CoinCollectionChallenge",
                           "FirstDailyChallenge", "KillChallenge"};
    for (size_t i = 0; i < challenges.size(); ++i) EXPECT_STREQ(challenges[i]->className(), kinds[i]);
    EXPECT_EQ(challenges[1]->descriptionParams, (std::vector<std::string>{"<color='#66bbff'>250</color>"}));
    EXPECT_EQ(challenges[5]->GetReward<CharacterReward>()->character, Character::Panda);
    auto* noKill = dynamic_cast<NoKillChallenge*>(challenges[6].get());
    EXPECT_EQ(noKill->highestMoves, 24);
    EXPECT_EQ(challenges[7]->GetReward<ChallengeRewardChest>()->type, ChestType::Vorn);
    EXPECT_TRUE(challenges[7]->viewed);
    EXPECT_TRUE(challenges[8]->complete);
    EXPECT_EQ(challenges[8]->description, "explored");
    EXPECT_FALSE(challenges[0]->hasStartTime());
    EXPECT_EQ(read->_dailyChallenge, challenges[9]) << "an object reached twice is stored once";
    EXPECT_EQ(dynamic_cast<KillChallenge*>(challenges[9].get())->kills, 61);
    EXPECT_EQ(read->_dailyChallenge->startTime, DateTime(2026, 12, 29));
}

/// Lays a graph out in the record forms that our writer never uses: classes without member types (every member a
/// record of its own, primitives typed one by one), platform classes without types, objects nested inline where they
/// are first reached rather than at the top level, every array as a general array of objects, and a later instance
/// of a class naming the first one's layout. Objects reached again are referred to backwards.
class UntypedInlineWriter {
public:
    // Writes the header, the root with everything reached from it, and the end record. Object
    // takes its id from next_, which starts at 1, so the root gets the id that the header has just
    // named. Since next_ and the maps are not reset, each writer is good for one graph.
    std::vector<std::uint8_t> Run(const ObjectGraph::Graph& graph) {
        B(0).I(1).I(-1).I(1).I(0);  // the root takes the first id
        Object(*graph.root);
        B(11);
        return out_;
    }

private:
    UntypedInlineWriter& B(int b) {
        out_.push_back(static_cast<std::uint8_t>(b));
        return *this;
    }
    template <class T>
    UntypedInlineWriter& Raw(T v) {
        // Copies the number as it lies in memory, so the stream gets the byte order of the machine
        // that runs the test.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(&v);
        out_.insert(out_.end(), bytes, bytes + sizeof(T));
        return *this;
    }
    UntypedInlineWriter& I(std::int32_t v) { return Raw(v); }
    UntypedInlineWriter& S(const std::string& text) {
        // A length of 300 becomes the bytes 0xAC and 0x02: the low seven bits are 44, with the
        // high bit set 172, and 300 >> 7 leaves 2. An empty text still writes one zero byte,
        // because the loop tests for its end only after writing.
        for (size_t n = text.size();; n >>= 7) {  // 7 bits a byte, low first, high bit set while more follow
            B(static_cast<int>((n & 0x7f) | (n > 0x7f ? 0x80 : 0)));
            if (n <= 0x7f) break;
        }
        out_.insert(out_.end(), text.begin(), text.end());
        return *this;
    }

    // Chooses the record by the type that the variant holds: 10 for null, 9 and an id for an
    // object written before, the object itself where it is new, and 8 with a type code in front of
    // each primitive.
    void Value(const ObjectGraph::Value& value) {
        using namespace ObjectGraph;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::monostate>) {
                    B(10);
                } else if constexpr (std::is_same_v<V, Node*>) {
                    // Nodes are looked up by address, so an object shared in the graph is also
                    // shared in the stream. The check of the daily challenge in the next test
                    // depends on this.
                    if (auto it = ids_.find(v); it != ids_.end())
                        B(9).I(it->second);
                    else
                        Object(*v);
                } else if constexpr (std::is_same_v<V, bool>) {
                    B(8).B(1).B(v ? 1 : 0);
                } else if constexpr (std::is_same_v<V, std::int32_t>) {
                    B(8).B(8).I(v);
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    B(8).B(9).Raw(v);
                } else if constexpr (std::is_same_v<V, float>) {
                    B(8).B(11).Raw(v);
                } else if constexpr (std::is_same_v<V, StoredTimeSpan>) {
                    B(8).B(12).Raw(v.ticks);
                } else if constexpr (std::is_same_v<V, StoredDateTime>) {
                    // The ticks take the low 62 bits and the kind the top two. The shift is done
                    // on unsigned values because a kind of 2 already reaches the sign bit.
                    B(8).B(13).Raw(static_cast<std::int64_t>(static_cast<std::uint64_t>(v.ticks) |
                                                             (static_cast<std::uint64_t>(v.kind) << 62)));
                } else {
                    // Skipping the value silently would shift everything after it, so the test
                    // fails here instead.
                    ADD_FAILURE() << "a save holds no primitive of this kind";
                }
            },
            value);
    }

    void Object(const ObjectGraph::Node& node) {
        using Kind = ObjectGraph::Node::Kind;
        // Objects and libraries draw their ids from the same counter, so no id is given twice.
        const std::int32_t id = next_++;
        // The id is recorded before any member is written. An object that leads back to itself
        // then ends in a backward reference instead of endless recursion.
        ids_[&node] = id;
        if (node.kind == Kind::String) {
            B(6).I(id).S(node.text);
            return;
        }
        if (node.kind == Kind::Array) {
            // Only arrays of one dimension can be laid out here. ASSERT_EQ leaves just this call,
            // so the stream goes on without the array, but the test has already failed.
            ASSERT_EQ(node.lengths.size(), 1u);
            B(7).I(id).B(0).I(1).I(node.lengths[0]).B(2);  // single, rank 1, elements of any kind
            for (const auto& element : node.elements) Value(element);
            return;
        }
        std::vector<std::string> names;
        for (const auto& member : node.members) names.push_back(member.name);
        const std::string shape = node.className + "|" + node.library;
        // An earlier layout may be named only if the member names and their order are the same,
        // because the values that follow carry no names. An instance with other members is written
        // out in full.
        if (auto it = layouts_.find(shape); it != layouts_.end() && it->second.second == names) {
            B(1).I(id).I(it->second.first);
        } else {
            std::int32_t library = 0;
            if (!node.library.empty()) {
                // The library is entered with the id it would get, but next_ moves on only if it
                // is new. Its record has to come before the class record that refers to it.
                auto [lib, fresh] = libraries_.try_emplace(node.library, next_);
                if (fresh) B(12).I(next_++).S(node.library);
                library = lib->second;
            }
            // Record 2 is a class without a library and record 3 one with a library. Only the
            // latter has the library's id after the member names, so the code and the test below
            // must agree.
            B(node.library.empty() ? 2 : 3).I(id).S(node.className).I(static_cast<std::int32_t>(names.size()));
            for (const auto& name : names) S(name);
            if (!node.library.empty()) I(library);
            // If the shape is already known, the first entry stays, so later instances go on
            // referring to the same id.
            layouts_.try_emplace(shape, id, names);
        }
        // The values follow in the order of the names, whichever record came before them. New
        // objects are nested right here, so this calls Object again through Value.
        for (const auto& member : node.members) Value(member.value);
    }

    std::vector<std::uint8_t> out_;
    std::int32_t next_ = 1;
    std::map<const ObjectGraph::Node*, std::int32_t> ids_;
    std::map<std::string, std::int32_t> libraries_;
    std::map<std::string, std::pair<std::int32_t, std::vector<std::string>>> layouts_;
};

TEST(SaveCodec, AStreamLaidOutInRecordsOurWriterDoesNotUseIsRead) {
    auto original = SampleSaves::Full();
    const std::vector<std::uint8_t> ours = Bytes(*original);
    // The filter accepts every class name, since the test wants the graph just as it was written.
    ObjectGraph::Graph graph = ObjectGraph::Read(ours, [](std::string_view) { return true; });
    const std::vector<std::uint8_t> theirs = UntypedInlineWriter().Run(graph);
    // Equal streams would mean that no other record form had been tried, and the rest of the test
    // would prove nothing.
    ASSERT_NE(theirs, ours);
    std::string failure;
    auto read = SaveCodec::Read(theirs, &failure);
    ASSERT_NE(read, nullptr) << failure;
    EXPECT_EQ(Bytes(*read), ours) << "every member comes back as our own writer had it";
    EXPECT_EQ(read->_dailyChallenge, read->challenges().back()) << "the backward reference keeps the sharing";
}

/// Rewrites one member of the stream's graph, to make files that the writer never would.
std::vector<std::uint8_t> Edited(const Save& save, const std::function<void(ObjectGraph::Graph&)>& edit) {
    // Going through the graph keeps ids and records consistent, so that a refusal comes from the
    // edited content and not from a stream that cannot be parsed.
    ObjectGraph::Graph graph = ObjectGraph::Read(Bytes(save), [](std::string_view) { return true; });
    edit(graph);
    return ObjectGraph::Write(graph);
}

ObjectGraph::Node& Member(ObjectGraph::Node& node, std::string_view name) {
    // The member has to exist and to hold an object, as neither is checked here; a new case must
    // use a name that the stream really has.
    return *ObjectGraph::NodeOf(node.Find(name)->value);
}

/// The record of a character in the roster dictionary, by position.
ObjectGraph::Node& Pair(ObjectGraph::Graph& g, std::string_view dictionary, size_t index) {
    ObjectGraph::Node& pairs = Member(Member(*g.root, dictionary), "KeyValuePairs");
    // In the sample, position 0 is the Ninja and position 1 the Werewolf. at() throws on a
    // position past the end.
    return *ObjectGraph::NodeOf(pairs.elements.at(index));
}

TEST(SaveCodec, OutOfRangeValuesComeBackIntoRangeOrMakeTheSaveUnreadable) {
    auto save = SampleSaves::Full();
    using ObjectGraph::Node;
    struct Case {
        const char* what;
        std::function<void(ObjectGraph::Graph&)> edit;
        std::function<void(Save&)> check;  // empty: the save is unreadable
    };
    // The return type has to be spelled out: without it the lambda would return a copy of the
    // node, and the edits would not reach the graph.
    auto stats = [](ObjectGraph::Graph& g) -> Node& { return Member(Pair(g, "characters", 0), "value"); };
    const Case cases[] = {
        {"a selected character of no kind goes to the first owned",
         [](auto& g) { g.root->Find("currentCharacter")->value = std::int32_t{42}; },
         [](Save& s) { EXPECT_EQ(s.currentCharacter, Character::Ninja); }},
        {"a selected character not owned while others are goes to the first owned",
         [](auto& g) { g.root->Find("currentCharacter")->value = std::int32_t{5}; },
         [](Save& s) { EXPECT_EQ(s.currentCharacter, Character::Ninja); }},
        {"a selected skin past the owned ones goes back to the default",
         [&](auto& g) { stats(g).Find("_selectedSkin")->value = std::int32_t{7}; },
         [](Save& s) { EXPECT_EQ(s.GetCharacter(Character::Ninja)->selectedSkin(), "default"); }},
        {"unviewed skins that name no skin are dropped",
         [&](auto& g) {
             // The sample's two unviewed indexes are both made bad, one negative and one past the
             // three skins, so nothing is left in the list.
             Node& items = Member(Member(stats(g), "unviewedSkins"), "_items");
             items.elements[0] = std::int32_t{-4};
             items.elements[1] = std::int32_t{9};
         },
         [](Save& s) { EXPECT_TRUE(s.GetCharacter(Character::Ninja)->unviewedSkins.empty()); }},
        {"negative upgrades and buff indexes and too much experience are brought into range",
         [&](auto& g) {
             // Each value comes back to the nearest limit: -3 to 0, 5,000 to the highest number of
             // points, and 2^50 to the top of the experience curve.
             stats(g).Find("primaryAbility")->value = std::int32_t{-3};
             stats(g).Find("specialAbility")->value = std::int32_t{5000};
             stats(g).Find("xp")->value = std::int64_t{1} << 50;
         },
         [](Save& s) {
             const CharacterStats& n = *s.GetCharacter(Character::Ninja);
             EXPECT_EQ(n.primaryAbility, 0);
             EXPECT_EQ(n.specialAbility, CharacterStats::kMaxSkillPoints);
             EXPECT_EQ(n.xp, n.maxXp());
         }},
        {"a record without the default skin gets it first, its skin indexes moving with the others",
         [&](auto& g) { Member(Member(stats(g), "skins"), "_items").elements[0] = &g.AddString("gold"); },
         [](Save& s) {
             // The edit put gold in the default's place at index 0. Adding the default in front
             // moves the rest up by one, so the selected 2 becomes 3, which is still ember, and
             // the unviewed 1 and 2 become 2 and 3.
             const CharacterStats& n = *s.GetCharacter(Character::Ninja);
             EXPECT_EQ(n.skins, (std::vector<std::string>{"default", "gold", "frost", "ember"}));
             EXPECT_EQ(n.selectedSkin(), "ember");
             EXPECT_EQ(n.unviewedSkins, (std::vector<std::int32_t>{2, 3}));
         }},
        {"a boost of no kind is dropped",
         [](auto& g) {
             Node& boosts = Member(Member(*g.root, "_boosts"), "_items");
             ObjectGraph::NodeOf(boosts.elements[0])->Find("type")->value = std::int32_t{9};
         },
         [](Save& s) { EXPECT_EQ(s._boosts->size(), 1u); }},
        {"revealed characters of no kind are dropped",
         [](auto& g) { Member(Member(*g.root, "revealedCharacters"), "_items").elements[1] = std::int32_t{-1}; },
         [](Save& s) { EXPECT_EQ(s.revealedCharacters.size(), 3u); }},
        {"files without the boosts and the daily challenge are repaired on first use",
         [](auto& g) {
             // The reader accepts a file without these two members, while the missing vornChests
             // further down makes the save unreadable.
             std::erase_if(g.root->members,
                           [](const auto& m) { return m.name == "_boosts" || m.name == "_dailyChallenge"; });
         },
         [](Save& s) {
             // The fields are looked at before the getters are called, because boosts() and
             // dailyChallenge() fill them in on first use.
             EXPECT_FALSE(s._boosts.has_value());
             EXPECT_EQ(s._dailyChallenge, nullptr);
             EXPECT_TRUE(s.boosts().empty());
             EXPECT_TRUE(s._boosts.has_value()) << "held from now on";
             EXPECT_FALSE(s.dailyChallenge()->hasStartTime());
             EXPECT_TRUE(s.isFirstDailyChallenge());
         }},
        {"a character record under no kind",
         [&](auto& g) { Pair(g, "characters", 1).Find("key")->value = std::int32_t{12}; },
         {}},
        {"a reward that reveals no one",
         [](auto& g) {
             // A reward with a bad character makes the whole save unreadable, whereas a bad entry
             // among the revealed characters above is merely dropped.
             Node& items = Member(Member(*g.root, "_challenges"), "_items");
             Member(*ObjectGraph::NodeOf(items.elements[0]), "reward").Find("character")->value = std::int32_t{99};
         },
         {}},
        {"a list longer than its items",
         [](auto& g) { Member(*g.root, "_challenges").Find("_size")->value = std::int32_t{11}; },
         {}},
        {"a member of the wrong type",
         [](auto& g) {
             // Type and value are changed together, so the stream still parses and only the
             // reader's own check of the member's type can refuse it.
             auto* currency = g.root->Find("currency");
             currency->type = ObjectGraph::MemberType::Of(ObjectGraph::Primitive::Int64);
             currency->value = std::int64_t{5};
         },
         {}},
        {"a missing member",
         [](auto& g) { std::erase_if(g.root->members, [](const auto& m) { return m.name == "vornChests"; }); },
         {}},
        {"a class the game does not know", [](auto& g) { g.root->className = "Save2"; }, {}},
        {"a reward where a challenge belongs",
         [](auto& g) {
             // The third entry now refers to the first challenge's reward, an intact object of a
             // known class that is not a challenge.
             Node& items = Member(Member(*g.root, "_challenges"), "_items");
             items.elements[2] = ObjectGraph::NodeOf(items.elements[0])->Find("reward")->value;
         },
         {}},
        {"a date outside the calendar",
         [](auto& g) {
             // One tick past the last date there is, the smallest value on that side that must be
             // refused.
             g.root->Find("previousFreeChestTime")->value = ObjectGraph::StoredDateTime{DateTime::MaxTicks + 1, 2};
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string failure;
        auto read = SaveCodec::Read(Edited(*save, c.edit), &failure);
        // An empty function counts as false, which marks the cases to be refused; those must also
        // give a reason.
        if (c.check) {
            ASSERT_NE(read, nullptr) << failure;
            c.check(*read);
            // This comes after the case's own check because it changes the save, for one by
            // selecting the next skin.
            UseLikeTheScreens(*read);
        } else {
            EXPECT_EQ(read, nullptr);
            EXPECT_FALSE(failure.empty());
        }
    }
}

TEST(SaveCodec, TruncatedAndMutatedSavesAreReadCleanlyOrRefused) {
    auto save = SampleSaves::Full();
    const std::vector<std::uint8_t> bytes = Bytes(*save);
    // Tries each shorter length, from nothing at all to one byte short. None may be read, so even
    // the last byte is required.
    for (size_t size = 0; size < bytes.size(); ++size) {
        std::string failure;
        auto read = SaveCodec::Read(std::span(bytes).first(size), &failure);
        EXPECT_EQ(read, nullptr) << "a save cut at " << size;
        // An empty input must be refused as well, but it need not come with a reason.
        if (size > 0) {
            EXPECT_FALSE(failure.empty());
        }
    }
    int readable = 0;
    for (size_t at = 0; at < bytes.size(); ++at) {
        // The masks flip the lowest bit, the highest bit and all the bits of a byte, for small
        // steps, large jumps and changed signs.
        for (std::uint8_t flip : {std::uint8_t{0x01}, std::uint8_t{0x80}, std::uint8_t{0xff}}) {
            std::vector<std::uint8_t> mutated = bytes;
            mutated[at] ^= flip;
            // Either outcome is fine for a mutated stream, but a save that does come back has to
            // stand the same use as a repaired one.
            if (auto read = SaveCodec::Read(mutated)) {
                ++readable;
                UseLikeTheScreens(*read);
            }
        }
    }
    // A reader that refused everything would get through the loop without one save being tried;
    // this check rules that out.
    EXPECT_GT(readable, 0) << "flips inside values leave readable saves";
}

}  // namespace
