#pragma once
// A camera: where the picture is seen from, what it shows (a mask of layers), how it clears, and where it draws (a
// rectangle of the screen, or a render texture). Cameras draw in order of depth, lowest first. Screen points are in
// pixels from the bottom left of the camera's target; viewport points are 0..1 of its rectangle.

#include <cstdint>
#include <memory>

#include "platform/core/math.h"
#include "platform/render/frustum.h"
#include "platform/render/render_list.h"
#include "platform/render/render_texture.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

enum class CameraClear { Sky, Color, Depth, Nothing };

template <>
struct EnumNames<CameraClear> {
    static constexpr std::pair<std::string_view, CameraClear> list[] = {{"sky", CameraClear::Sky},
                                                                        {"color", CameraClear::Color},
                                                                        {"depth", CameraClear::Depth},
                                                                        {"nothing", CameraClear::Nothing}};
    static constexpr std::span<const std::pair<std::string_view, CameraClear>> values{list};
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};  ///< unit length
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

class Camera : public Component {
public:
    static void Describe(Type<Camera>& type);
    ~Camera() override;

    /// Vertical, in degrees.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    CameraClear clearFlags = CameraClear::Sky;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1};
    /// Bit n shows layer n.
    uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0;
    /// x, y, width, height of the target, 0..1 from the bottom left.
    Vec4 rect{0, 0, 1, 1};
    bool orthographic = false;
    /// Half the view's height in world units, when orthographic.
    float orthographicSize = 5;
    std::shared_ptr<RenderTexture> targetTexture;

    /// The enabled camera tagged "MainCamera", else the first enabled camera; null when there is none.
    static Camera* main();
    /// The size in pixels of the screen that cameras without a target texture draw to; the renderer sets it at
    /// every frame, the host when the window changes.
    static void SetScreenSize(int width, int height);
    static Vec2 screenSize();

    /// x, y, width, height in pixels of the target.
    Vec4 pixelRect() const;
    float aspect() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer) & 1u; }

    Mat4 worldToCameraMatrix() const;
    Mat4 projectionMatrix() const;
    Mat4 viewProjection() const { return projectionMatrix() * worldToCameraMatrix(); }
    Frustum frustum() const { return Frustum::FromMatrix(viewProjection()); }

    /// x, y in pixels; z the distance in front of the camera.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    /// The point at x, y in pixels and z units in front of the camera.
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    Ray ScreenPointToRay(const Vec2& screen) const;
    Ray ViewportPointToRay(const Vec2& viewport) const;

    /// Draws this camera now, into its target, through the current renderer.
    void Render();

    void Enabled() override;
    void Disabled() override;

    uint64_t listSerial() const { return slot_.serial; }

private:
    ListSlot slot_;
};
