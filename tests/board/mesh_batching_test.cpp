/*
 * Checks how separate meshes are handed to shared batchers that draw several of them as one. A
 * piece joins a batcher, or starts one, as soon as its object becomes active, while the combined
 * mesh and its vertex count are brought up to date by world.Frame. The tests therefore set up a
 * manager from a template, add pieces, and run a frame where they need the built result. The list
 * of batchers and the pool are separate state: releasing a batcher fills the pool but leaves the
 * list as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "board/batched_mesh.h"
#include "board/mesh_batcher.h"
#include "board/mesh_batcher_manager.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

class MeshBatching : public ::testing::Test {
protected:
    void SetUp() override {
        // The template stays inactive, and its renderer field points at the MeshRenderer on its
        // own object.
        GameObject& batcher = GameObject::Create("batcher");
        batcher.SetActive(false);
        batcher.AddComponent<MeshFilter>();
        MeshRenderer& drawer = batcher.AddComponent<MeshRenderer>();
        batcher.AddComponent<MeshBatcher>().renderer = &drawer;
        batcherTemplate = batcher.GetComponent<MeshBatcher>();
    }

    MeshBatcherManager& MakeManager() {
        GameObject& object = GameObject::Create("batchers");
        object.SetActive(false);
        // The prefab list is filled while the object is inactive, so the manager already has its
        // template when it wakes.
        MeshBatcherManager& manager = object.AddComponent<MeshBatcherManager>();
        manager.prefabs = {batcherTemplate};
        object.SetActive(true);
        return manager;
    }

    /// A batched mesh drawn with `material` at `position`.
    BatchedMesh& Piece(std::shared_ptr<Mesh> mesh, const std::shared_ptr<Material>& material, Vec3 position) {
        GameObject& object = GameObject::Create("piece");
        // Mesh, material and position are set before activation, because the choice of a batcher
        // happens inside SetActive(true) and depends on the material.
        object.SetActive(false);
        object.transform().SetPosition(position);
        object.AddComponent<MeshFilter>().mesh = std::move(mesh);
        object.AddComponent<MeshRenderer>().SetSharedMaterial(material);
        BatchedMesh& batched = object.AddComponent<BatchedMesh>();
        object.SetActive(true);
        return batched;
    }
    /// A batched mesh of `vertices` points.
    BatchedMesh& Piece(int vertices, const std::shared_ptr<Material>& material) {
        auto mesh = std::make_shared<Mesh>();
        // The points all coincide and no triangles are set: callers of this overload look at
        // vertex counts, not at shapes.
        std::vector<Vec3> points(static_cast<size_t>(vertices), Vec3(1, 0, 0));
        mesh->SetVertices(points);
        return Piece(mesh, material, Vec3(0));
    }

    // Declared first, so it is destroyed after the reference and the materials below.
    World world;
    Ref<MeshBatcher> batcherTemplate;
    // Two separate objects made from the same name, so a batcher that compared names instead of
    // objects would mix them.
    std::shared_ptr<Material> a = std::make_shared<Material>("lit"), b = std::make_shared<Material>("lit");
};

TEST_F(MeshBatching, MeshesJoinTheLastBatcherOnlyWithItsMaterialAndWithinItsBudget) {
    MeshBatcherManager& manager = MakeManager();
    BatchedMesh& first = Piece(4000, a);
    Piece(3000, a);
    EXPECT_FALSE(first.renderer->enabled()) << "the batcher draws it now";
    EXPECT_EQ(manager.activeBatchers.size(), 1u);
    Piece(10, b);
    Piece(10, a);  // material A again, but the last batcher is B's
    ASSERT_EQ(manager.activeBatchers.size(), 3u);
    EXPECT_EQ(manager.activeBatchers[2]->material(), a);

    // Once built, 10 + 9,990 would reach 10,000 exactly, which does not fit.
    world.Frame(1 / 60.0f);
    Piece(9990, a);
    EXPECT_EQ(manager.activeBatchers.size(), 4u);
    // The budget is checked against the combined mesh as last built: meshes added in the same frame before the
    // rebuild are not counted, so 1,000 + 9,000 go together and the rebuilt mesh reaches the budget.
    Piece(1000, b);
    Piece(9000, b);
    // The last batcher was A's, so the 1,000 started a new one for B. Its built count was still 0,
    // and 0 + 9,000 is below 10,000, so the second piece joined it.
    ASSERT_EQ(manager.activeBatchers.size(), 5u);

    world.Frame(1 / 60.0f);
    EXPECT_EQ(manager.activeBatchers[0]->vertCount(), 7000);
    EXPECT_EQ(manager.activeBatchers[4]->vertCount(), 10000);
    EXPECT_FALSE(manager.activeBatchers[0]->dirty);
    Piece(1, b);
    EXPECT_EQ(manager.activeBatchers.size(), 6u) << "once built, the full batcher takes no more";
}

TEST_F(MeshBatching, ACombinedMeshHoldsItsMeshesWhereTheyStand) {
    MakeManager();
    Piece(Mesh::Box(), a, {-3, 0, 0});
    Piece(Mesh::Box(), a, {3, 0, 0});
    world.Frame(1 / 60.0f);
    const MeshBatcher& batcher = *MeshBatcherManager::instance()->lastBatcher();
    // A box has 24 vertices, four for each of its six faces, so two boxes give 48.
    ASSERT_EQ(batcher.mesh->vertexCount(), 48u);
    // The boxes are one unit wide around their centres: -3 - 0.5 = -3.5 on the left and 3 + 0.5 =
    // 3.5 on the right.
    EXPECT_EQ(batcher.mesh->bounds().min(), Vec3(-3.5f, -0.5f, -0.5f));
    EXPECT_EQ(batcher.mesh->bounds().max(), Vec3(3.5f, 0.5f, 0.5f));
    EXPECT_EQ(batcher.GetComponent<MeshFilter>()->mesh, batcher.mesh);
}

TEST_F(MeshBatching, AnEmptiedBatcherGoesBackToThePoolAndComesOutAgain) {
    MeshBatcherManager& manager = MakeManager();
    BatchedMesh& only = Piece(10, a);
    Ref<MeshBatcher> used = manager.lastBatcher();
    // Disabling the last mesh releases the batcher at once, without a frame, and the piece draws
    // itself again.
    only.SetEnabled(false);
    EXPECT_TRUE(only.renderer->enabled());
    EXPECT_EQ(manager.activeBatchers.size(), 1u) << "a released batcher stays listed";
    EXPECT_EQ(manager.count(), 1);
    EXPECT_FALSE(used->gameObject().activeSelf());
    EXPECT_EQ(used->material(), nullptr);

    // Release cleared the batcher's material, so the mesh does not match the last listed entry and
    // a batcher is taken from the pool. Each round adds one entry for the same batcher: 1 + 3 = 4.
    for (int round = 0; round < 3; ++round) {
        only.SetEnabled(true);
        EXPECT_EQ(manager.lastBatcher(), used.get()) << "the pooled batcher again";
        EXPECT_EQ(used->material(), a);
        only.SetEnabled(false);
    }
    EXPECT_EQ(manager.activeBatchers.size(), 4u) << "listed again each time it was taken";
    world.Frame(1 / 60.0f);
    EXPECT_EQ(used->vertCount(), 0);
}

TEST_F(MeshBatching, OnlyTheLastBatcherIsTriedEvenWhenItIsBackInThePool) {
    MeshBatcherManager& manager = MakeManager();
    Piece(10, a);
    BatchedMesh& other = Piece(10, b);
    Ref<MeshBatcher> first = manager.activeBatchers[0];
    other.SetEnabled(false);
    // The last listed batcher is B's, back in the pool: a mesh of A starts a batcher rather than join A's first one.
    Piece(10, a);
    ASSERT_EQ(manager.activeBatchers.size(), 3u);
    EXPECT_NE(manager.lastBatcher(), first.get());
    EXPECT_EQ(manager.lastBatcher()->material(), a);
    EXPECT_EQ(first->meshes.size(), 1u);

    // A mesh without a material never joins a pooled batcher, whose material is none as well.
    BatchedMesh& plain = Piece(10, nullptr);
    MeshBatcher* holder = manager.activeBatchers.back().get();
    plain.SetEnabled(false);
    EXPECT_FALSE(holder->gameObject().activeSelf());
    Piece(10, nullptr);
    EXPECT_TRUE(holder->gameObject().activeSelf()) << "taken from the pool again, not joined while pooled";
    // Each released batcher was taken up again by a later piece, which is why the pool ends empty.
    EXPECT_EQ(manager.count(), 0);
}

TEST_F(MeshBatching, AMeshEnabledWithoutAManagerKeepsDrawingItself) {
    BatchedMesh& alone = Piece(10, a);
    EXPECT_TRUE(alone.renderer->enabled());
    EXPECT_FALSE(alone.batched());
    MeshBatcherManager& manager = MakeManager();
    // Joining is tried on enabling, so the mesh is switched off and on to meet the manager that
    // now exists.
    alone.SetEnabled(false);
    alone.SetEnabled(true);
    EXPECT_TRUE(alone.batched());
    EXPECT_FALSE(alone.renderer->enabled());
    EXPECT_EQ(manager.activeBatchers.size(), 1u);
}

}  // namespace
