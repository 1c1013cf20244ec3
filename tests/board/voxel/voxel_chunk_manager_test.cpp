/*
 * Runs a voxel world through its frames and checks which chunks exist, where they stand and what
 * they hold. The manager keeps chunks in a map keyed by position, takes them from a pool, links
 * them to their neighbours and returns them when they are emptied or left behind by its box. Tests
 * get an inactive manager from MakeWorld, change its settings, then call Start, which activates it
 * and runs a frame; the chunk map is read after that. Two kinds of terrain are checked against
 * TerrainValue: chunks that fill themselves when added, and a writer that goes through the
 * manager.
 */
#include "board/voxel/voxel_chunk_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "board/voxel/voxel_chunk_pool.h"
#include "board/voxel/voxel_chunk_terrain.h"
#include "board/voxel/voxel_terrain.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

class VoxelWorldTest : public ::testing::Test {
protected:
    /// A pool of one chunk template (a terrain chunk when asked) and a manager of cell size 1 with the defaults.
    template <class Chunk = VoxelChunk>
    VoxelChunkManager& MakeWorld(bool clearOnRelease = false) {
        GameObject& shape = GameObject::Create("chunk template");
        // The template stays inactive; it is there to be copied, and terrain tests set their
        // values on it before Start so that the copies carry them.
        shape.SetActive(false);
        chunkTemplate = &shape.AddComponent<Chunk>();

        GameObject& poolObject = GameObject::Create("chunk pool");
        poolObject.SetActive(false);
        pool = &poolObject.AddComponent<VoxelChunkPool>();
        pool->prefabs = {chunkTemplate};
        pool->clearOnRelease = clearOnRelease;
        // The pool is activated after its prefab and clearing rule are set, and before the manager
        // that draws chunks from it.
        poolObject.SetActive(true);

        GameObject& object = GameObject::Create("voxel world");
        // The manager is returned inactive, so a test can still change sizes and rules before
        // Start makes the first chunks.
        object.SetActive(false);
        VoxelChunkManager& manager = object.AddComponent<VoxelChunkManager>();
        manager.cellSize = 1;
        manager.chunkPool = pool;
        return manager;
    }
    void Start(VoxelChunkManager& manager) {
        manager.gameObject().SetActive(true);
        world.Frame(1 / 60.0f);
    }
    // Collects the chunk positions as a set, so that map order does not matter to the comparison,
    // and checks on the way that each chunk stands where its key says.
    static std::set<std::tuple<float, float, float>> Positions(const VoxelChunkManager& manager) {
        std::set<std::tuple<float, float, float>> out;
        for (const auto& [at, chunk] : manager.chunks) {
            EXPECT_EQ(chunk->transform().position(), at);
            out.emplace(at.x, at.y, at.z);
        }
        return out;
    }

    // Declared before the references, so it is destroyed after them.
    World world;
    Ref<VoxelChunk> chunkTemplate;
    Ref<VoxelChunkPool> pool;
};

TEST_F(VoxelWorldTest, StartFillsTheBoxWithLinkedChunks) {
    VoxelChunkManager& manager = MakeWorld();
    Start(manager);
    // The box is chunks times cells times cell size: 2 x 16 x 1 = 32 along x and z, and 1 x 1 x 1
    // = 1 in height.
    EXPECT_EQ(manager.size, Vec3(32, 1, 32));
    EXPECT_EQ(Positions(manager),
              (std::set<std::tuple<float, float, float>>{{0, 0, 0}, {16, 0, 0}, {0, 0, 16}, {16, 0, 16}}));
    VoxelChunk& corner = *manager.chunks.at(Vec3(0));
    VoxelChunk& right = *manager.chunks.at(Vec3(16, 0, 0));
    VoxelChunk& front = *manager.chunks.at(Vec3(0, 0, 16));
    EXPECT_EQ(corner.neighborRight.get(), &right);
    EXPECT_EQ(right.neighborLeft.get(), &corner);
    EXPECT_EQ(corner.neighborForward.get(), &front);
    EXPECT_EQ(front.neighborBack.get(), &corner);
    // Sides that face out of the box have no chunk to link to.
    EXPECT_FALSE(corner.neighborLeft || corner.neighborBack || corner.neighborUp || corner.neighborDown);
    for (const auto& [at, chunk] : manager.chunks) {
        EXPECT_EQ(chunk->numCells, Index3(16, 1, 16));
        EXPECT_EQ(chunk->cellSize, 1.0f);
        EXPECT_EQ(chunk->transform().parent(), nullptr) << "no container named";
    }

    // A voxel written at a chunk's border is seen from the chunk beside it.
    manager.Set(Vec3(16, 0, 3), 5);
    // The first value is the cell's own, the second its right neighbour's. World cell 15 is the
    // last of the left chunk, so the 5 comes from cell 0 of the chunk at 16.
    EXPECT_EQ(manager.GetCell(Index3(15, 0, 3)), VoxelCell(0, 5, 0, 0, 0, 0, 0));
    EXPECT_EQ(manager.GetCell(Index3(16, 0, 3)).value, 5u);
}

TEST_F(VoxelWorldTest, PointsSnapToChunksByTheirNearestCell) {
    VoxelChunkManager& manager = MakeWorld();
    Start(manager);
    const struct {
        float x;
        float chunk;
        // Halves round to the even cell before the chunk is chosen: 15.5 becomes 16, cell 0 of the
        // second chunk, while 14.5 becomes 14. 31.4 becomes 31, which is 16 + 15.
        int voxel;
    } cases[] = {{15.5f, 16, 0}, {14.5f, 0, 14}, {16.4f, 16, 0}, {31.4f, 16, 15}, {0, 0, 0}, {0.49f, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(manager.ChunkPosition(Vec3(c.x, 0, 0)), Vec3(c.chunk, 0, 0)) << c.x;
        VoxelChunk* chunk = manager.SetField(Vec3(c.x, 0, 1), 3);
        ASSERT_TRUE(chunk) << c.x;
        EXPECT_EQ(chunk->transform().position().x, c.chunk) << c.x;
        EXPECT_EQ(chunk->Get(c.voxel, 0, 1), 3u) << c.x;
        EXPECT_EQ(manager.Get(Vec3(c.x, 0, 1)), 3u) << c.x;
        // Cleared for the next case: 15.5 and 16.4 land on the same voxel, and a value left over
        // would hide a write that failed.
        chunk->Set(c.voxel, 0, 1, 0);
    }
    EXPECT_EQ(manager.ChunkPosition(Vec3(-0.5f, 0, 0)), Vec3(0));
    // -1 / 16 floors to -1 and gives -16; -17 / 16 floors to -2 and gives -32. Truncation would
    // give 0 and -16.
    EXPECT_EQ(manager.ChunkPosition(Vec3(-1, 0, -17)), Vec3(-16, 0, -32)) << "floored, not truncated";
    // Halves go to even here too: 2.5 to 2, -0.5 to 0 and 3.5 to 4.
    EXPECT_EQ(manager.GetPositionIndex(Vec3(2.5f, -0.5f, 3.5f)), Index3(2, 0, 4));

    // Outside the box nothing is written and no chunk is made; neither is one for a 0 where there is none.
    EXPECT_EQ(manager.SetField(Vec3(32.5f, 0, 0), 4), nullptr);
    EXPECT_EQ(manager.SetField(Vec3(-0.6f, 0, 0), 4), nullptr);
    EXPECT_EQ(manager.chunks.size(), 4u);
    // Leaves a gap inside the box, to tell a write of 0, which makes no chunk, from a write of 2,
    // which does.
    manager.RemoveChunk(*manager.chunks.at(Vec3(16, 0, 16)));
    EXPECT_EQ(manager.SetField(Vec3(20, 0, 20), 0), nullptr);
    EXPECT_EQ(manager.chunks.size(), 3u);
    ASSERT_NE(manager.SetField(Vec3(20, 0, 20), 2), nullptr) << "a voxel makes its chunk";
    EXPECT_EQ(manager.chunks.size(), 4u);
}

TEST_F(VoxelWorldTest, EmptiedChunksGoBackToThePoolAndComeBackClean) {
    VoxelChunkManager& manager = MakeWorld(true);
    manager.removeEmptyChunks = true;
    Start(manager);
    // The new chunks are all empty and still stay: it is the write that empties a chunk that
    // removes it, not emptiness as such.
    VoxelChunk* chunk = manager.SetField(Vec3(3, 0, 4), 7);
    ASSERT_TRUE(chunk);
    manager.SetField(Vec3(5, 0, 4), 7);
    int removed = 0;
    chunk->onRemoved.Add(nullptr, [&] { ++removed; });
    manager.SetField(Vec3(3, 0, 4), 0);
    EXPECT_EQ(manager.chunks.size(), 4u) << "one voxel is left";
    // The neighbours are listened to only from here on, so the earlier writes cannot add to their
    // count.
    VoxelChunk& right = *manager.chunks.at(Vec3(16, 0, 0));
    VoxelChunk& front = *manager.chunks.at(Vec3(0, 0, 16));
    int neighbourChanges = 0;
    for (VoxelChunk* beside : {&right, &front}) beside->onChange.Add(nullptr, [&] { ++neighbourChanges; });
    manager.SetField(Vec3(5, 0, 4), 0);
    // Removal happens within the write itself; no frame has run since.
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(manager.chunks.count(Vec3(0)), 0u);
    EXPECT_FALSE(chunk->gameObject().activeSelf());
    EXPECT_EQ(pool->count(), 1);

    // Unlinked both ways, and the neighbours rebuild: their border cells face air again.
    EXPECT_EQ(neighbourChanges, 2);
    EXPECT_EQ(right.neighborLeft.get(), nullptr);
    EXPECT_EQ(front.neighborBack.get(), nullptr);
    EXPECT_FALSE(chunk->neighborRight || chunk->neighborForward);
    EXPECT_EQ(manager.chunks.at(Vec3(16, 0, 16))->neighborLeft.get(), &front) << "other links are untouched";

    // The next frame fills the gap with the pooled chunk; writing into it again works as in a new one.
    manager.fillBoundsWithChunks = true;
    world.Frame(1 / 60.0f);
    // The pool held just this one chunk, so the gap is filled by the very same object.
    EXPECT_EQ(manager.chunks.at(Vec3(0)).get(), chunk);
    EXPECT_TRUE(chunk->gameObject().activeSelf());
    EXPECT_EQ(manager.SetField(Vec3(3, 0, 4), 2), chunk);
    // One voxel, not more: nothing from before the release is counted.
    EXPECT_EQ(chunk->count(), 1);
}

TEST_F(VoxelWorldTest, AMovingBoxPrunesTheChunksItLeavesAndFillsTheNewOnes) {
    VoxelChunkManager& manager = MakeWorld(true);
    manager.removeOutOfBoundsChunks = true;
    manager.fillBoundsWithChunks = true;
    GameObject& container = GameObject::Create("chunks");
    manager.container = &container;
    Start(manager);
    EXPECT_EQ(container.transform().childCount(), 4u);
    manager.Set(Vec3(1, 0, 1), 9);
    std::vector<std::string> events;
    // This reference stays usable after the chunk leaves the box, because the pool keeps the
    // object and hands it out again.
    VoxelChunk& left = *manager.chunks.at(Vec3(0));
    left.onRemoved.Add(nullptr, [&] { events.push_back("removed"); });
    left.onAdded.Add(nullptr, [&] { events.push_back("added"); });

    // 16 to the right: the chunks at x = 0 only touch the box and stay.
    manager.transform().SetPosition(Vec3(16, 0, 0));
    world.Frame(1 / 60.0f);
    // The box now spans 16 to 48. Columns 16 and 32 are inside and column 0, spanning 0 to 16,
    // touches its edge: three columns of two chunks make 6.
    EXPECT_EQ(manager.chunks.size(), 6u);
    EXPECT_TRUE(events.empty());

    // 32 to the right: they leave (emptied by the pool) and come back as the chunks of the far end.
    manager.transform().SetPosition(Vec3(32, 0, 0));
    world.Frame(1 / 60.0f);
    EXPECT_EQ(Positions(manager), (std::set<std::tuple<float, float, float>>{
                                      {16, 0, 0}, {16, 0, 16}, {32, 0, 0}, {32, 0, 16}, {48, 0, 0}, {48, 0, 16}}));
    // Both events come within one frame, so pruning runs before filling; the two chunks given up
    // at x = 0 are the two needed at x = 48.
    EXPECT_EQ(events, (std::vector<std::string>{"removed", "added"}));
    EXPECT_TRUE(left.empty());
    EXPECT_EQ(left.transform().position().x, 48) << "both pooled chunks were needed at the far end";
    EXPECT_EQ(manager.Get(Vec3(1, 0, 1)), 0u) << "the old place is empty (and gets a chunk of its own)";
}

TEST_F(VoxelWorldTest, TerrainChunksFillTheirColumnsWhenAdded) {
    VoxelChunkManager& manager = MakeWorld<VoxelChunkTerrain>();
    // The settings go on the template before Start, as the chunk fills its columns when it is
    // added.
    auto& terrain = static_cast<VoxelChunkTerrain&>(*chunkTemplate);
    terrain.minValue = 0;
    terrain.maxValue = 4;
    terrain.valueWeighting = Curve::Linear(0.35f, 0, 0.65f, 1);
    terrain.noiseScale = 0.17f;
    terrain.offset = Vec3(0.3f, 0, 0.6f);
    manager.numChunks = {1, 1, 1};
    Start(manager);

    const VoxelChunkTerrain& chunk = static_cast<const VoxelChunkTerrain&>(*manager.chunks.at(Vec3(0)));
    std::set<uint32_t> seen;
    int filled = 0;
    for (int i = 0; i < 16; ++i)
        for (int j = 0; j < 16; ++j) {
            // The sample point is the cell index times the noise scale plus the offset: for i = 2,
            // 2 x 0.17 + 0.3 = 0.64.
            const float qx = static_cast<float>(i) * 0.17f + 0.3f, qz = static_cast<float>(j) * 0.17f + 0.6f;
            const uint32_t expected = TerrainValue(0, 4, terrain.valueWeighting, qx, qz);
            EXPECT_EQ(chunk.Get(i, 0, j), expected) << i << ", " << j;
            seen.insert(expected);
            // The grid is one cell high, so a column adds one voxel if its value is not 0, however
            // large the value is.
            filled += expected != 0;
        }
    EXPECT_EQ(chunk.count(), filled) << "a column of 0 stays empty, a taller one is cut at the grid's top";
    EXPECT_GE(seen.size(), 3u) << "the noise should vary over the chunk";

    // Halfway from 10 down to 2: 10 + (2 - 10) x 0.5 = 6.
    EXPECT_EQ(TerrainValue(10, 2, Curve::Constant(0.5f), 0, 0), 6u) << "a falling range";
    // 4 x 0.375 = 1.5 and, below, 4 x 0.625 = 2.5 both give 2, so halves go to the even value.
    EXPECT_EQ(TerrainValue(0, 4, Curve::Constant(0.375f), 0, 0), 2u) << "1.5 goes to 2";
    EXPECT_EQ(TerrainValue(0, 4, Curve::Constant(0.625f), 0, 0), 2u) << "2.5 goes to 2";
    // Unclamped, a weight of 7 would give 1 + 3 x 7 = 22; the result stops at the end of the
    // range.
    EXPECT_EQ(TerrainValue(1, 4, Curve::Constant(7), 0, 0), 4u) << "clamped";
}

TEST_F(VoxelWorldTest, TerrainChunkColumnsAreAsTallAsTheirValue) {
    GameObject& object = GameObject::Create("terrain");
    VoxelChunkTerrain& chunk = object.AddComponent<VoxelChunkTerrain>();
    chunk.numCells = {2, 5, 1};
    // Equal ends make the value 3 whatever the noise says, so the expected height is known: levels
    // 0 to 2 are filled, 3 and 4 stay empty.
    chunk.minValue = 3;
    chunk.maxValue = 3;
    // Called directly, with no manager or pool involved.
    chunk.Add();
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 5; ++k) EXPECT_EQ(chunk.Get(i, k, 0), k < 3 ? 3u : 0u) << i << ", " << k;
}

TEST_F(VoxelWorldTest, TheTerrainWriterPutsOneVoxelPerGroundCell) {
    VoxelChunkManager& manager = MakeWorld();
    manager.cellSize = 0.5f;
    // Four cells of 0.5 make a chunk 2 units wide, and two chunks a side give 8 ground cells along
    // x and z.
    manager.numChunkCells = {4, 2, 4};
    GameObject& writer = GameObject::Create("terrain");
    VoxelTerrain& terrain = writer.AddComponent<VoxelTerrain>();
    terrain.voxelManager = &manager;
    // With a lowest value of 1 no ground cell is 0, so the total further down must equal the
    // number of cells, 8 x 8 = 64.
    terrain.minValue = 1;
    terrain.maxValue = 6;
    terrain.valueWeighting = Curve::Linear(0.3f, 0, 0.7f, 1);
    terrain.noiseScale = 0.7f;
    Start(manager);
    world.Frame(1 / 60.0f);

    int changes = 0;
    // Listeners are added after the terrain has been written, so they would hear only changes made
    // from here on.
    for (auto& [at, chunk] : manager.chunks) chunk->onChange.Add(nullptr, [&] { ++changes; });
    int cells = 0;
    for (int ix = 0; ix < 8; ++ix)
        for (int iz = 0; iz < 8; ++iz) {
            const float x = 0.5f * static_cast<float>(ix), z = 0.5f * static_cast<float>(iz);
            // The noise is sampled at the world position times the scale, not at the cell index:
            // cell 3 stands at 1.5 and samples at 1.05.
            EXPECT_EQ(manager.Get(Vec3(x, 0, z)), TerrainValue(1, 6, terrain.valueWeighting, x * 0.7f, z * 0.7f));
            EXPECT_EQ(manager.Get(Vec3(x, 0.5f, z)), 0u) << "only the ground layer";
            ++cells;
        }
    int total = 0;
    for (auto& [at, chunk] : manager.chunks) total += chunk->count();
    EXPECT_EQ(total, cells);
    world.Frame(1 / 60.0f);
    EXPECT_EQ(changes, 0) << "the same values again raise nothing";
}

}  // namespace
