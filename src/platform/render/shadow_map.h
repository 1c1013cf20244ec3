#pragma once
// The sun's depth map: a square depth texture seen from the sun, fitted to the part of a camera's view that gets
// shadows, and the matrices that take world points into it. The fit moves in whole texels and grows in steps, so
// that shadow edges hold still while the camera glides.

#include "platform/core/math.h"
#include "platform/render/gl.h"

class Camera;

class ShadowMap {
public:
    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    /// Makes the depth texture and its framebuffer at `size` texels (again when the size changed).
    void Prepare(int size);
    GLuint framebuffer() const { return framebuffer_.id; }
    GLuint texture() const { return texture_.id; }
    int size() const { return size_; }

    struct Fit {
        Mat4 viewProjection;  ///< world to the sun's clip space
        Mat4 toTexture;       ///< world to the map's 0..1 coordinates and depth
        float texelWorld;     ///< one texel, in world units
        float depthPerUnit;   ///< the map's depth (0..1) per world unit along the sun
    };
    /// The sun's view, shining along `sunForward`, over the part of the camera's view that lies within `distance`
    /// of it and between the heights `receiversLow` and `receiversHigh` (where shadows can fall), for a map of
    /// `size` texels.
    static Fit FitTo(const Camera& camera, const Vec3& sunForward, float distance, int size,
                     float receiversLow = -1e30f, float receiversHigh = 1e30f);

private:
    void Release();

    Gl::Name texture_, framebuffer_;
    int size_ = 0;
};
