/*
 * Checks that activating an object with a VoxelModelBurst loads the voxels of its model's pose
 * from an encoded file and hands them, with the skin's palette, to the VoxelParticles beside it.
 * The fixture writes one such file to a temporary folder, makes that folder a resource root and
 * registers the palette, so the lookup by model path needs both.
 */
#include "board/voxel/particles/voxel_model_burst.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "board/voxel/particles/voxel_particles.h"
#include "board/voxel/voxel_burst_file.h"
#include "platform/render/asset_store.h"
#include "platform/render/texture.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/resources.h"

namespace {

namespace fs = std::filesystem;

/// A baked "models/cube" with a death burst of two voxels and its default palette.
class ModelBurst : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(top / "models/cube");
        std::ofstream(top / "models/cube/death.burst")
            << VoxelBurstFile::Encode({{{0, 0.05f, 0}, 3}, {{0.1f, 0.15f, 0}, 1}});
        Resources::ClearRoots();
        // The roots were cleared just before, so lookups see the temporary folder alone.
        Resources::AddRoot(top);
        AssetStore<Texture>::Add("models/cube/default", palette);
    }
    void TearDown() override {
        Resources::ClearRoots();
        AssetStore<Texture>::Clear();
    }
    GameObject& Burst(const char* pose) {
        GameObject& object = GameObject::Create("burst");
        // Deactivated before the components are added, because activation triggers the fill, which
        // needs model and pose to be set by then.
        object.SetActive(false);
        object.AddComponent<VoxelParticles>();
        VoxelModelBurst& fill = object.AddComponent<VoxelModelBurst>();
        fill.model = "models/cube";
        fill.pose = pose;
        return object;
    }

    World world;
    fs::path top = DataFolder::MakeTemporary();
    // Compared by pointer only, so its pixels are left unset.
    std::shared_ptr<Texture2D> palette = std::make_shared<Texture2D>(8, 120);
};

TEST_F(ModelBurst, FillsTheBurstWithThePosesVoxelsAndTheSkinsPalette) {
    GameObject& object = Burst("death");
    object.SetActive(true);
    VoxelParticles& burst = *object.GetComponent<VoxelParticles>();
    ASSERT_EQ(burst.voxelParticles.size(), 2u);
    EXPECT_EQ(burst.voxelParticles[0].color, 3);
    EXPECT_FLOAT_EQ(burst.voxelParticles[1].position.y, 0.15f);
    EXPECT_EQ(burst.texture, palette);
}

TEST_F(ModelBurst, APoseThatWasNotBakedIsRefusedNamingTheObject) {
    GameObject& object = Burst("dance");
    try {
        // Called directly on the still inactive object, so the exception reaches this catch.
        object.GetComponent<VoxelModelBurst>()->Fill();
        FAIL() << "a missing burst was taken";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("burst: VoxelModelBurst finds no baked models/cube/dance.burst"),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
