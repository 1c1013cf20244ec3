#pragma once
// The drawing of a frame with OpenGL ES 3.0, into the current context: every enabled camera by depth (those with a
// render texture first), each with the sun's shadow map, the opaque renderers batched by program, material and mesh
// (instanced where several share a mesh), the sky, the transparent ones back to front, and debug lines; then the
// interface quads at full size. The 3D picture may be drawn smaller (the resolution scale) or multisampled
// (quality 1) and is then stretched onto the target.
//
// The host makes a window's context current and calls Render with the window's drawable size each frame (through
// World::SetSystem(Phase::Draw, ...)); without a window an OffscreenContext and an OffscreenSurface do the same.

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/render/gl.h"
#include "platform/render/image.h"
#include "platform/render/immediate_geometry.h"
#include "platform/render/material.h"
#include "platform/render/quad_batch.h"
#include "platform/render/shader_library.h"
#include "platform/render/shadow_map.h"
#include "platform/render/surface.h"

class Camera;
class Drawable;
class Mesh;
class MeshRenderer;

/// What the last frame cost.
struct FrameStats {
    int drawCalls = 0;  ///< camera passes and interface, not the shadow map
    int triangles = 0;
    int shadowDrawCalls = 0;
    int shadowTriangles = 0;
    int visible = 0;  ///< drawables that passed culling, over all cameras
    int culled = 0;
};

class Renderer {
public:
    /// Needs a current OpenGL ES 3 context. Throws RenderError when the context is not OpenGL ES 3 or the shader
    /// folder is missing; shaders are read from it at their first use.
    explicit Renderer(const std::filesystem::path& shaderFolder);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// The renderer that Camera::Render uses: the one made last and still alive.
    static Renderer* current();

    /// Draws a frame into `target`, `target.width` by `target.height` pixels. Throws RenderError for a missing or
    /// damaged shader or texture.
    void Render(const Surface& target);
    /// Draws one camera now: into its render texture, or else over the last frame's target.
    void RenderCamera(Camera& camera);

    /// The interface quads of the next frame; emptied after each frame.
    QuadBatch& overlay() { return overlay_; }

    /// The last frame's target, top row first.
    Image ReadPixels();
    /// Saves the last frame's target as a PNG. Throws RenderError naming the file when it cannot be written.
    void Screenshot(const std::filesystem::path& path);

    const FrameStats& stats() const { return stats_; }
    ShaderLibrary& shaders() { return shaders_; }

private:
    struct MeshItem {
        ShaderProgram* program;
        Material* material;
        Mesh* mesh;
        int subMesh;
        bool receiveShadows;
        MeshRenderer* renderer;
        float depth;  ///< along the camera's forward axis
    };
    struct TransparentItem {
        int order;
        float depth;
        MeshItem mesh;       // when `drawable` is null
        Drawable* drawable;  // built on the processor
        Material* material;
        Texture* texture;
    };
    struct Run {
        bool isMesh;  // one transparent mesh (firstIndex is its item), or a run of built triangles
        Material* material;
        Texture* texture;
        size_t firstIndex, indexCount;
    };
    struct SelfDrawn {
        Drawable* drawable;
        Material* material;
    };
    struct FrameBlock;

    void DrawCamera(Camera& camera, GLuint framebuffer, const Vec4& viewport, bool toScreen);
    void Collect(Camera& camera, const Vec3& eye, const Vec3& forward);
    void PrepareLighting(Camera& camera, FrameBlock& block);
    float receiversLow_ = 0, receiversHigh_ = 0;
    void DrawShadowCasters(const Mat4& sunViewProjection, uint32_t layers, const Vec3& eye);
    void DrawOpaque();
    void DrawSelfDrawn(const Vec3& eye);
    void DrawSky(const Mat4& inverseViewProjection);
    void DrawTransparent(const Vec3& eye);
    void DrawDebugLines();
    void DrawOverlay(const Surface& target);
    void DrawMeshes(const std::vector<MeshItem>& items, size_t first, size_t count, size_t instanceOffset);

    /// The program of a material with the defines that this camera's light and the texture call for.
    ShaderProgram& ProgramFor(const Material& material, bool textured);
    void UseProgram(ShaderProgram& program);
    void BindMaterial(ShaderProgram& program, const Material& material, Texture* textureOverride);
    void BindTexture(ShaderProgram& program, std::string_view sampler, Texture* texture);
    void UploadInstances(size_t itemCount, const std::vector<MeshItem>& items);
    void UploadImmediate(const ImmediateGeometry& geometry);
    void UploadFrame(const FrameBlock& block);
    void SetBlend(BlendMode mode);
    void SetCulling(bool backFaces);
    void SetDepth(bool test, bool write);

    ShaderLibrary shaders_;
    ShadowMap shadowMap_;
    std::unique_ptr<OffscreenSurface> scene_, resolve_;
    std::shared_ptr<Texture2D> white_;
    std::shared_ptr<Material> defaultLit_, defaultUnlit_, lineMaterial_;
    Gl::Name frameBuffer_, instanceBuffer_, immediateVao_, immediateVertices_, immediateIndices_, emptyVao_;
    Gl::Name shadowVao_, shadowVertices_, shadowIndexBuffer_;
    std::vector<Vec3> shadowPositions_;
    std::vector<uint32_t> shadowIndices_;
    size_t immediateVertexBytes_ = 0, immediateIndexBytes_ = 0;
    uint32_t serial_;

    struct ProgramVariant {
        std::string name;
        unsigned defines;
        ShaderProgram* program;
    };
    std::vector<ProgramVariant> variants_;
    std::vector<Camera*> cameras_;
    std::vector<MeshItem> opaque_, ordered_, casters_, transparentMeshes_;
    struct Group {
        size_t first, count;
        float depth;
    };
    std::vector<Group> groups_;
    std::vector<TransparentItem> transparent_;
    std::vector<SelfDrawn> selfDrawn_;
    std::vector<Run> runs_;
    std::vector<float> instances_;
    ImmediateGeometry immediate_;
    QuadBatch overlay_;
    Surface last_;
    FrameStats stats_;
    bool shadowsThisCamera_ = false, softShadows_ = false, pointLights_ = false;
    ShaderProgram* program_ = nullptr;
    const Material* boundMaterial_ = nullptr;
    BlendMode blend_ = BlendMode::Opaque;
    int cull_ = -1, depthTest_ = -1, depthWrite_ = -1;
};
