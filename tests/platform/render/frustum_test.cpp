#include <gtest/gtest.h>

#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

namespace {

TEST(Frustums, ABoxIsOutsideOnlyWhenWhollyBeyondAPlane) {
    World world;
    GameObject& object = GameObject::Create("camera");
    object.transform().SetPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.nearClipPlane = 1;
    camera.farClipPlane = 50;
    Camera::SetScreenSize(1600, 900);
    Frustum f = camera.frustum();

    struct Case {
        Vec3 center;
        float half;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 0}, 1, true},       // ahead
        {{0, 0, -12}, 1, false},    // behind
        {{0, 0, -9.5f}, 1, true},   // across the near plane
        {{0, 0, 45}, 1, false},     // past the far plane
        {{0, 0, 39.5f}, 1, true},   // across the far plane
        {{0, 8, 0}, 1, false},      // above the top (tan 30 * 11 = 6.35 at the box's far side)
        {{0, 6.5f, 0}, 1, true},    // reaching into the top
        {{12.5f, 0, 0}, 1, false},  // right of the side (6.35 * 16/9 = 11.3)
        {{-10.5f, 0, 0}, 1, true},  // reaching into the left side
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.Intersects({c.center, Vec3(c.half)}), c.visible)
            << c.center.x << " " << c.center.y << " " << c.center.z;
    EXPECT_TRUE(f.Contains({0, 0, 0}));
    EXPECT_FALSE(f.Contains({0, 0, -20}));

    // A renderer's world box follows its placement.
    Bounds placed = TransformBounds({Vec3(0), Vec3(1)}, glm::scale(glm::translate(Mat4(1), Vec3(0, 20, 0)), Vec3(2)));
    EXPECT_FALSE(f.Intersects(placed));
    EXPECT_EQ(placed.extents, Vec3(2));
}

TEST(Cameras, ScreenPointsAndRaysGoBothWays) {
    World world;
    GameObject& object = GameObject::Create("camera");
    object.transform().SetPosition({0, 18, -12.5f});
    object.transform().SetEulerAngles({41, 0, 0});
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 36;
    Camera::SetScreenSize(1280, 720);

    Vec3 screen = camera.WorldToScreenPoint({0, 0, 3});
    EXPECT_NEAR(screen.x, 640, 0.5f);
    Vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.y, 0, 1e-3f);
    EXPECT_NEAR(back.z, 3, 1e-3f);
    Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
    float t = -ray.origin.y / ray.direction.y;
    EXPECT_NEAR(ray.GetPoint(t).z, 3, 1e-3f);
    // The centre of the view is straight ahead.
    Ray middle = camera.ViewportPointToRay({0.5f, 0.5f});
    EXPECT_NEAR(glm::dot(middle.direction, object.transform().forward()), 1, 1e-5f);
}

}  // namespace
