/*
 * Checks that a VoxelModel turns a model path, a pose and a skin into a mesh and a texture on its
 * own object. Both are looked up by name in the static asset stores, which the fixture fills
 * before each test and empties afterwards. Results are compared by pointer, so the assets need no
 * particular content.
 */
#include "board/voxel/voxel_model.h"

#include <gtest/gtest.h>

#include "platform/render/asset_store.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

class VoxelModelView : public ::testing::Test {
protected:
    void SetUp() override {
        AssetStore<Mesh>::Add("models/cube/stand", stand);
        AssetStore<Mesh>::Add("models/cube/hop", hop);
        AssetStore<Texture>::Add("models/cube/default", plain);
        AssetStore<Texture>::Add("models/cube/red", red);
    }
    void TearDown() override {
        // The stores are static and would otherwise carry these assets into later tests.
        AssetStore<Mesh>::Clear();
        AssetStore<Texture>::Clear();
    }

    World world;
    // Two boxes of the same shape but separate objects, so a pointer comparison can tell the poses
    // apart.
    std::shared_ptr<Mesh> stand = Mesh::Box(), hop = Mesh::Box();
    std::shared_ptr<Texture2D> plain = std::make_shared<Texture2D>(8, 120), red = std::make_shared<Texture2D>(8, 120);
};

TEST_F(VoxelModelView, ShowsThePoseAndSkinItIsToldAndChangesThem) {
    GameObject& object = GameObject::Create("hero");
    VoxelModel& model = object.AddComponent<VoxelModel>();
    model.model = "models/cube";
    // Only the model is set, so this also fixes the defaults: pose "stand" and skin "default".
    model.Show();
    ASSERT_NE(object.GetComponent<MeshFilter>(), nullptr);
    EXPECT_EQ(object.GetComponent<MeshFilter>()->mesh, stand);
    MeshRenderer& renderer = *object.GetComponent<MeshRenderer>();
    EXPECT_EQ(renderer.material().mainTexture, plain);

    // The setters take effect at once, without another Show().
    model.SetPose("hop");
    model.SetSkin("red");
    EXPECT_EQ(object.GetComponent<MeshFilter>()->mesh, hop);
    EXPECT_EQ(renderer.material().mainTexture, red);
}

TEST_F(VoxelModelView, AMissingPoseOrSkinNamesTheObjectAndTheModel) {
    GameObject& object = GameObject::Create("hero");
    VoxelModel& model = object.AddComponent<VoxelModel>();
    model.model = "models/cube";
    // Each case pairs one unknown name with a registered one, so the message can only stem from
    // the name under test.
    for (auto [pose, skin, says] :
         {std::tuple{"dance", "default", "has no pose dance"}, std::tuple{"stand", "gold", "has no skin gold"}}) {
        model.pose = pose;
        model.skin = skin;
        try {
            model.Show();
            ADD_FAILURE() << pose << " " << skin;
        } catch (const std::runtime_error& error) {
            std::string what = error.what();
            EXPECT_NE(what.find("hero"), std::string::npos) << what;
            EXPECT_NE(what.find("models/cube " + std::string(says)), std::string::npos) << what;
        }
    }
}

}  // namespace
