/*
 * Checks a single voxel chunk: its grid of values, the events it raises, its mapping from world
 * points to cells and its reading from content. Chunks are made by hand, without a manager, pool
 * or view, so links to neighbours are set by the tests themselves. A write that alters a voxel
 * raises a change first, then updates the count, and raises the empty event if nothing is left.
 * Reads outside the grid give 0 or, for cells, a value passed by the caller.
 */
#include "board/voxel/voxel_chunk.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/scene/content.h"
#include "platform/scene/content_error.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

class VoxelChunkTest : public ::testing::Test {
protected:
    // Size and cell size are set before any voxel is written, since a later change of size drops
    // the voxels.
    VoxelChunk& MakeChunk(Index3 cells, float cellSize = 1, Vec3 position = Vec3(0)) {
        GameObject& object = GameObject::Create("chunk");
        object.transform().SetPosition(position);
        VoxelChunk& chunk = object.AddComponent<VoxelChunk>();
        chunk.numCells = cells;
        chunk.cellSize = cellSize;
        return chunk;
    }
    /// Records the chunk's events in order: "change", "empty".
    void Listen(VoxelChunk& chunk) {
        chunk.onChange.Add(nullptr, [this] { events.push_back("change"); });
        chunk.onEmpty.Add(nullptr, [this](VoxelChunk&) { events.push_back("empty"); });
    }

    World world;
    std::vector<std::string> events;
};

TEST_F(VoxelChunkTest, WritesCountFilledVoxelsAndRaiseOneChangeEach) {
    VoxelChunk& chunk = MakeChunk({4, 4, 4});
    Listen(chunk);
    EXPECT_TRUE(chunk.empty());
    chunk.Set(1, 2, 3, 2);
    chunk.Set(1, 2, 3, 2);  // the value already there: nothing
    EXPECT_EQ(events, (std::vector<std::string>{"change"}));
    chunk.Set(1, 2, 3, 3);  // another colour: a change, the same count
    EXPECT_EQ(chunk.count(), 1);
    chunk.Set(Index3(1, 2, 3), 0);
    // The changes are the writes of 2, 3 and 0; the empty event follows the change that caused it.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "change", "change", "empty"}));
    EXPECT_TRUE(chunk.empty());

    // Outside the grid: reads 0, writes change nothing.
    events.clear();
    // Both ends matter: -1 is just below the grid and 4 just past the last index 3.
    for (Index3 outside : {Index3(-1, 0, 0), Index3(4, 0, 0), Index3(0, 4, 0), Index3(0, 0, -1), Index3(0, 0, 4)}) {
        chunk.Set(outside, 5);
        EXPECT_EQ(chunk.Get(outside), 0u);
    }
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(chunk.count(), 0);
}

TEST_F(VoxelChunkTest, TheCountFollowsAWriteOnceItsChangeHasBeenTold) {
    VoxelChunk& chunk = MakeChunk({2, 1, 1});
    std::vector<int> seen;
    chunk.onChange.Add(nullptr, [&] { seen.push_back(chunk.count()); });
    // Adding 100 marks the entries that come from the empty event.
    chunk.onEmpty.Add(nullptr, [&](VoxelChunk& emptied) { seen.push_back(100 + emptied.count()); });
    chunk.Set(0, 0, 0, 1);
    chunk.Set(1, 0, 0, 1);
    chunk.Set(1, 0, 0, 2);
    chunk.Set(0, 0, 0, 0);
    chunk.Set(1, 0, 0, 0);
    // A change listener sees the count from before the write: 0 and 1 while filling, 2 while
    // recolouring, 2 and 1 while emptying. The empty event comes after the update, so it adds 100
    // + 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 2, 1, 100}));
    EXPECT_EQ(chunk.count(), 0);
}

TEST_F(VoxelChunkTest, ClearEmptiesVoxelByVoxelAndAResizeDropsTheVoxels) {
    VoxelChunk& chunk = MakeChunk({2, 2, 2});
    chunk.Set(0, 0, 0, 1);
    chunk.Set(1, 1, 1, 1);
    Listen(chunk);
    chunk.Clear();
    // Only the two filled voxels of the eight raise a change, and the empty event comes once,
    // after the last.
    EXPECT_EQ(events, (std::vector<std::string>{"change", "change", "empty"}));
    events.clear();
    chunk.Clear();  // nothing left to clear
    EXPECT_TRUE(events.empty());

    // A chunk given a new size (as one from a pool) shows none of its old voxels and writes at the new size.
    chunk.Set(1, 1, 1, 4);
    chunk.numCells = {3, 1, 1};
    EXPECT_EQ(chunk.count(), 0);
    EXPECT_EQ(chunk.Get(1, 1, 1), 0u);
    // x = 2 did not exist in the old grid, so this write works only if the storage follows the new
    // size.
    chunk.Set(2, 0, 0, 6);
    EXPECT_EQ(chunk.Get(2, 0, 0), 6u);
    EXPECT_EQ(chunk.count(), 1);
}

TEST_F(VoxelChunkTest, WorldPointsRoundToTheNearestCellHalvesToEven) {
    VoxelChunk& chunk = MakeChunk({4, 4, 4}, 0.5f, {10, 0, 0});
    const struct {
        float x;
        int cell;
    } cases[] = {{10.0f, 0}, {10.25f, 0}, {10.75f, 2}, {10.6f, 1}, {11.25f, 2}, {9.8f, 0}};
    for (const auto& c : cases) EXPECT_EQ(chunk.CellAt({c.x, 0, 0})->x, c.cell) << c.x;
    chunk.Set(Vec3(10.75f, 0.5f, 0), 7);
    EXPECT_EQ(chunk.Get(2, 1, 0), 7u);
    EXPECT_EQ(chunk.Get(Vec3(11.0f, 0.5f, 0.1f)), 7u);
    EXPECT_EQ(chunk.Get(Vec3(13.0f, 0, 0)), 0u);

    // Four cells of 0.5 span 2 units from the chunk's position, so the centre is 10 + 1 along x.
    EXPECT_EQ(chunk.bounds().center, Vec3(11, 1, 1));
    EXPECT_EQ(chunk.bounds().size(), Vec3(2, 2, 2));
    EXPECT_EQ(chunk.GetCellPosition({1, 2, 3}), Vec3(10.5f, 1, 1.5f));

    // A cell size of 0 leaves nothing to divide by, so there is no cell; the count of 1 below is
    // the voxel written earlier.
    chunk.cellSize = 0;
    EXPECT_FALSE(chunk.CellAt({10, 0, 0}).has_value());
    chunk.Set(Vec3(10, 0, 0), 1);  // no cell to write
    EXPECT_EQ(chunk.count(), 1);
}

// A chunk between a neighbour on the right and none on the left: face neighbours cross into the neighbour, corners
// never do; a neighbour that was never written reads empty.
TEST_F(VoxelChunkTest, CellsReachIntoLinkedNeighboursAndCornersStayInside) {
    VoxelChunk& chunk = MakeChunk({2, 2, 2});
    VoxelChunk& right = MakeChunk({2, 2, 2}, 1, {2, 0, 0});
    VoxelChunk& above = MakeChunk({2, 2, 2}, 1, {0, 2, 0});
    // Links are one-way fields: setting the chunk's own side is enough for it to read the
    // neighbour.
    chunk.neighborRight = &right;
    chunk.neighborUp = &above;
    chunk.Set(1, 1, 1, 1);
    right.Set(0, 1, 1, 2);
    // Seen from cell (1, 1, 1) this voxel lies diagonally across the border, so it would show up
    // if corners reached into neighbours.
    right.Set(0, 0, 0, 3);

    // The order is own value, right, left, up, down, forward, back. Right reads 2 from the
    // neighbour, up reads 0 from a linked chunk never written, and forward has no link and takes
    // the 9 passed in.
    EXPECT_EQ(chunk.GetCell(1, 1, 1, 9), VoxelCell(1, 2, 0, 0, 0, 9, 0));
    EXPECT_EQ(chunk.GetCell(0, 1, 1, 9).left, 9u);
    EXPECT_EQ(chunk.GetCell(-1, 0, 0, 9), VoxelCell(9));
    EXPECT_EQ(chunk.GetCellCorners(1, 1, 1), VoxelCellCorners(1, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(chunk.GetCellCorners(Index3(2, 0, 0)), VoxelCellCorners::EMPTY);

    // Before its first write a chunk reads 0 inside its size, and still sees its neighbours at the border.
    VoxelChunk& fresh = MakeChunk({2, 2, 2}, 1, {4, 0, 0});
    fresh.neighborLeft = &right;
    right.Set(1, 1, 1, 4);
    // Left reads the 4 just written; up and forward have no link and give 9; the rest lie inside
    // the unwritten chunk and give 0.
    EXPECT_EQ(fresh.GetCell(0, 1, 1, 9), VoxelCell(0, 0, 4, 9, 0, 9, 0));
}

TEST_F(VoxelChunkTest, ContentWritesTheVoxelsAndInstancesCopyThem) {
    TypeOf<VoxelChunk>();
    const std::map<std::string, std::string> docs{
        {"templates/cube.yaml",
         "components:\n  VoxelChunk: {numCells: {x: 2, y: 1, z: 2}, cellSize: 0.25,\n"
         "               fields: {size: [2, 1, 2], values: [1, 0, 3, 3]}}\n"},
        {"templates/short.yaml", "components:\n  VoxelChunk: {fields: {size: [2, 1, 2], values: [1, 0, 3]}}\n"}};
    // The reader serves the documents from memory and holds them by reference, so it is replaced
    // at the end of the test, before they go. A path not listed gives no text.
    Content::SetReader([&](const std::string& path) -> std::optional<std::string> {
        auto it = docs.find(path);
        return it == docs.end() ? std::nullopt : std::optional(it->second);
    });
    const VoxelChunk& original = *Content::Template("templates/cube").GetComponent<VoxelChunk>();
    VoxelChunk& copy = *Content::Instantiate(original.gameObject()).GetComponent<VoxelChunk>();
    EXPECT_EQ(copy.count(), 3);
    EXPECT_EQ(copy.Get(0, 0, 0), 1u);
    // Values run along x before z: the second of [1, 0, 3, 3] belongs to (1, 0, 0) and the fourth
    // to (1, 0, 1).
    EXPECT_EQ(copy.Get(1, 0, 0), 0u);
    EXPECT_EQ(copy.Get(1, 0, 1), 3u);
    copy.Set(1, 0, 0, 5);
    EXPECT_EQ(original.Get(1, 0, 0), 0u) << "the copy has voxels of its own";

    try {
        Content::Template("templates/short");
        FAIL() << "a grid with too few values was read";
    } catch (const ContentError& error) {
        // A size of 2 x 1 x 2 calls for 4 values and the short document gives 3.
        EXPECT_NE(std::string(error.what()).find("needs 4 values"), std::string::npos) << error.what();
    }
    Content::SetReader({});
}

}  // namespace
