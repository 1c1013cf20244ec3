#include "bake/loop_fold.h"

#include <gtest/gtest.h>

namespace {

TEST(LoopFold, AddsWhatRingsPastTheEndOntoTheStart) {
    // Stereo frames (1, 10), (2, 20), ... (7, 70), folded into a loop of 3 frames: frames 4..6 land on 1..3 and
    // frame 7 on frame 1 again.
    std::vector<float> samples;
    for (int i = 1; i <= 7; ++i) samples.insert(samples.end(), {float(i), float(10 * i)});
    EXPECT_EQ(Bake::FoldLoop(samples, 2, 3),
              (std::vector<float>{1 + 4 + 7, 10 + 40 + 70, 2 + 5, 20 + 50, 3 + 6, 30 + 60}));
    EXPECT_EQ(Bake::FoldLoop(samples, 2, 7), samples);
    EXPECT_EQ(Bake::FoldLoop(std::vector<float>{1, 2}, 1, 4), (std::vector<float>{1, 2, 0, 0}));
}

TEST(LoopFold, AOnceThroughPieceKeepsItsTail) {
    std::vector<float> samples = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(Bake::PadTo(samples, 2, 2), samples);
    EXPECT_EQ(Bake::PadTo(samples, 2, 4), (std::vector<float>{1, 2, 3, 4, 5, 6, 0, 0}));
}

}  // namespace
