#pragma once
// A world drawn offscreen at a known size, with helpers that place boxes, a sun and a camera, and read a pixel where
// a world point lands.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/render/camera.h"
#include "platform/render/image.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/offscreen_context.h"
#include "platform/render/quality.h"
#include "platform/render/renderer.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/surface.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"
#include "platform/scene/world.h"

inline std::filesystem::path ShaderFolder() { return std::filesystem::path(QM_SHADERS); }

class RenderFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    void TearDown() override {
        Quality::SetLevel(0);
        Quality::SetResolutionScale(1);
    }

    /// A box of `size` resting with its centre at `position`, in one colour, with its own material.
    GameObject& Box(const Vec3& position, const Vec3& size, const Color& color, const char* name = "box") {
        GameObject& object = GameObject::Create(name);
        object.transform().SetPosition(position);
        object.transform().SetLocalScale(size);
        object.AddComponent<MeshFilter>().mesh = unitBox;
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>("lit"));
        renderer.material().color = color;
        return object;
    }

    Light& Sun(const Vec3& degrees, LightShadows shadows = LightShadows::Hard) {
        GameObject& object = GameObject::Create("sun");
        object.transform().SetEulerAngles(degrees);
        Light& sun = object.AddComponent<Light>();
        sun.color = {1, 1, 1, 1};
        sun.shadows = shadows;
        return sun;
    }

    /// The look scenes' air: a pale green fog from 30 to 72 units and a warm sun from the south-east.
    Light& WarmDay() {
        SceneLighting& air = GameObject::Create("air").AddComponent<SceneLighting>();
        air.fogColor = {0.78f, 0.90f, 0.86f, 1};
        air.fogStart = 30;
        air.fogEnd = 72;
        Light& sun = Sun({52, 125, 0});
        sun.color = {1.0f, 0.90f, 0.74f, 1};
        sun.intensity = 0.85f;
        return sun;
    }

    Camera& LookFrom(const Vec3& position, const Vec3& target) {
        GameObject& object = GameObject::Create("camera");
        object.SetTag("MainCamera");
        object.transform().SetPosition(position);
        object.transform().LookAt(target);
        Camera& camera = object.AddComponent<Camera>();
        camera.fieldOfView = 40;
        return camera;
    }

    /// Lighting without fog, so that colours near the camera are plain.
    SceneLighting& ClearAir() {
        SceneLighting& air = GameObject::Create("air").AddComponent<SceneLighting>();
        air.fog = false;
        return air;
    }

    Image Draw() {
        renderer.Render(surface.surface());
        return renderer.ReadPixels();
    }

    /// The pixel where a world point shows (screen y counts from the bottom, pictures from the top).
    static Color32 At(const Image& image, const Camera& camera, const Vec3& world) {
        Vec3 p = camera.WorldToScreenPoint(world);
        int x = std::clamp(static_cast<int>(p.x), 0, image.width - 1);
        int y = std::clamp(image.height - 1 - static_cast<int>(p.y), 0, image.height - 1);
        return image.at(x, y);
    }
    static int Brightness(Color32 c) { return c.r + c.g + c.b; }

    OffscreenContext context;
    World world;
    Renderer renderer{ShaderFolder()};
    OffscreenSurface surface{kWidth, kHeight};
    std::shared_ptr<Mesh> unitBox = Mesh::Box();
};
