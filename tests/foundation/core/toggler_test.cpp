/*
 * Drives a switch through a table of starting states and calls, comparing the return value, the
 * final state and what the listener heard. A second test fixes the order in which listeners are
 * told.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/toggler.h"

namespace {

TEST(TogglerTest, FlipsOnlyWhenEnabledAndChangedAndTellsUnlessSilent) {
    // The result says whether the state changed, not what it is now: toggling a disabled switch
    // that is on returns false and leaves it true. setTo has no effect in rows that use Toggle.
    struct Case {
        const char* name;
        bool start, enabled;
        bool setTo, silently;
        bool useToggle;
        bool result, after;
        std::vector<bool> heard;
    };
    const std::vector<Case> cases = {
        {"toggle", false, true, false, false, true, true, true, {true}},
        {"toggle silently", false, true, false, true, true, true, true, {}},
        {"toggle when disabled", true, false, false, false, true, false, true, {}},
        {"set to the same state", true, true, true, false, false, false, true, {}},
        {"set on a disabled switch", false, false, true, false, false, false, false, {}},
        {"set to the other state", false, true, true, false, false, true, true, {true}},
    };
    for (const Case& c : cases) {
        std::vector<bool> heard;
        Toggler toggler([&](bool on) { heard.push_back(on); }, c.start);
        toggler.enabled = c.enabled;
        bool result = c.useToggle ? toggler.Toggle(c.silently) : toggler.SetToggled(c.setTo, c.silently);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(toggler.toggled(), c.after) << c.name;
        EXPECT_EQ(heard, c.heard) << c.name;
    }
}

TEST(TogglerTest, ListenersHearInTheOrderAdded) {
    std::vector<int> order;
    // The listener passed to the constructor counts as the first one added, so it is told before
    // later ones.
    Toggler toggler([&](bool) { order.push_back(1); });
    toggler.AddToggleListener([&](bool) { order.push_back(2); });
    toggler.Toggle();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
