#include "platform/render/shadow_map.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/render_error.h"
#include "platform/scene/game_object.h"

namespace {
// How far beyond the view, towards the sun, casters are still caught (world units).
constexpr float kCasterReach = 80;
// The map's width grows in steps of this many world units.
constexpr float kWidthStep = 4;
}  // namespace

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
    if (framebuffer_.live()) glDeleteFramebuffers(1, &framebuffer_.id);
    if (texture_.live()) glDeleteTextures(1, &texture_.id);
    framebuffer_ = texture_ = {};
    size_ = 0;
}

void ShadowMap::Prepare(int size) {
    if (texture_.live() && size_ == size) return;
    Release();
    uint32_t serial = Gl::CurrentSerial();
    glGenTextures(1, &texture_.id);
    texture_.serial = serial;
    glBindTexture(GL_TEXTURE_2D, texture_.id);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    // Linear filtering of a depth comparison blends the four nearest tests.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_.id);
    framebuffer_.serial = serial;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_.id, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw RenderError("The sun's shadow map cannot be made.");
    size_ = size;
}

ShadowMap::Fit ShadowMap::FitTo(const Camera& camera, const Vec3& sunForward, float distance, int size,
                                float receiversLow, float receiversHigh) {
    Vec3 forward = glm::normalize(sunForward);
    // The map's up is the camera's forward as the sun sees it: the view's footprint then stands square in the map,
    // narrow near the camera and wide far away, and wastes fewer texels than when it lies across the map's corners.
    Vec3 look = camera.transform().forward();
    Vec3 up = look - glm::dot(look, forward) * forward;
    if (glm::length(up) < 0.1f) up = std::abs(forward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    Mat4 sunView = glm::lookAtLH(Vec3(0), forward, glm::normalize(up));

    // The camera's view from its near plane out to the shadow distance, cut to the heights where receivers are:
    // its corners inside that slab and the points where its edges cross the slab's planes.
    float farPlane = std::max(std::min(distance, camera.farClipPlane), camera.nearClipPlane + 0.01f);
    Mat4 projection = camera.orthographic ? camera.projectionMatrix()
                                          : glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), camera.aspect(),
                                                                  camera.nearClipPlane, farPlane);
    Mat4 toWorld = glm::inverse(projection * camera.worldToCameraMatrix());
    Vec3 corners[8];
    for (int i = 0; i < 8; ++i) {
        Vec4 world = toWorld * Vec4((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        corners[i] = Vec3(world) / world.w;
    }
    Vec3 low(1e30f), high(-1e30f);
    int points = 0;
    auto take = [&](const Vec3& world) {
        Vec3 inSun = Vec3(sunView * Vec4(world, 1));
        low = glm::min(low, inSun);
        high = glm::max(high, inSun);
        ++points;
    };
    for (const Vec3& c : corners)
        if (c.y >= receiversLow && c.y <= receiversHigh) take(c);
    for (int a = 0; a < 8; ++a)
        for (int bit = 1; bit < 8; bit <<= 1) {
            if (a & bit) continue;
            const Vec3 &p = corners[a], &q = corners[a | bit];
            for (float plane : {receiversLow, receiversHigh}) {
                if ((p.y - plane) * (q.y - plane) >= 0 || p.y == q.y) continue;
                take(glm::mix(p, q, (plane - p.y) / (q.y - p.y)));
            }
        }
    if (points == 0)
        for (const Vec3& c : corners) take(c);

    Vec2 width(std::ceil((high.x - low.x) / kWidthStep) * kWidthStep,
               std::ceil((high.y - low.y) / kWidthStep) * kWidthStep);
    width = glm::max(width, Vec2(kWidthStep));
    Vec2 texel = width / static_cast<float>(size);
    Vec2 center = glm::floor((Vec2(low) + Vec2(high)) * 0.5f / texel) * texel;
    Vec2 half = width * 0.5f;
    float nearZ = low.z - kCasterReach, farZ = high.z + 1.0f;
    Mat4 sunProjection =
        glm::orthoLH_NO(center.x - half.x, center.x + half.x, center.y - half.y, center.y + half.y, nearZ, farZ);
    Fit fit;
    fit.viewProjection = sunProjection * sunView;
    Mat4 bias = glm::translate(Mat4(1), Vec3(0.5f)) * glm::scale(Mat4(1), Vec3(0.5f));
    fit.toTexture = bias * fit.viewProjection;
    fit.texelWorld = std::max(texel.x, texel.y);
    fit.depthPerUnit = 1.0f / (farZ - nearZ);
    return fit;
}
