/*
 * Fills rendering components from YAML text and checks that names, inline values and enumerations
 * arrive in their members. Meshes and materials are first put into shared stores under a name, and
 * the reader looks them up there when it meets that name. The test also prints a member back as
 * its asset name and checks the error for a name that is not in the store.
 */
#include <gtest/gtest.h>

#include "platform/render/asset_store.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

template <class T>
T& Place(GameObject& object, const std::string& yaml, ReadContext& ctx) {
    // The component is added first and then filled in place, so a member that the text does not
    // mention keeps its default. If reading throws, the component has already been added.
    T& component = object.AddComponent<T>();
    ReadMembers(TypeOf<T>(), &component, YAML::Load(yaml), ctx);
    return component;
}

TEST(RenderContent, ComponentsAndAssetsArePlacedByTheirMemberTables) {
    World world;
    AssetStore<Mesh>::Add("models/crate", Mesh::Box());
    auto shared = std::make_shared<Material>("unlit");
    AssetStore<Material>::Add("materials/wood", shared);
    ReadContext ctx;
    GameObject& object = GameObject::Create("crate");

    MeshFilter& filter = Place<MeshFilter>(object, "{mesh: models/crate}", ctx);
    EXPECT_EQ(filter.mesh, AssetStore<Mesh>::Find("models/crate"));
    // A material given by name is the shared object itself, which the pointer comparison below
    // proves, while a map makes a material from its own values. The alpha byte 80 is 128 / 255,
    // about 0.502, hence the tolerance.
    MeshRenderer& renderer = Place<MeshRenderer>(
        object, "{materials: [materials/wood, {color: '#ff000080', blend: alpha}], castShadows: false}", ctx);
    ASSERT_EQ(renderer.sharedMaterials.size(), 2u);
    EXPECT_EQ(renderer.sharedMaterials[0], shared);
    EXPECT_EQ(renderer.sharedMaterials[1]->blend, BlendMode::Alpha);
    EXPECT_NEAR(renderer.sharedMaterials[1]->color.a, 0.5f, 0.01f);
    EXPECT_FALSE(renderer.castShadows);

    Camera& camera = Place<Camera>(
        object, "{fieldOfView: 50, clearFlags: color, cullingMask: 255, targetTexture: {width: 64, height: 32}}", ctx);
    EXPECT_EQ(camera.clearFlags, CameraClear::Color);
    EXPECT_EQ(camera.cullingMask, 255u);
    // The texture is built from the inline map, and the pointer is checked before its height is
    // read.
    ASSERT_TRUE(camera.targetTexture);
    EXPECT_EQ(camera.targetTexture->height(), 32);

    Light& light = Place<Light>(object, "{type: point, range: 4, shadows: soft}", ctx);
    EXPECT_EQ(light.type, LightType::Point);
    EXPECT_EQ(light.shadows, LightShadows::Soft);
    SceneLighting& air = Place<SceneLighting>(object, "{fogColor: '#204060', fogEnd: 45}", ctx);
    EXPECT_FLOAT_EQ(air.fogEnd, 45);
    LineRenderer& line = Place<LineRenderer>(object, "{positions: [[0, 0, 0], [1, 2, 3]], widthCurve: 0.5}", ctx);
    EXPECT_EQ(line.positionCount(), 2);

    // Printing names the shared assets.
    EXPECT_EQ(TypeOf<MeshFilter>().FindMember("mesh")->print(&filter), "models/crate");

    // An unknown asset is named with its file and line.
    ctx.file = "templates/crate.yaml";
    try {
        // The leading line break puts the map on the second line, so the error must report the
        // position in the text and not a fixed value.
        Place<MeshFilter>(object, "\n{mesh: models/nothing}", ctx);
        FAIL() << "an unknown mesh was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_NE(std::string(error.what()).find("no mesh is named models/nothing"), std::string::npos);
    }
    // The stores are static and would otherwise hand these assets on to later tests.
    AssetStore<Mesh>::Clear();
    AssetStore<Material>::Clear();
}

}  // namespace
