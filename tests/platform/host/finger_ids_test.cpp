/*
 * Presses, finds and lifts fingers on one FingerIds and checks the small ids it gives out: ten at
 * most, the lowest free one first, told apart by device and finger number together. The steps
 * share one table, so an expectation rests on the presses and releases before it.
 */
#include "platform/host/finger_ids.h"

#include <gtest/gtest.h>

namespace {

TEST(FingerIds, TenFingersTakeTheLowestFreeIdsAndMoreDoNotDisturbThem) {
    FingerIds ids;
    const int64_t device = 3;
    // SDL's finger numbers are large and arbitrary.
    auto finger = [](int i) { return int64_t{1000003} * (i + 1); };
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ids.Press(device, finger(i)), i);
    EXPECT_EQ(ids.Press(device, finger(10)), std::nullopt) << "an eleventh finger is ignored";
    EXPECT_EQ(ids.Press(device, finger(11)), std::nullopt);
    EXPECT_EQ(ids.Find(device, finger(10)), std::nullopt);
    EXPECT_EQ(ids.Release(device, finger(11)), std::nullopt) << "lifting an ignored finger frees nothing";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ids.Find(device, finger(i)), i) << "the first ten keep their ids";
    EXPECT_EQ(ids.Press(device, finger(4)), 4) << "a finger already down keeps its id";

    EXPECT_EQ(ids.Release(device, finger(3)), 3);
    EXPECT_EQ(ids.Find(device, finger(3)), std::nullopt);
    EXPECT_EQ(ids.Press(device, finger(12)), 3) << "a new finger takes the freed id";
    EXPECT_EQ(ids.Find(device, finger(10)), std::nullopt) << "the ignored finger stays ignored while it is down";
    // All ids are taken again here, so device 7 gets none, while the same number on device 3 still
    // finds id 0.
    EXPECT_EQ(ids.Press(7, finger(0)), std::nullopt) << "another surface's finger of the same number is another finger";
    EXPECT_EQ(ids.Find(device, finger(0)), 0);

    // The ids come back in ascending order and the table is left empty, which is why device 7 gets
    // 0 next.
    EXPECT_EQ(ids.ReleaseAll(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(ids.Press(7, finger(0)), 0);
}

}  // namespace
