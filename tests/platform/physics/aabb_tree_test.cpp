/*
 * Runs the box tree side by side with a plain list of boxes and compares what the two report. Each
 * round destroys some boxes, moves the rest and then sends random probes through both. The tree
 * may report more than the list, since it keeps boxes fattened, but never less and never a
 * destroyed one.
 */
#include "platform/physics/aabb_tree.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace {

// Random boxes created, moved and destroyed: every query must report every proxy whose tight box overlaps, the
// tree must stay shallow, and a proxy that moves within its fat box must not be re-inserted.
TEST(AabbTree, QueriesAgreeWithBruteForceThroughInsertsMovesAndRemovals) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-50, 50), size(0.1f, 3), step(-1, 1);
    auto randomBox = [&] {
        Vec3 c(coordinate(random), coordinate(random), coordinate(random));
        return Aabb::Around(c, Vec3(size(random), size(random), size(random)));
    };

    AabbTree tree;
    // The three lists share an index, which is also the value stored in the tree. Destroyed
    // entries keep their slot, so the indices stay valid.
    std::vector<int32_t> proxies;
    std::vector<Aabb> tight;
    std::vector<bool> alive;
    for (uint32_t i = 0; i < 400; ++i) {
        tight.push_back(randomBox());
        proxies.push_back(tree.Create(tight.back(), i));
        alive.push_back(true);
    }
    for (int round = 0; round < 20; ++round) {
        for (uint32_t i = 0; i < tight.size(); ++i) {
            if (!alive[i]) continue;
            if (random() % 40 == 0) {
                tree.Destroy(proxies[i]);
                alive[i] = false;
                continue;
            }
            Vec3 move(step(random), step(random), step(random));
            tight[i].min += move;
            tight[i].max += move;
            tree.Move(proxies[i], tight[i], move);
        }
        for (int q = 0; q < 20; ++q) {
            Aabb probe = randomBox();
            std::vector<uint32_t> found, expected;
            tree.Query(probe, [&](uint32_t value) {
                found.push_back(value);
                // Returning true keeps the query going, so that every hit is collected.
                return true;
            });
            for (uint32_t i = 0; i < tight.size(); ++i)
                if (alive[i] && tight[i].Overlaps(probe)) expected.push_back(i);
            // std::includes needs both ranges sorted; `expected` already is, being filled in
            // rising order.
            std::sort(found.begin(), found.end());
            for (uint32_t i : found) EXPECT_TRUE(alive[i]);
            EXPECT_TRUE(std::includes(found.begin(), found.end(), expected.begin(), expected.end()));
        }
    }
    EXPECT_EQ(tree.ProxyCount(), std::count(alive.begin(), alive.end(), true));
    // Some 240 boxes are left on average, and a tree degenerated into a chain would be far taller
    // than 20.
    EXPECT_LE(tree.Height(), 20);

    uint32_t still = static_cast<uint32_t>(std::find(alive.begin(), alive.end(), true) - alive.begin());
    Aabb nudged{tight[still].min + Vec3(0.01f), tight[still].max + Vec3(0.01f)};
    EXPECT_FALSE(tree.Move(proxies[still], nudged, Vec3(0.01f)));
}

}  // namespace
