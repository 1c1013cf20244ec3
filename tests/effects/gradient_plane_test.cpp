/*
 * Checks the mesh that a GradientPlane builds from its colour stops: its rows, uvs, triangles and
 * colours, when a later colour change reaches it, and what happens with too few stops. The tests
 * get their plane from the fixture's Make, which configures the component on an inactive object,
 * activates it and runs one frame, so they look at the state after the start. Make also stores the
 * MeshFilter of the latest plane in the fixture, to compare its mesh with the plane's own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/gradient_plane.h"
#include "platform/core/log.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

class Plane : public ::testing::Test {
protected:
    GradientPlane& Make(std::vector<GradientPlane::ColorStop> stops, bool dynamic = false) {
        GameObject& object = GameObject::Create("sky");
        // Inactive during the setup, so that the stops and the dynamic flag are in place before
        // the component comes alive.
        object.SetActive(false);
        filter = &object.AddComponent<MeshFilter>();
        GradientPlane& plane = object.AddComponent<GradientPlane>();
        // An empty list leaves the component's default stops alone, so Make cannot produce a plane
        // with no stops.
        if (!stops.empty()) plane.colorStops = std::move(stops);
        plane.dynamicColors = dynamic;
        object.SetActive(true);
        world.Frame(1 / 60.0f);
        return plane;
    }
    World world;
    MeshFilter* filter = nullptr;
};

TEST_F(Plane, OneRowOfTwoVerticesPerStopFromBottomToTop) {
    struct Case {
        std::vector<GradientPlane::ColorStop> stops;  // empty: the default red to blue
        std::vector<float> rows;
        std::vector<uint32_t> triangles;
    };
    // A stop at 0.25 belongs to the row at y = 0.25 - 0.5 = -0.25, with v = 0.25.
    GradientPlane::ColorStop green{{0, 1, 0, 1}, 0.25f};
    std::vector<Case> cases{
        {{}, {-0.5f, 0.5f}, {0, 2, 1, 2, 3, 1}},
        {{{{1, 0, 0, 1}, 0}, green, {{0, 0, 1, 1}, 1}}, {-0.5f, -0.25f, 0.5f}, {0, 2, 1, 2, 3, 1, 2, 4, 3, 4, 5, 3}},
    };
    for (const Case& c : cases) {
        GradientPlane& plane = Make(c.stops);
        const Mesh& mesh = *plane.mesh;
        ASSERT_EQ(filter->mesh, plane.mesh);
        ASSERT_EQ(mesh.vertexCount(), 2 * c.rows.size());
        EXPECT_EQ(plane.numVerts(), static_cast<int>(2 * c.rows.size()));
        for (size_t i = 0; i < c.rows.size(); ++i) {
            EXPECT_EQ(mesh.vertices()[2 * i], Vec3(-0.5f, c.rows[i], 0));
            EXPECT_EQ(mesh.vertices()[2 * i + 1], Vec3(0.5f, c.rows[i], 0));
            EXPECT_EQ(mesh.uvs()[2 * i], Vec2(0, c.rows[i] + 0.5f));
            EXPECT_EQ(mesh.uvs()[2 * i + 1], Vec2(1, c.rows[i] + 0.5f));
        }
        std::vector<uint32_t> triangles(mesh.indices().begin(), mesh.indices().end());
        EXPECT_EQ(triangles, c.triangles);
        EXPECT_EQ(mesh.colors().front(), Color32(255, 0, 0, 255)) << "red at the bottom";
        EXPECT_EQ(mesh.colors().back(), Color32(0, 0, 255, 255)) << "blue at the top";
    }
}

TEST_F(Plane, ColoursFollowSetColorOnlyWithDynamicColours) {
    for (bool dynamic : {false, true}) {
        GradientPlane& plane = Make({}, dynamic);
        plane.SetColor(0, {0, 1, 0, 1});
        EXPECT_EQ(plane.GetColor(0), Color(0, 1, 0, 1));
        world.Frame(1 / 60.0f);
        Color32 bottom = plane.mesh->colors()[0];
        // Without dynamic colours the stop itself changes, but the mesh keeps the red it was built
        // with.
        EXPECT_EQ(bottom, dynamic ? Color32(0, 255, 0, 255) : Color32(255, 0, 0, 255)) << dynamic;
    }
}

TEST_F(Plane, FewerThanTwoStopsBuildNothingAndSaySo) {
    std::vector<std::string> errors;
    uint64_t handler = Log::onMessage().Add(nullptr, [&](const std::string& text, const std::string&, LogKind kind) {
        if (kind == LogKind::Error) errors.push_back(text);
    });
    // Dynamic colours are on and a second frame follows, yet the error must be logged just once.
    GradientPlane& plane = Make({{{1, 1, 1, 1}, 0}}, true);
    world.Frame(1 / 60.0f);
    Log::onMessage().Remove(handler);
    EXPECT_EQ(errors, std::vector<std::string>{"There must be at least 2 colors"});
    EXPECT_EQ(plane.mesh, nullptr);
    EXPECT_EQ(filter->mesh, nullptr);
}

}  // namespace
