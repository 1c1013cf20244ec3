/*
 * Keeps enabled cameras in a shared list, picks the main one from it, and converts points between
 * world, viewport and screen. The conversions build on each other: pixelRect gives the aspect, the
 * aspect shapes the projection, and projection times view carries points to the viewport, while
 * the inverse brings them back as rays. Matrices are computed afresh on each call, so they follow
 * changes to the fields and the transform at once.
 */
#include "platform/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/asset_store.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type.h"

namespace {
Vec2 screen{1280, 720};
}

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field("depth", &Camera::depth)
        .Field("rect", &Camera::rect)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("targetTexture", &Camera::targetTexture)
        .Action("Render", &Camera::Render);
}

// The list refers to this camera by pointer, so its entry has to go before the object does.
Camera::~Camera() { RenderList<Camera>::Remove(slot_); }
void Camera::Enabled() { RenderList<Camera>::Add(this, slot_); }
void Camera::Disabled() { RenderList<Camera>::Remove(slot_); }

Camera* Camera::main() {
    Camera* first = nullptr;
    // Both start at the largest 64-bit value, so that the first real serial is lower. Comparing
    // serials rather than positions makes the result independent of the order in which the list
    // stores its cameras.
    uint64_t firstSerial = ~uint64_t(0), taggedSerial = ~uint64_t(0);
    Camera* tagged = nullptr;
    for (size_t i = 0; i < RenderList<Camera>::size(); ++i) {
        Camera* c = RenderList<Camera>::at(i);
        uint64_t serial = RenderList<Camera>::serialAt(i);
        if (serial < firstSerial) first = c, firstSerial = serial;
        if (c->gameObject().CompareTag("MainCamera") && serial < taggedSerial) tagged = c, taggedSerial = serial;
    }
    return tagged ? tagged : first;
}

// Keeps each side at least 1, so that a window reported as 0 by 0 still gives a usable size.
void Camera::SetScreenSize(int width, int height) { screen = Vec2(std::max(width, 1), std::max(height, 1)); }
Vec2 Camera::screenSize() { return screen; }

Vec4 Camera::pixelRect() const {
    Vec2 size = targetTexture ? Vec2(targetTexture->width(), targetTexture->height()) : screen;
    // On a 1280 by 720 screen a rect of (0.5, 0, 0.5, 1) gives (640, 0, 640, 720). Width and
    // height stay at least one pixel because aspect and the screen conversions divide by them.
    Vec4 r = glm::clamp(rect, Vec4(0), Vec4(1));
    return {r.x * size.x, r.y * size.y, std::max(r.z * size.x, 1.0f), std::max(r.w * size.y, 1.0f)};
}

float Camera::aspect() const {
    Vec4 r = pixelRect();
    return r.z / r.w;
}

Mat4 Camera::worldToCameraMatrix() const {
    const Transform& t = transform();
    Vec3 eye = t.position();
    return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Mat4 Camera::projectionMatrix() const {
    float a = aspect();
    // The height is fixed and the width follows the aspect: size 5 at 16:9 shows 10 units by about
    // 17.8.
    if (orthographic)
        return glm::orthoLH_NO(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                               nearClipPlane, farClipPlane);
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), a, nearClipPlane, farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    Vec4 clip = viewProjection() * Vec4(world, 1);
    // In perspective w is 0 for a point level with the eye; the tiny divisor keeps the result
    // finite.
    Vec3 ndc = Vec3(clip) / (clip.w != 0 ? clip.w : 1e-6f);
    // Taken from view space, where +z is ahead, so it is in world units under both projections and
    // negative behind the camera.
    float distance = (worldToCameraMatrix() * Vec4(world, 1)).z;
    return {ndc.x * 0.5f + 0.5f, ndc.y * 0.5f + 0.5f, distance};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    Vec3 v = WorldToViewportPoint(world);
    Vec4 r = pixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    // The ray starts on the near plane; z is the distance along the camera's forward axis, not along the ray.
    Ray ray = ViewportPointToRay(Vec2(viewport));
    // The cosine of the angle between the ray and the forward axis. With the near plane at 0.3, z
    // = 10.3 and a cosine of 0.5, the ray must travel 10 / 0.5 = 20 units to get 10 units deeper.
    float along = glm::dot(ray.direction, transform().forward());
    float depth = viewport.z - nearClipPlane;
    return ray.GetPoint(along != 0 ? depth / along : depth);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screenPoint) const {
    Vec4 r = pixelRect();
    return ViewportToWorldPoint({(screenPoint.x - r.x) / r.z, (screenPoint.y - r.y) / r.w, screenPoint.z});
}

Ray Camera::ViewportPointToRay(const Vec2& viewport) const {
    Mat4 inverse = glm::inverse(viewProjection());
    // Maps 0..1 to the -1..1 of clip space, where depth -1 is the near plane and 1 the far one.
    // Unprojecting a point on each gives a ray that is right for orthographic views too.
    Vec2 ndc = viewport * 2.0f - Vec2(1);
    Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
    Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
    Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
    return {a, glm::normalize(b - a)};
}

Ray Camera::ScreenPointToRay(const Vec2& screenPoint) const {
    Vec4 r = pixelRect();
    return ViewportPointToRay({(screenPoint.x - r.x) / r.z, (screenPoint.y - r.y) / r.w});
}

void Camera::Render() {
    if (Renderer* renderer = Renderer::current()) renderer->RenderCamera(*this);
}
