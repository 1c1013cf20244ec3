/*
 * Exercises three containers without a scene, then a state machine over the components of one game
 * object. The map tests pin its sizing numbers, make it grow, spill into its stash and shrink, and
 * check that bad arguments are logged while the map goes on working. The set test follows
 * insertion order through removal and re-adding. The state machine test walks between two states,
 * setting their ready and done flags by hand to show which of them blocks a change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/component_state_machine.h"
#include "foundation/core/object_map.h"
#include "foundation/core/ordered_set.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"

namespace {

using IntMap = ObjectMap<int, int>;

// The rows agree with these rules: the threshold is 0.8 of the capacity rounded down (32 gives
// 25.6, so 25); the shift is 31 less the trailing zeros (32 has 5, so 26); the stash is twice the
// natural logarithm rounded up, at least 3 (ln 32 is 3.47, so 8); the push iterations are an
// eighth of the square root, but at least the smaller of 8 and the capacity (16384 gives 128 / 8 =
// 16).
TEST(ObjectMapTest, SizingFollowsTheCapacity) {
    struct Case {
        int capacity;
        int threshold, hashShift, stashCapacity, pushIterations;
    };
    for (const Case& c :
         {Case{32, 25, 26, 8, 8}, Case{64, 51, 25, 10, 8}, Case{16384, 13107, 17, 20, 16}, Case{1, 0, 31, 3, 1}}) {
        ObjectMap<int, int> map(c.capacity);
        EXPECT_EQ(map.capacity(), c.capacity);
        EXPECT_EQ(map.threshold(), c.threshold) << c.capacity;
        EXPECT_EQ(map.hashShift(), c.hashShift) << c.capacity;
        EXPECT_EQ(map.stashCapacity(), c.stashCapacity) << c.capacity;
        EXPECT_EQ(map.pushIterations(), c.pushIterations) << c.capacity;
    }
    // Zero is rounded up to 1, so a table has at least one place; a power of two stays as it is.
    EXPECT_EQ(IntMap::nextPowerOfTwo(0), 1);
    EXPECT_EQ(IntMap::nextPowerOfTwo(32), 32);
    EXPECT_EQ(IntMap::nextPowerOfTwo(33), 64);
    EXPECT_EQ(IntMap::nextPowerOfTwo(1025), 2048);
    EXPECT_EQ(IntMap::NumberOfTrailingZeros(0), 32);
    EXPECT_EQ(IntMap::NumberOfTrailingZeros(1 << 20), 20);
    // 12 is 1100 in binary, so two zeros. Zero has no set bit and counts all 32.
    EXPECT_EQ(IntMap::NumberOfTrailingZeros(12), 2);
}

// The threshold of a 32-place table is 25: the 25th entry still fits, and the next one doubles the
// capacity. Reading all 26 back shows that the move to the larger table lost none.
TEST(ObjectMapTest, TheTwentySixthEntryDoublesTheTable) {
    ObjectMap<int, int> map;
    for (int i = 0; i < 25; ++i) map.put(i, i * 10);
    EXPECT_EQ(map.capacity(), 32);
    map.put(25, 250);
    EXPECT_EQ(map.capacity(), 64);
    EXPECT_EQ(map.size(), 26);
    for (int i = 0; i < 26; ++i) EXPECT_EQ(map.get(i, -1), i * 10);
}

TEST(ObjectMapTest, PutGetRemoveAndFind) {
    // Evictions draw on the random generator, so a set seed makes the run repeatable.
    Random::Seed(3);
    ObjectMap<std::string, int> map(4);
    EXPECT_EQ(map.put("a", 1), std::nullopt);
    // Negative, so that the later search for -2 can match no other entry: the other values run
    // from 0 to 499.
    EXPECT_EQ(map.put("a", -2), 1) << "the old value";
    EXPECT_EQ(map.size(), 1);
    // Enough keys to chain evictions and fill the stash, with the table growing under them.
    for (int i = 0; i < 500; ++i) map.put("k" + std::to_string(i), i);
    EXPECT_EQ(map.size(), 501);
    // Removes 72 keys, 0 to 497 in steps of 7. Key 7 is among them, which is why its value is not
    // found below, while 499 stays.
    for (int i = 0; i < 500; i += 7) EXPECT_EQ(map.remove("k" + std::to_string(i)), i);
    EXPECT_EQ(map.remove("nothing"), std::nullopt);
    for (int i = 0; i < 500; ++i) EXPECT_EQ(map.containsKey("k" + std::to_string(i)), i % 7 != 0) << i;
    EXPECT_EQ(map.findKey(-2), "a");
    EXPECT_TRUE(map.containsValue(499));
    EXPECT_FALSE(map.containsValue(7));
    EXPECT_EQ(map.get("zzz"), nullptr);
}

TEST(ObjectMapTest, TheStashTakesWhatTheTableCannot) {
    // One place for every key, and a load factor that never grows the table: the second key evicts the first into
    // the stash.
    ObjectMap<int, int> map(1, 100);
    map.put(1, 10);
    map.put(2, 20);
    EXPECT_EQ(map.stashSize(), 1);
    EXPECT_EQ(map.get(1, 0), 10);
    EXPECT_EQ(map.get(2, 0), 20);
    // Key 1 is the one in the stash, so this covers removal from there. The size counts table and
    // stash together.
    EXPECT_EQ(map.remove(1), 10);
    EXPECT_EQ(map.stashSize(), 0);
    EXPECT_EQ(map.get(1), nullptr);
    EXPECT_EQ(map.size(), 1);
}

TEST(ObjectMapTest, ClearShrinkAndBadArguments) {
    ObjectMap<int, int> map;
    map.put(1, 1);
    // Clearing with a smaller maximum also shrinks the table, here from 32 places to 8.
    map.clear(8);
    EXPECT_EQ(map.capacity(), 8);
    EXPECT_EQ(map.size(), 0);
    ObjectMap<int, int> empty;
    empty.shrink(0);
    EXPECT_EQ(empty.capacity(), 1);
    // 128 is the smallest table that takes 100 entries without growing: its threshold is 102,
    // against 51 for 64.
    empty.ensureCapacity(100);
    EXPECT_EQ(empty.capacity(), 128);

    // Must exist before the bad calls, since it is what collects their errors.
    LogCapture log;
    ObjectMap<int*, int> pointers;
    pointers.put(nullptr, 1);
    EXPECT_EQ(pointers.size(), 0);
    ObjectMap<int, int> negative(-1);
    ObjectMap<int, int> badLoad(4, 0);
    empty.shrink(-1);
    EXPECT_TRUE(log.Has(LogKind::Error, {"key cannot be null"}));
    EXPECT_TRUE(log.Has(LogKind::Error, {"initialCapacity must be >= 0: -1"}));
    EXPECT_TRUE(log.Has(LogKind::Error, {"loadFactor must be > 0: 0"}));
    EXPECT_TRUE(log.Has(LogKind::Error, {"maximumCapacity must be >= 0: -1"}));
    EXPECT_EQ(negative.capacity(), 1) << "still a valid map";
}

TEST(OrderedSetTest, KeepsInsertionOrder) {
    OrderedSet<std::string> set;
    EXPECT_TRUE(set.Add("B"));
    set.Add("A");
    set.Add("C");
    EXPECT_FALSE(set.Add("C"));
    EXPECT_TRUE(set.Remove("A"));
    EXPECT_FALSE(set.Remove("A"));
    EXPECT_EQ(std::vector<std::string>(set.begin(), set.end()), (std::vector<std::string>{"B", "C"}));
    // A value that was removed and added again goes to the end, not back to its old place.
    set.Add("A");
    std::vector<std::string> copy(4);
    // Copying from index 1 leaves element 0 of the target untouched, hence the empty string in
    // front.
    set.CopyTo(copy, 1);
    EXPECT_EQ(copy, (std::vector<std::string>{"", "B", "C", "A"}));
    EXPECT_EQ(set.Count(), 3);
    EXPECT_TRUE(set.Contains("B"));
    set.Clear();
    EXPECT_EQ(set.Count(), 0);
}

// The common base that the state machine is instantiated with. A fresh phase may be entered but
// counts as unfinished, so leaving it takes force until done is set.
class Phase : public Component, public StateComponent {
public:
    static void Describe(Type<Phase>& type) { type.Base<Component>(); }
    bool isReady() const override { return ready; }
    bool isComplete() const override { return done; }
    bool ready = true, done = false;
};
class Idle : public Phase {
public:
    static void Describe(Type<Idle>& type) { type.Base<Phase>(); }
};
class Attack : public Phase {
public:
    static void Describe(Type<Attack>& type) { type.Base<Phase>(); }
};

TEST(ComponentStateMachineTest, LeavingAnUnfinishedStateTakesForce) {
    World world;
    GameObject& enemy = GameObject::Create("enemy");
    Idle& idle = enemy.AddComponent<Idle>();
    Attack& attack = enemy.AddComponent<Attack>();
    // Both states are on the object before the machine is made, and it finds them there by itself;
    // no AddState call is needed. It starts in Idle.
    ComponentStateMachine<Phase> machine(enemy, typeid(Idle), true);
    EXPECT_EQ(machine.state(), &idle);
    EXPECT_EQ(machine.allStates().size(), 2u);
    EXPECT_FALSE(machine.SetState<Attack>(false)) << "idle is not complete";
    EXPECT_TRUE(machine.SetState<Attack>(true));
    EXPECT_EQ(machine.previousState(), &idle);
    EXPECT_FALSE(idle.enabled());
    EXPECT_TRUE(machine.IsActive<Attack>());
    // With Attack complete, leaving it is allowed, so the refusal below can only come from Idle
    // not being ready.
    attack.done = true;
    idle.ready = false;
    EXPECT_FALSE(machine.Default()) << "a state that is not ready is not entered";
    idle.ready = true;
    EXPECT_TRUE(machine.Default());
    EXPECT_EQ(machine.GetState<Attack>(), &attack);
    // Idle is already registered, and adding it twice throws; so does asking for a type that the
    // machine does not hold.
    EXPECT_THROW(machine.AddState(idle), std::logic_error);
    EXPECT_THROW(machine.SetState(typeid(int), true), std::out_of_range);
}

}  // namespace
