/*
 * Checks that chunk views turn voxels into the right mesh, at the right time. A view notes its
 * chunk's changes and rebuilds on the next frame, or on being enabled if something changed
 * meanwhile; the tests count rebuilds through the log lines a view writes. The greedy view merges
 * equal faces into larger quads, and the multi view joins the chunks below a model into one mesh.
 * The last test compares the surfaces of the meshers unit face by unit face, since their quads
 * differ in size.
 */
#include "board/voxel/voxel_chunk_view.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

#include "board/voxel/voxel_chunk_view_greedy.h"
#include "board/voxel/voxel_chunk_view_multi.h"
#include "board/voxel/voxel_face_mesher.h"
#include "board/voxel/voxel_greedy_mesher.h"
#include "platform/physics/collider.h"
#include "platform/physics/triangle_mesh.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/log_capture.h"
#include "voxel_test_kit.h"

namespace {

/// A texture whose texels cannot be read, as a render target's.
class OpaqueTexture : public Texture {
public:
    // Wide enough for several colours of 8 texels, so the error it causes comes from its kind and
    // not from its size.
    int width() const override { return 64; }
    int height() const override { return 120; }
    GLuint Prepare() override { return 0; }
};

class VoxelViewTest : public ::testing::Test {
protected:
    /// A chunk with a view of the given kind on the same object, drawn with a palette of 4 colours.
    template <class View>
    View& Make(Index3 cells, std::shared_ptr<Texture> palette = std::make_shared<Texture2D>(32, 120)) {
        // The palette is 32 texels wide and a colour takes 8, which gives the 4 colours.
        GameObject& object = GameObject::Create("chunk");
        VoxelChunk& chunk = object.AddComponent<VoxelChunk>();
        chunk.numCells = cells;
        object.AddComponent<MeshFilter>();
        auto material = std::make_shared<Material>("lit");
        material->mainTexture = std::move(palette);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        object.AddComponent<MeshCollider>();
        // The object is switched off before the view is added, so the view has its chunk by the
        // time it is first enabled.
        object.SetActive(false);
        View& view = object.AddComponent<View>();
        view.chunk = &chunk;
        return view;
    }
    // Counts rebuilds by the line logged for each, so it covers every view in the test, not just
    // one.
    static int Rebuilds(const LogCapture& log) {
        int n = 0;
        for (const auto& [kind, text] : log.lines) n += text.starts_with("update mesh");
        return n;
    }

    World world;
    LogCapture log;
};

TEST_F(VoxelViewTest, RebuildsOnceAFrameAfterChangesAndFeedsTheCollider) {
    VoxelChunkView& view = Make<VoxelChunkView>({4, 4, 4});
    view.gameObject().SetActive(true);
    VoxelChunk& chunk = *view.chunk;
    EXPECT_EQ(Rebuilds(log), 0) << "nothing to show yet";
    chunk.Set(1, 1, 1, 2);
    chunk.Set(2, 1, 1, 2);
    chunk.Set(3, 3, 3, 1);
    world.Frame(1 / 60.0f);
    world.Frame(1 / 60.0f);
    // Three writes before the first frame share one rebuild, and the second frame has nothing to
    // do.
    EXPECT_EQ(Rebuilds(log), 1);
    // The two touching voxels show 2 x 6 - 2 = 10 faces and the lone one 6. 16 faces of 4 vertices
    // and 2 triangles give 64 and 32.
    EXPECT_TRUE(log.Has(LogKind::Info, {"update mesh, verts: 64, tris: 32"}));
    EXPECT_TRUE(log.Has(LogKind::Info, {"colors: 4"}));
    EXPECT_EQ(view.paletteColors, 4);
    ASSERT_TRUE(view.mesh);
    EXPECT_EQ(view.mesh, view.GetComponent<MeshFilter>()->mesh);
    EXPECT_EQ(view.mesh->vertexCount(), 64u);
    EXPECT_EQ(view.GetComponent<MeshCollider>()->mesh()->TriangleCount(), 32u);
}

TEST_F(VoxelViewTest, ChangesMadeWhileTheViewWasOffShowWhenItComesBack) {
    VoxelChunkView& view = Make<VoxelChunkView>({2, 2, 2});
    VoxelChunk& chunk = *view.chunk;
    chunk.Set(0, 0, 0, 1);  // before the view was ever enabled
    view.gameObject().SetActive(true);
    // Enabling meshes the waiting change at once, before any frame has run.
    EXPECT_EQ(Rebuilds(log), 1);
    EXPECT_EQ(view.mesh->vertexCount(), 24u);

    view.SetEnabled(false);
    chunk.Set(1, 0, 0, 1);
    view.SetEnabled(true);
    EXPECT_EQ(Rebuilds(log), 2);
    // Two voxels side by side hide the faces between them: 10 faces x 4 vertices = 40.
    EXPECT_EQ(view.mesh->vertexCount(), 40u);
    view.SetEnabled(false);
    view.SetEnabled(true);
    EXPECT_EQ(Rebuilds(log), 2) << "no change, no rebuild";
}

TEST_F(VoxelViewTest, APaletteThatCannotColourTheChunkIsReportedOncePerChange) {
    // 4 texels across is less than the 8 of a single colour.
    VoxelChunkView& narrow = Make<VoxelChunkView>({2, 2, 2}, std::make_shared<Texture2D>(4, 120));
    narrow.gameObject().SetActive(true);
    narrow.chunk->Set(0, 0, 0, 1);
    VoxelChunkViewGreedy& unreadable = Make<VoxelChunkViewGreedy>({2, 2, 2}, std::make_shared<OpaqueTexture>());
    unreadable.gameObject().SetActive(true);
    unreadable.chunk->Set(0, 0, 0, 1);
    for (int i = 0; i < 3; ++i) world.Frame(1 / 60.0f);
    // Three frames but one error for each view: a failed build is not tried again until the chunk
    // changes.
    EXPECT_EQ(log.Count(LogKind::Error), 2);
    EXPECT_TRUE(log.Has(LogKind::Error, {"chunk", "holds no colour of 8 texels"}));
    EXPECT_TRUE(log.Has(LogKind::Error, {"chunk", "not a two-dimensional texture"}));
    EXPECT_EQ(Rebuilds(log), 0);
}

TEST_F(VoxelViewTest, TheGreedyViewMeshesALayerAsSixQuads) {
    VoxelChunkViewGreedy& view = Make<VoxelChunkViewGreedy>({16, 1, 16});
    view.gameObject().SetActive(true);
    for (int x = 0; x < 16; ++x)
        for (int z = 0; z < 16; ++z) view.chunk->Set(x, 0, z, 1);
    world.Frame(1 / 60.0f);
    // Six merged quads x 4 vertices = 24. Face by face, the layer would take 2 x 256 + 4 x 16 =
    // 576 quads.
    EXPECT_EQ(view.mesh->vertexCount(), 24u);
    EXPECT_EQ(Rebuilds(log), 1);
}

// Two chunks side by side under one model, not linked: both draw the faces where they touch.
TEST_F(VoxelViewTest, TheMultiViewMeshesItsChildChunksInWorldPlaces) {
    GameObject& model = GameObject::Create("model");
    model.AddComponent<MeshFilter>();
    for (int i = 0; i < 2; ++i) {
        GameObject& part = GameObject::Create("part", &model.transform());
        // The height of 5 shows whether the part's place reaches the mesh: its quads must lie
        // between y = 5 and 6.
        part.transform().SetPosition({static_cast<float>(i), 5, 0});
        VoxelChunk& chunk = part.AddComponent<VoxelChunk>();
        chunk.numCells = {1, 1, 1};
        chunk.Set(0, 0, 0, i == 0 ? 3 : 40);
    }
    VoxelChunkViewMulti& view = model.AddComponent<VoxelChunkViewMulti>();  // meshes at once
    view.ignoreDown = true;
    // The first mesh was made before ignoreDown was set, so it is built again to leave out the
    // bottoms.
    view.GenerateMesh();

    ASSERT_EQ(view.chunks.size(), 2u);
    // The quads are read back through a palette layout, which must match the view's own for
    // columns and rows to come out right.
    const VoxelPalette layout(8, 32 * 8, 7 * 8);
    auto quads = VoxelTestKit::Quads(view.meshData, layout);
    ASSERT_EQ(quads.size(), 10u);  // 2 x 6 faces, no bottoms
    for (const auto& q : quads) {
        EXPECT_NE(q.side, VoxelSide::Bottom);
        EXPECT_GE(q.min.y, 5);
        EXPECT_LE(q.max.y, 6);
        const float x = (q.min.x + q.max.x) / 2;
        // At x = 1 the right face of the first voxel and the left face of the second coincide, so
        // the middle alone cannot tell them apart and the side decides.
        const bool second = x > 1 || (x == 1 && q.side == VoxelSide::Left);
        EXPECT_EQ(q.column, second ? 32 : 3) << "value 40 takes the last of 32 columns";
        EXPECT_EQ(q.row, 0);
    }
    EXPECT_EQ(view.mesh->vertexCount(), 40u);
}

// Random chunks meshed three ways: the face mesher and the greedy mesher on the whole grid, and a model view over the
// grid cut into four linked child chunks. All three cover the same unit faces, each once.
TEST_F(VoxelViewTest, TheThreeMeshersCoverTheSameSurfaceOnRandomChunks) {
    using Surface = std::set<VoxelTestKit::FaceKey>;
    // Reduces quads to the set of unit faces they cover, leaving the tiles out so that different
    // palettes and quad sizes can be compared. Faces covered twice are added to `overlaps`,
    // because a set would hide them.
    auto surfaceOf = [](const std::vector<VoxelTestKit::Quad>& quads, int& overlaps) {
        auto cover = VoxelTestKit::CoverOf(quads);
        overlaps += cover.overlaps;
        Surface out;
        for (const auto& [face, tile] : cover.tiles) out.insert(face);
        return out;
    };
    // A fixed seed, and plain remainders of the generator's output, give the same chunks on every
    // run.
    std::mt19937 random(5);
    const VoxelPalette palette(8, 32 * 8, 120), modelPalette(8, 32 * 8, 7 * 8);
    for (int round = 0; round < 12; ++round) {
        // half runs from 2 to 5 and sy from 1 to 3; as 4 and 3 share no factor, the 12 rounds meet
        // each pairing once.
        const int half = 2 + round % 4, sy = 1 + round % 3;
        VoxelGrid grid(2 * half, sy, 2 * half);
        GameObject& model = GameObject::Create("model");
        // Kept inactive until the parts are placed, linked and filled, since the view meshes when
        // the model wakes.
        model.SetActive(false);
        model.AddComponent<MeshFilter>();
        VoxelChunk* parts[2][2] = {};
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 2; ++k) {
                GameObject& part = GameObject::Create("part", &model.transform());
                part.transform().SetPosition({static_cast<float>(i * half), 0, static_cast<float>(k * half)});
                parts[i][k] = &part.AddComponent<VoxelChunk>();
                parts[i][k]->numCells = {half, sy, half};
            }
        // Links both pairs along x and both along z, in both directions. Without them the parts
        // would draw faces along the cuts that the whole grid does not have.
        for (int i = 0; i < 2; ++i) {
            parts[0][i]->neighborRight = parts[1][i];
            parts[1][i]->neighborLeft = parts[0][i];
            parts[i][0]->neighborForward = parts[i][1];
            parts[i][1]->neighborBack = parts[i][0];
        }
        const int density = 25 + static_cast<int>(random() % 50);
        for (int x = 0; x < 2 * half; ++x)
            for (int y = 0; y < sy; ++y)
                for (int z = 0; z < 2 * half; ++z)
                    if (static_cast<int>(random() % 100) < density) {
                        // From 1 to 3, never 0, so each cell that passes the density test really
                        // is filled.
                        const uint32_t value = 1 + static_cast<uint32_t>(random() % 3);
                        grid.Set(x, y, z, value);
                        // The quotient picks the part and the remainder the cell in it: with half
                        // = 3, x = 4 is cell 1 of part 1.
                        parts[x / half][z / half]->Set(x % half, y, z % half, value);
                    }
        VoxelChunkViewMulti& view = model.AddComponent<VoxelChunkViewMulti>();
        model.SetActive(true);  // meshes when created
        ASSERT_EQ(view.chunks.size(), 4u);

        VoxelMeshData plain, merged;
        VoxelFaceMesher::Build(VoxelVolume(grid), palette, {}, plain);
        VoxelGreedyMesher greedy;
        greedy.Build(VoxelVolume(grid), palette, {}, merged);
        int overlaps = 0;
        const Surface faces = surfaceOf(VoxelTestKit::Quads(plain, palette), overlaps);
        // Guards the comparisons below, which two empty surfaces would pass.
        EXPECT_FALSE(faces.empty());
        EXPECT_EQ(surfaceOf(VoxelTestKit::Quads(merged, palette), overlaps), faces) << "greedy, round " << round;
        EXPECT_EQ(surfaceOf(VoxelTestKit::Quads(view.meshData, modelPalette), overlaps), faces)
            << "model of four chunks, round " << round;
        // Sums the overlaps of all three meshes, so it has to come after the last call of
        // surfaceOf.
        EXPECT_EQ(overlaps, 0) << "round " << round;
        // The world lives through all rounds, so each round clears away its own model.
        Destroy(model);
    }
}

}  // namespace
