/*
 * Checks how events call their handlers and how vetoes combine answers. A handler is tied to an
 * owner, and is named for removal by that owner together with a member function, or by the owner
 * alone. The handlers write to one shared list of calls, which the fixture clears before a test,
 * so that the order of calls can be compared as text.
 */
#include "platform/core/event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

class Listener : public Entity {
public:
    explicit Listener(std::string name) : name(std::move(name)) {}
    void OnHit(int amount) { calls.push_back(name + ":" + std::to_string(amount)); }
    void OnOther(int) { calls.push_back(name + ":other"); }
    std::string name;
};

class Events : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    Event<int> hit;
};

TEST_F(Events, HandlersRunInTheOrderAdded) {
    Listener a("a"), b("b");
    hit.Add(&b, &Listener::OnHit);
    hit.Add(&a, &Listener::OnHit);
    hit.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"b:1", "a:1"}));
}

TEST_F(Events, RemovalIsByOwnerAndMemberFunction) {
    Listener a("a");
    hit.Add(&a, &Listener::OnHit);
    hit.Add(&a, &Listener::OnOther);
    // Both handlers have the same owner, so the member function has to be part of the match for
    // OnOther to survive.
    hit.Remove(&a, &Listener::OnHit);
    hit.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:other"}));
}

TEST_F(Events, ARaiseSeesTheHandlersAsTheyStoodWhenItBegan) {
    Listener a("a"), late("late");
    auto owner = std::make_unique<Listener>("owner");
    // The first handler subscribes another and removes the third; both changes wait for the next raise.
    hit.Add(owner.get(), [&](int v) {
        calls.push_back("first:" + std::to_string(v));
        // Changes the list in the first raise alone; without the check the second raise would
        // subscribe late again.
        if (v == 1) {
            hit.Add(&late, &Listener::OnHit);
            hit.Remove(&a, &Listener::OnHit);
        }
    });
    hit.Add(&a, &Listener::OnHit);
    hit.Raise(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1", "a:1"}));
    calls.clear();
    hit.Raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first:2", "late:2"}));
}

TEST_F(Events, AHandlerWhoseOwnerWentIsDropped) {
    auto gone = std::make_unique<Listener>("gone");
    Listener kept("kept");
    hit.Add(gone.get(), &Listener::OnHit);
    hit.Add(&kept, &Listener::OnHit);
    // The owner goes in the middle of the raise, before its turn.
    hit.Add(&kept, [&](int) {});
    // A second event destroys the owner and then raises hit, so hit still lists a handler whose
    // owner is gone when its raise starts.
    Event<int> first;
    first.Add(&kept, [&](int v) {
        gone.reset();
        hit.Raise(v);
    });
    first.Raise(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"kept:3"}));
    // The two left both belong to kept: OnHit and the empty lambda.
    EXPECT_EQ(hit.size(), 2u);
}

TEST_F(Events, CopiesStartWithoutHandlers) {
    Listener a("a");
    hit.Add(&a, &Listener::OnHit);
    Event<int> copy = hit;
    copy.Raise(4);
    EXPECT_TRUE(calls.empty());
}

TEST(Vetoes, TheHandlerAddedLastDecides) {
    Veto<int> veto;
    // With nobody to object the answer is yes.
    EXPECT_TRUE(veto.Ask(1)) << "no handler allows";
    Listener a("a"), b("b");
    int asked = 0;
    veto.Add(&a, [&](int) {
        ++asked;
        return false;
    });
    veto.Add(&b, [&](int) {
        ++asked;
        return true;
    });
    EXPECT_TRUE(veto.Ask(1));
    EXPECT_EQ(asked, 2) << "every handler is asked";
    // Removing b's handler leaves a's as the last one added, so its refusal now decides.
    veto.RemoveAll(&b);
    EXPECT_FALSE(veto.Ask(1));
}

}  // namespace
