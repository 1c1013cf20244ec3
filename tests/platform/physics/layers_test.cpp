/*
 * Checks that layers can be named, combined into masks and kept apart in a table that reads the
 * same both ways, and that a reset restores the defaults.
 */
#include "platform/physics/layers.h"

#include <gtest/gtest.h>

namespace {

TEST(Layers, NamesMasksAndTheSymmetricTable) {
    Layers::Reset();
    Layers::Define(8, "Player");
    Layers::Define(9, "Pickup");
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::NameToLayer("Pickup"), 9);
    EXPECT_EQ(Layers::NameToLayer("Nothing"), -1);
    EXPECT_EQ(Layers::LayerToName(8), "Player");
    EXPECT_EQ(Layers::LayerToName(3), "");
    // An unknown name adds no bit to the mask, although NameToLayer gives -1 for it.
    EXPECT_EQ(Layers::Mask("Default", "Pickup", "Nothing"), (1u << 0) | (1u << 9));
    EXPECT_THROW(Layers::Define(0, "Other"), std::out_of_range);
    EXPECT_THROW(Layers::Define(32, "Other"), std::out_of_range);

    EXPECT_TRUE(Layers::Collides(8, 9));
    Layers::SetCollides(9, 8, false);
    EXPECT_FALSE(Layers::Collides(8, 9));
    EXPECT_FALSE(Layers::Collides(9, 8));
    // Bit 9 alone is cleared.
    EXPECT_EQ(Layers::CollisionMask(8), ~(1u << 9));

    Layers::Reset();
    EXPECT_TRUE(Layers::Collides(8, 9));
    EXPECT_EQ(Layers::NameToLayer("Player"), -1);
}

}  // namespace
