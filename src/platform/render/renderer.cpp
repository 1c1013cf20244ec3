/*
 * Draws a frame in passes: cameras with a target texture, then those on the screen, then the
 * interface quads. For each camera it sorts the enabled drawables into opaque, self-drawn and
 * transparent lists, picks the lights and fills the shadow map, and only then chooses shader
 * variants, which depend on what the lighting step found. Instance, immediate and shadow buffers
 * are refilled pass by pass. Program, material, blending, culling and depth go through methods
 * that remember the last value and skip repeated GL calls, so a direct GL call that changes one of
 * these must put it back.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cstring>
#include <tuple>

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera.h"
#include "platform/render/debug_lines.h"
#include "platform/render/drawable.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/quality.h"
#include "platform/render/render_error.h"
#include "platform/render/render_list.h"
#include "platform/render/scene_lighting.h"
#include "platform/render/vertex_layout.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace {

// The renderer constructed last. Only its own destructor clears this, so destroying an older one
// leaves it in place.
Renderer* currentRenderer = nullptr;
// Also the length of the arrays in FrameBlock, so it has to change together with the shader's
// uniform block.
constexpr int kMaxPointLights = 8;
// Three rows of four floats: the bottom row of a placement is 0, 0, 0, 1 and is left out.
constexpr size_t kPlacementFloats = 12;
constexpr size_t kDrawsPerFlush = 64;

// Shadow map sizes by quality level. A frame's cost in a software renderer grows with the map's texels; at level 0
// the hard shadow's tent of filtered taps keeps its coarser texels from showing as steps.
constexpr int kShadowSize[] = {768, 2048};

// Scales the colour but not the alpha: (0.5, 0.25, 0, 1) at scale 2 gives (1, 0.5, 0, 1).
Vec4 Rgb(const Color& c, float scale = 1) { return {c.r * scale, c.g * scale, c.b * scale, c.a}; }

// glm indexes by column first, so this turns the matrix into rows; the translation lands in
// out[3], out[7] and out[11].
void WritePlacement(const Mat4& m, float* out) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) out[row * 4 + column] = m[column][row];
}

}  // namespace

// Mirrors the uniform block "Frame" of assets/shaders/frame.glsl (std140: matrices and vec4 only).
struct Renderer::FrameBlock {
    // DrawOverlay fills in only this matrix and relies on the defaults of the other members.
    Mat4 viewProj{1};
    // From the world to the shadow map's texture coordinates and depth, with the depth bias
    // already taken off.
    Mat4 shadowMatrix{1};
    Vec4 cameraPos{0};
    // Points towards the sun; w is 1 when there is a sun and 0 by default.
    Vec4 sunDir{0, 1, 0, 0};
    Vec4 sunColor{0};
    Vec4 ambientSky{0};
    Vec4 ambientGround{0};
    Vec4 fogColor{0};
    // Start, end, 1 / (end - start), and 1 when fog is on: fog from 20 to 120 gives (20, 120,
    // 0.01, 1).
    Vec4 fogParams{0};
    // Strength from 0 to 1, the size of one texel in texture coordinates, the offset along the
    // normal, and 1 when a shadow map was drawn. All zero means no shadows.
    Vec4 shadowParams{0};
    Vec4 skyColor{0};
    Vec4 skyHorizon{0};
    Vec4 skyGround{0};
    // Only x is used.
    Vec4 pointCount{0};
    // The w holds 1 / range, which is why lights without a positive range are dropped beforehand.
    Vec4 pointPos[kMaxPointLights]{};
    Vec4 pointColor[kMaxPointLights]{};
};

Renderer::Renderer(const std::filesystem::path& shaderFolder) : shaders_(shaderFolder), serial_(Gl::CurrentSerial()) {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Eleven characters are compared, so a version text starting "OpenGL ES 3.2" passes, while
    // "OpenGL ES 2.0" and a desktop "4.6" are refused.
    if (!serial_ || !version || std::strncmp(version, "OpenGL ES 3", 11) != 0)
        throw RenderError(fmt::format("OpenGL ES 3 is needed to draw, and the current context offers {}.",
                                      version ? version : "none"));
    white_ = std::make_shared<Texture2D>(1, 1, Color32(255, 255, 255, 255));
    white_->name = "white";
    defaultLit_ = std::make_shared<Material>("lit");
    defaultLit_->name = "default lit";
    defaultUnlit_ = std::make_shared<Material>("unlit");
    defaultUnlit_->name = "default unlit";
    defaultUnlit_->blend = BlendMode::Alpha;
    lineMaterial_ = std::make_shared<Material>("unlit");
    lineMaterial_->name = "debug lines";

    GLuint buffers[6];
    glGenBuffers(6, buffers);
    frameBuffer_ = {buffers[0], serial_};
    instanceBuffer_ = {buffers[1], serial_};
    immediateVertices_ = {buffers[2], serial_};
    immediateIndices_ = {buffers[3], serial_};
    shadowVertices_ = {buffers[4], serial_};
    shadowIndexBuffer_ = {buffers[5], serial_};
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_.id);
    // Storage is allocated once here; UploadFrame only replaces the contents, so the binding to
    // point 0 below holds from then on.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer_.id);
    GLuint arrays[3];
    glGenVertexArrays(3, arrays);
    immediateVao_ = {arrays[0], serial_};
    emptyVao_ = {arrays[1], serial_};
    shadowVao_ = {arrays[2], serial_};
    glBindVertexArray(shadowVao_.id);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVertices_.id);
    glEnableVertexAttribArray(VertexLayout::Position);
    glVertexAttribPointer(VertexLayout::Position, 3, GL_FLOAT, GL_FALSE, sizeof(Vec3), nullptr);
    // The index buffer binding is stored in the vertex array, so it must be made while shadowVao_
    // is bound. DrawShadowCasters counts on this and fills the buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, shadowIndexBuffer_.id);
    glBindVertexArray(immediateVao_.id);
    VertexLayout::BindVertices(immediateVertices_.id);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, immediateIndices_.id);
    glBindVertexArray(0);
    Gl::Check("setting up the renderer");
    // Set last, so that a constructor that throws leaves no pointer to a renderer that does not
    // exist.
    currentRenderer = this;
}

Renderer::~Renderer() {
    if (currentRenderer == this) currentRenderer = nullptr;
    // With another context current, or none, these numbers could name somebody else's objects, so
    // nothing is deleted.
    if (serial_ != Gl::CurrentSerial()) return;
    GLuint buffers[] = {frameBuffer_.id,      instanceBuffer_.id, immediateVertices_.id,
                        immediateIndices_.id, shadowVertices_.id, shadowIndexBuffer_.id};
    glDeleteBuffers(6, buffers);
    GLuint arrays[] = {immediateVao_.id, emptyVao_.id, shadowVao_.id};
    glDeleteVertexArrays(3, arrays);
}

Renderer* Renderer::current() { return currentRenderer; }

// ------------------------------------------------------------------------------------------------------ the frame

void Renderer::Render(const Surface& target) {
    // Kept for RenderCamera and the read-back, so the target's framebuffer has to outlive the
    // calls to those.
    last_ = target;
    Camera::SetScreenSize(target.width, target.height);
    stats_ = {};
    program_ = nullptr;
    boundMaterial_ = nullptr;
    // Neither 0 nor 1, so the next call of each setter reaches GL whatever state was left behind.
    cull_ = depthTest_ = depthWrite_ = -1;
    // The blend mode has no such unknown value. Recording another mode first makes SetBlend go
    // through and really turn blending off.
    blend_ = BlendMode::Additive;
    SetBlend(BlendMode::Opaque);
    glFrontFace(GL_CW);
    // Cleared once for the whole frame; Collect sets it again as soon as one camera sees the
    // drawable.
    for (size_t i = 0; i < RenderList<Drawable>::size(); ++i) RenderList<Drawable>::at(i)->visible_ = false;

    std::vector<Camera*>& cameras = cameras_;
    cameras.clear();
    for (size_t i = 0; i < RenderList<Camera>::size(); ++i) cameras.push_back(RenderList<Camera>::at(i));
    // The list's own order changes when an entry is removed, so equal depths are settled by the
    // serial: the one listed earlier draws first.
    std::sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->listSerial() < b->listSerial();
    });
    // These come before the screen, so that materials on the screen sample what was drawn in this
    // frame and not in the last.
    for (Camera* camera : cameras)
        if (camera->targetTexture)
            DrawCamera(*camera, camera->targetTexture->Framebuffer(), camera->pixelRect(), false);

    int samples = Quality::Level() >= 1 ? 4 : 1;
    float scale = Quality::ResolutionScale();
    // Rounded to the nearest pixel and at least one: a width of 1281 at scale 0.5 gives 640.5 and
    // so 641.
    int width = std::max(1, static_cast<int>(target.width * scale + 0.5f));
    int height = std::max(1, static_cast<int>(target.height * scale + 0.5f));
    // At level 0, full scale and with a depth buffer in the target, the cameras draw straight into
    // the target and the copying below falls away.
    bool separate = samples > 1 || width != target.width || height != target.height || !target.hasDepth;
    GLuint picture = target.framebuffer;
    if (separate) {
        if (!scene_ || scene_->width() != width || scene_->height() != height || scene_->samples() != samples)
            scene_ = std::make_unique<OffscreenSurface>(width, height, samples);
        picture = scene_->surface().framebuffer;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, picture);
    // glClear obeys both the scissor and the depth mask, so both are set before the clear below.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    SetDepth(true, true);
    // The picture starts black, unless the first camera on it clears the whole of it anyway (the usual frame): a
    // second clear costs a software renderer a pass over every tile.
    auto onScreen = std::find_if(cameras.begin(), cameras.end(), [](const Camera* c) { return !c->targetTexture; });
    bool clearedByCamera = false;
    if (onScreen != cameras.end()) {
        const Camera& first = **onScreen;
        // The rectangle is in the target's pixels, not the scaled picture's, so it is compared
        // with the target's size.
        Vec4 r = first.pixelRect();
        clearedByCamera = (first.clearFlags == CameraClear::Sky || first.clearFlags == CameraClear::Color) &&
                          r.x <= 0 && r.y <= 0 && r.x + r.z >= static_cast<float>(target.width) &&
                          r.y + r.w >= static_cast<float>(target.height);
    }
    if (!clearedByCamera) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // Brings camera rectangles into the scaled picture: with a target 1920 wide and a picture 960
    // wide, x = 480 becomes 240.
    Vec2 toPicture(static_cast<float>(width) / target.width, static_cast<float>(height) / target.height);
    for (Camera* camera : cameras) {
        if (camera->targetTexture) continue;
        Vec4 r = camera->pixelRect();
        DrawCamera(*camera, picture, {r.x * toPicture.x, r.y * toPicture.y, r.z * toPicture.x, r.w * toPicture.y},
                   true);
    }

    if (separate) {
        GLuint from = picture;
        if (samples > 1) {
            // A multisampled picture resolves into one of its own format and size before it goes to the target,
            // whose format may differ (a window's).
            if (!resolve_ || resolve_->width() != width || resolve_->height() != height)
                resolve_ = std::make_unique<OffscreenSurface>(width, height, 1);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, picture);
            glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolve_->surface().framebuffer);
            glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            from = resolve_->surface().framebuffer;
        }
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.framebuffer);
        // Stretches the picture over the target. Linear filtering is used only when the sizes
        // differ; an equal copy stays exact with nearest.
        glBlitFramebuffer(0, 0, width, height, 0, 0, target.width, target.height, GL_COLOR_BUFFER_BIT,
                          width == target.width && height == target.height ? GL_NEAREST : GL_LINEAR);
    }
    // Drawn after the stretching and straight into the target, which keeps the interface at full
    // resolution.
    DrawOverlay(target);
    // The quads last for one frame: whoever wants them in the next has to add them again.
    overlay_.Clear();
    // Expired only after the cameras on the screen have drawn the lines. Without a world the time
    // passed is 0.
    Debug::Expire(World::Exists() ? World::Current().unscaledTime() : 0);
    glBindVertexArray(0);
    Gl::Check("drawing a frame");
}

// Draws one camera outside a frame. Without a target texture it goes straight into the last
// frame's target, at full size and with no separate picture, and does nothing before the first
// frame. The counts are added to those of the last frame.
void Renderer::RenderCamera(Camera& camera) {
    program_ = nullptr;
    boundMaterial_ = nullptr;
    cull_ = depthTest_ = depthWrite_ = -1;
    glFrontFace(GL_CW);
    if (camera.targetTexture) {
        DrawCamera(camera, camera.targetTexture->Framebuffer(), camera.pixelRect(), false);
    } else if (last_.width > 0) {
        DrawCamera(camera, last_.framebuffer, camera.pixelRect(), true);
    }
    glBindVertexArray(0);
    Gl::Check("drawing a camera");
}

void Renderer::DrawCamera(Camera& camera, GLuint framebuffer, const Vec4& viewport, bool toScreen) {
    const Transform& placement = camera.transform();
    Vec3 eye = placement.position();
    FrameBlock block;
    // The order matters: Collect finds the heights of the shadow receivers that PrepareLighting
    // reads, and PrepareLighting settles the shadow and point light flags that ProgramFor reads.
    Collect(camera, eye, placement.forward());
    // The shadow pass comes first: it draws into its own framebuffer.
    PrepareLighting(camera, block);
    for (MeshItem& item : opaque_) item.program = &ProgramFor(*item.material, item.material->mainTexture != nullptr);
    // Items with a drawable build their geometry later and get their program in DrawTransparent,
    // where their texture is settled.
    for (TransparentItem& item : transparent_)
        if (!item.drawable) item.mesh.program = &ProgramFor(*item.material, item.material->mainTexture != nullptr);
    Mat4 viewProjection = camera.viewProjection();
    block.viewProj = viewProjection;
    block.cameraPos = Vec4(eye, 1);
    UploadFrame(block);

    // The shadow pass may have left its own framebuffer and viewport bound, so both are set anew.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The corner is cut to whole pixels and the size rounded, with at least one pixel each way: a
    // width of 640.5 gives 641.
    auto x = static_cast<GLint>(viewport.x), y = static_cast<GLint>(viewport.y);
    auto w = std::max(1, static_cast<GLsizei>(viewport.z + 0.5f)),
         h = std::max(1, static_cast<GLsizei>(viewport.w + 0.5f));
    glViewport(x, y, w, h);
    glScissor(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    SetDepth(true, true);
    switch (camera.clearFlags) {
        case CameraClear::Sky:
        case CameraClear::Color: {
            // A sky camera clears to the fog colour, which PrepareLighting sets to the horizon's
            // colour when fog is off.
            Color c = camera.clearFlags == CameraClear::Color ? camera.backgroundColor : Color(block.fogColor);
            glClearColor(c.r, c.g, c.b, c.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClear::Depth:
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClear::Nothing:
            break;
    }
    // Off again at once: left on, it would also cut the next shadow map's clear and the copy to
    // the target.
    glDisable(GL_SCISSOR_TEST);
    // The sky follows the solid things, so it is shaded only where they left a gap, and precedes
    // the transparent ones, which must blend over it.
    DrawOpaque();
    DrawSelfDrawn(eye);
    if (camera.clearFlags == CameraClear::Sky) DrawSky(glm::inverse(viewProjection));
    DrawTransparent(eye);
    if (toScreen) DrawDebugLines();
}

void Renderer::Collect(Camera& camera, const Vec3& eye, const Vec3& forward) {
    opaque_.clear();
    transparent_.clear();
    selfDrawn_.clear();
    // A range turned inside out, low above high, means that no receiver was found; PrepareLighting
    // then skips the shadow map.
    receiversLow_ = 1e30f;
    receiversHigh_ = -1e30f;
    Frustum frustum = camera.frustum();
    for (size_t i = 0; i < RenderList<Drawable>::size(); ++i) {
        Drawable* d = RenderList<Drawable>::at(i);
        if (!camera.SeesLayer(d->gameObject().layer())) continue;
        Bounds box = d->worldBounds();
        if (!frustum.Intersects(box)) {
            ++stats_.culled;
            continue;
        }
        // Counted for each camera: a drawable seen by two cameras adds two.
        ++stats_.visible;
        d->visible_ = true;
        // Measured along the view direction, not as the distance to the eye: looking along z from
        // the origin, a box centred at (3, 0, 10) has depth 10.
        float depth = glm::dot(box.center - eye, forward);
        if (d->drawsItself()) {
            Material* m = d->materialFor(0);
            selfDrawn_.push_back({d, m ? m : defaultLit_.get()});
            continue;
        }
        // Geometry built anew for the frame joins the transparent list whatever its material's
        // blend mode, so it gets sorted by order and depth.
        if (d->immediate()) {
            Material* m = d->materialFor(0);
            if (!m) m = defaultUnlit_.get();
            transparent_.push_back({d->sortingOrder + m->sortingOrder, depth, {}, d, m, d->immediateTexture()});
            continue;
        }
        // The cast is unchecked: a drawable that neither draws itself nor is immediate has to be a
        // MeshRenderer. A new kind of drawable must answer true to one of the two, here and in
        // DrawShadowCasters.
        auto* r = static_cast<MeshRenderer*>(d);
        Mesh* mesh = r->mesh();
        if (!mesh || mesh->vertexCount() == 0) continue;
        if (r->receiveShadows) {
            // A box centred at y = 2 with extent 1.5 widens the range to take in 0.5 to 3.5.
            receiversLow_ = std::min(receiversLow_, box.center.y - box.extents.y);
            receiversHigh_ = std::max(receiversHigh_, box.center.y + box.extents.y);
        }
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (mesh->indices(s).empty()) continue;
            Material* m = r->materialFor(static_cast<size_t>(s));
            if (!m) m = defaultLit_.get();
            // The program stays empty until the lighting is known; DrawCamera fills it in.
            MeshItem item{nullptr, m, mesh, s, r->receiveShadows, r, depth};
            if (m->blend == BlendMode::Opaque)
                opaque_.push_back(item);
            else
                transparent_.push_back({r->sortingOrder + m->sortingOrder, depth, item, nullptr, m, nullptr});
        }
    }
}

void Renderer::PrepareLighting(Camera& camera, FrameBlock& block) {
    static const SceneLighting defaults;
    const SceneLighting* lighting = SceneLighting::Active();
    if (!lighting) lighting = &defaults;
    block.ambientSky = Rgb(lighting->ambientColor, lighting->ambientIntensity);
    block.ambientGround = Rgb(lighting->ambientGroundColor, lighting->ambientIntensity);
    block.fogColor = Rgb(lighting->fog ? lighting->fogColor : lighting->skyHorizonColor);
    // Kept above zero for the division: a start and an end both at 50 give 1 / 0.001 = 1000,
    // practically a hard edge.
    float span = std::max(lighting->fogEnd - lighting->fogStart, 1e-3f);
    block.fogParams = {lighting->fogStart, lighting->fogEnd, 1.0f / span, lighting->fog ? 1.0f : 0.0f};
    block.skyColor = Rgb(lighting->skyColor);
    block.skyHorizon = Rgb(lighting->skyHorizonColor);
    block.skyGround = Rgb(lighting->skyGroundColor);

    Light* sun = nullptr;
    // Below any brightness of zero or more, so even a sun of intensity 0 is chosen when it is the
    // only one. On a tie the first one met stays.
    float brightest = -1;
    struct Near {
        float distance;
        Light* light;
    };
    std::vector<Near> points;
    Vec3 eye = camera.transform().position();
    Frustum frustum = camera.frustum();
    for (size_t i = 0; i < RenderList<Light>::size(); ++i) {
        Light* l = RenderList<Light>::at(i);
        if (l->type == LightType::Directional) {
            // Intensity times the strongest channel: intensity 2 with colour (0.5, 0.8, 0.1)
            // counts as 1.6.
            float brightness = l->intensity * std::max({l->color.r, l->color.g, l->color.b});
            if (brightness > brightest) brightest = brightness, sun = l;
        } else if (l->range > 0) {
            Vec3 at = l->transform().position();
            // Tested as a box reaching the light's range to each side, so a light outside the view
            // still counts when its reach enters it.
            if (frustum.Intersects({at, Vec3(l->range)})) points.push_back({glm::length(at - eye), l});
        }
    }
    std::sort(points.begin(), points.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    // The nearest to the eye win: of eleven lights in reach, the three farthest are left out for
    // this camera.
    int count = std::min<int>(static_cast<int>(points.size()), kMaxPointLights);
    for (int i = 0; i < count; ++i) {
        Light* l = points[i].light;
        block.pointPos[i] = Vec4(l->transform().position(), 1.0f / l->range);
        block.pointColor[i] = Rgb(l->color, l->intensity);
    }
    block.pointCount = Vec4(static_cast<float>(count), 0, 0, 0);
    pointLights_ = count > 0;

    // Reset before the early returns below, or a camera without shadows would take over the flags
    // of the one drawn before it.
    shadowsThisCamera_ = softShadows_ = false;
    if (!sun) return;
    Vec3 forward = sun->transform().forward();
    block.sunDir = Vec4(-forward, 1);
    block.sunColor = Rgb(sun->color, sun->intensity);
    if (sun->shadows == LightShadows::None || sun->shadowStrength <= 0 || receiversLow_ > receiversHigh_) return;

    int quality = Quality::Level();
    // One entry for each quality level is needed; adding a level without a size here would read
    // past the array.
    int size = kShadowSize[quality];
    ShadowMap::Fit fit = ShadowMap::FitTo(camera, forward, sun->shadowDistance, size, receiversLow_, receiversHigh_);
    shadowMap_.Prepare(size);
    DrawShadowCasters(fit.viewProjection, camera.cullingMask, eye);
    // Casters draw their back faces, so lit faces do not shadow themselves; receivers are moved towards the sun by
    // the bias (no polygon offset: it costs a software renderer dearly).
    Mat4 bias = glm::translate(Mat4(1), Vec3(0, 0, -sun->shadowBias * fit.depthPerUnit));
    block.shadowMatrix = bias * fit.toTexture;
    block.shadowParams = {Math::Clamp01(sun->shadowStrength), 1.0f / static_cast<float>(size),
                          sun->shadowNormalBias + fit.texelWorld, 1.0f};
    shadowsThisCamera_ = true;
    // Soft filtering takes both the quality level and the light's own setting.
    softShadows_ = quality >= 1 && sun->shadows == LightShadows::Soft;
}

// --------------------------------------------------------------------------------------------------------- passes

void Renderer::DrawShadowCasters(const Mat4& sunViewProjection, uint32_t layers, const Vec3& eye) {
    casters_.clear();
    // Casters are tested against the sun's view, not the camera's, so something off the screen can
    // still throw its shadow into the picture.
    Frustum frustum = Frustum::FromMatrix(sunViewProjection);
    for (size_t i = 0; i < RenderList<Drawable>::size(); ++i) {
        Drawable* d = RenderList<Drawable>::at(i);
        if (d->immediate() || d->drawsItself() || !d->castShadows) continue;
        int layer = d->gameObject().layer();
        // The mask has 32 bits and a shift by 32 or more is undefined, hence the range check.
        // Layer 5 passes when the mask contains 0x20.
        if (layer < 0 || layer >= 32 || !((layers >> layer) & 1u)) continue;
        if (!frustum.Intersects(d->worldBounds())) continue;
        auto* r = static_cast<MeshRenderer*>(d);
        Mesh* mesh = r->mesh();
        if (!mesh) continue;
        for (int s = 0; s < mesh->subMeshCount(); ++s) {
            if (mesh->topology(s) != MeshTopology::Triangles || mesh->indices(s).empty()) continue;
            Material* m = r->materialFor(static_cast<size_t>(s));
            // A missing material counts as opaque, as it does in Collect, where the default lit
            // one stands in.
            if (m && m->blend != BlendMode::Opaque) continue;
            casters_.push_back({nullptr, m, mesh, s, false, r, 0});
        }
    }
    // An open surface (a double-sided material) casts from both sides, a closed one from its back faces: the closed
    // ones first, so that each kind is one run.
    auto twoSided = [](const MeshItem& item) { return item.material && item.material->doubleSided; };
    // Stable, so that the parts of one renderer stay next to each other and its positions are
    // mostly copied once.
    std::stable_sort(casters_.begin(), casters_.end(),
                     [&](const MeshItem& a, const MeshItem& b) { return twoSided(a) < twoSided(b); });

    // Every caster's positions, placed in the world here, go into one buffer and draw in one call for each kind: a
    // software renderer pays dearly for each draw and for each vertex's placement attributes, and little for this.
    shadowPositions_.clear();
    shadowIndices_.clear();
    size_t closedIndices = 0;
    const MeshRenderer* placed = nullptr;
    uint32_t base = 0;
    for (const MeshItem& item : casters_) {
        const Mesh::ShadowShape& shape = item.mesh->shadowShape();
        const std::vector<uint32_t>& triangles = shape.triangles[static_cast<size_t>(item.subMesh)];
        if (triangles.empty()) continue;
        if (item.renderer != placed) {
            placed = item.renderer;
            // The mesh's indices count from its own first vertex: with 24 positions already in the
            // buffer, its index 0 becomes 24.
            base = static_cast<uint32_t>(shadowPositions_.size());
            const Mat4& m = item.renderer->transform().localToWorld();
            for (const Vec3& p : shape.positions) shadowPositions_.push_back(Vec3(m * Vec4(p, 1)));
        }
        for (uint32_t index : triangles) shadowIndices_.push_back(base + index);
        // With the closed casters sorted first, this ends as the number of their indices, where
        // the double-sided ones begin.
        if (!twoSided(item)) closedIndices = shadowIndices_.size();
    }

    glBindFramebuffer(GL_FRAMEBUFFER, shadowMap_.framebuffer());
    glViewport(0, 0, shadowMap_.size(), shadowMap_.size());
    SetDepth(true, true);
    // Cleared even when nothing casts, or the shadows of an earlier camera would remain in the
    // map.
    glClear(GL_DEPTH_BUFFER_BIT);
    SetBlend(BlendMode::Opaque);
    ShaderProgram& program = shaders_.Get("shadow");
    UseProgram(program);
    glUniformMatrix4fv(program.Location("u_lightViewProj"), 1, GL_FALSE, &sunViewProjection[0][0]);
    glBindVertexArray(shadowVao_.id);
    glBindBuffer(GL_ARRAY_BUFFER, shadowVertices_.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadowPositions_.size() * sizeof(Vec3)),
                 shadowPositions_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shadowIndices_.size() * sizeof(uint32_t)),
                 shadowIndices_.data(), GL_STREAM_DRAW);
    glCullFace(GL_FRONT);
    const std::pair<size_t, size_t> runs[] = {{0, closedIndices}, {closedIndices, shadowIndices_.size()}};
    for (const auto& [first, end] : runs) {
        if (end == first) continue;
        SetCulling(first == 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(end - first), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(first * sizeof(uint32_t)));
        ++stats_.shadowDrawCalls;
        stats_.shadowTriangles += static_cast<int>((end - first) / 3);
    }
    // Self-drawn casters follow with culling on, and front faces are still the ones dropped.
    SetCulling(true);
    for (size_t i = 0; i < RenderList<Drawable>::size(); ++i) {
        Drawable* d = RenderList<Drawable>::at(i);
        if (!d->drawsItself() || !d->castShadows) continue;
        int layer = d->gameObject().layer();
        if (layer < 0 || layer >= 32 || !((layers >> layer) & 1u)) continue;
        if (!frustum.Intersects(d->worldBounds())) continue;
        ShaderProgram& placedProgram = shaders_.Get("shadow", "#define PLACED\n");
        // A uniform stays with its program, so the sun's matrix is set only on the switch. The
        // plain shadow program was in use before, so the first self-drawn caster of a pass comes
        // through here.
        if (program_ != &placedProgram) {
            UseProgram(placedProgram);
            glUniformMatrix4fv(placedProgram.Location("u_lightViewProj"), 1, GL_FALSE, &sunViewProjection[0][0]);
        }
        int triangles = d->DrawSelf(eye);
        if (triangles <= 0) continue;
        ++stats_.shadowDrawCalls;
        stats_.shadowTriangles += triangles;
    }
    // SetCulling only turns culling on and off and does not track which side is dropped, so the
    // usual side is put back by hand.
    glCullFace(GL_BACK);
}

void Renderer::DrawOpaque() {
    // Renderers that can be drawn together form groups; the groups go front to back, so that hidden pixels are
    // rejected by depth before they are shaded.
    std::sort(opaque_.begin(), opaque_.end(), [](const MeshItem& a, const MeshItem& b) {
        // Comparing pointers gives an order without meaning; it only brings equal items together.
        // The shadow flag is part of the key because it is a uniform, the same for a whole draw.
        return std::tie(a.program, a.material, a.mesh, a.subMesh, a.receiveShadows) <
               std::tie(b.program, b.material, b.mesh, b.subMesh, b.receiveShadows);
    });
    groups_.clear();
    for (size_t i = 0; i < opaque_.size();) {
        const MeshItem& a = opaque_[i];
        size_t j = i + 1;
        // A group sorts by its nearest member: depths 12, 4 and 30 count as 4.
        float depth = a.depth;
        while (j < opaque_.size() && opaque_[j].program == a.program && opaque_[j].material == a.material &&
               opaque_[j].mesh == a.mesh && opaque_[j].subMesh == a.subMesh &&
               opaque_[j].receiveShadows == a.receiveShadows)
            depth = std::min(depth, opaque_[j++].depth);
        groups_.push_back({i, j - i, depth});
        i = j;
    }
    std::sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) { return a.depth < b.depth; });
    ordered_.clear();
    for (const Group& g : groups_)
        ordered_.insert(ordered_.end(), opaque_.begin() + static_cast<ptrdiff_t>(g.first),
                        opaque_.begin() + static_cast<ptrdiff_t>(g.first + g.count));
    SetBlend(BlendMode::Opaque);
    SetDepth(true, true);
    // The items already lie in drawing order, so one upload serves all groups and each finds its
    // placements in one unbroken stretch.
    UploadInstances(ordered_.size(), ordered_);
    // Handing over the draws in parts lets a software renderer rasterise the first while it takes the next.
    size_t at = 0, drawn = 0;
    for (const Group& g : groups_) {
        // The same number serves as the place in the list and in the instance buffer.
        DrawMeshes(ordered_, at, g.count, at);
        at += g.count;
        if (++drawn % kDrawsPerFlush == 0) glFlush();
    }
}

// Draws count neighbouring items in one call, with all shared state taken from the first; the
// caller must have made them alike and uploaded their placements at instanceOffset.
void Renderer::DrawMeshes(const std::vector<MeshItem>& items, size_t first, size_t count, size_t instanceOffset) {
    const MeshItem& a = items[first];
    UseProgram(*a.program);
    BindMaterial(*a.program, *a.material, nullptr);
    // Set outside BindMaterial, which returns early for a material already bound, although the
    // flag may differ between two draws with it.
    a.program->SetFloat("u_receiveShadows", a.receiveShadows ? 1.0f : 0.0f);
    a.mesh->Prepare();
    // OpenGL ES has no base instance in this call, so the attributes themselves start at the
    // group's first placement: instance 5 lies at 5 * 12 * 4 = 240 bytes.
    VertexLayout::BindPlacements(instanceBuffer_.id, instanceOffset * kPlacementFloats * sizeof(float));
    const Mesh::Range& range = a.mesh->range(a.subMesh);
    auto n = static_cast<GLsizei>(count);
    glDrawElementsInstanced(range.mode, range.count, a.mesh->indexType(), reinterpret_cast<void*>(range.offset), n);
    ++stats_.drawCalls;
    // Lines and other kinds are left out of the count; 36 indices drawn 10 times add 120.
    if (range.mode == GL_TRIANGLES) stats_.triangles += range.count / 3 * n;
}

void Renderer::DrawSelfDrawn(const Vec3& eye) {
    for (const SelfDrawn& item : selfDrawn_) {
        ShaderProgram& program = ProgramFor(*item.material, item.material->mainTexture != nullptr);
        UseProgram(program);
        BindMaterial(program, *item.material, nullptr);
        program.SetFloat("u_receiveShadows", item.drawable->receiveShadows ? 1.0f : 0.0f);
        // The drawable issues its own GL draws with the program and material set up here, and
        // returns its triangle count; 0 or less means that nothing is counted.
        int triangles = item.drawable->DrawSelf(eye);
        if (triangles <= 0) continue;
        ++stats_.drawCalls;
        stats_.triangles += triangles;
    }
}

void Renderer::DrawSky(const Mat4& inverseViewProjection) {
    ShaderProgram& program = shaders_.Get("sky");
    UseProgram(program);
    glUniformMatrix4fv(program.Location("u_inverseViewProj"), 1, GL_FALSE, &inverseViewProjection[0][0]);
    SetBlend(BlendMode::Opaque);
    SetCulling(false);
    SetDepth(true, false);
    // A fragment at the far plane equals the cleared depth of 1, which LESS would reject. The
    // depth function is not remembered by any setter, so it is put back below.
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(emptyVao_.id);
    // Three vertices without attributes, from an empty vertex array: the shader has to derive
    // their positions itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
    ++stats_.drawCalls;
}

void Renderer::DrawTransparent(const Vec3& eye) {
    if (transparent_.empty()) return;
    // Lower orders first; within one order, far before near.
    std::stable_sort(transparent_.begin(), transparent_.end(), [](const TransparentItem& a, const TransparentItem& b) {
        if (a.order != b.order) return a.order < b.order;
        return a.depth > b.depth;
    });
    immediate_.Clear();
    runs_.clear();
    std::vector<MeshItem>& meshes = transparentMeshes_;
    meshes.clear();
    for (TransparentItem& item : transparent_) {
        if (!item.drawable) {
            meshes.push_back(item.mesh);
            // For a mesh, firstIndex is its place in the list of meshes and not in an index
            // buffer, and the count goes unused.
            runs_.push_back({true, item.material, nullptr, meshes.size() - 1, 0});
            continue;
        }
        size_t first = immediate_.indices.size();
        item.drawable->Build(immediate_, eye);
        size_t count = immediate_.indices.size() - first;
        if (count == 0) continue;
        Run* last = runs_.empty() ? nullptr : &runs_.back();
        // Joins only the run directly before, so the order from far to near survives. Two sprites
        // of 6 indices each become one run of 12, but a mesh between them keeps them apart.
        if (last && !last->isMesh && last->material == item.material && last->texture == item.texture &&
            last->firstIndex + last->indexCount == first)
            last->indexCount += count;
        else
            runs_.push_back({false, item.material, item.texture, first, count});
    }
    // All geometry is built before anything is drawn, so a single upload of each kind is enough
    // for the whole list.
    UploadImmediate(immediate_);
    UploadInstances(meshes.size(), meshes);
    SetDepth(true, false);
    for (const Run& run : runs_) {
        if (run.isMesh) {
            // One mesh at a time, even when neighbours are alike.
            DrawMeshes(meshes, run.firstIndex, 1, run.firstIndex);
            continue;
        }
        Texture* texture = run.texture ? run.texture : run.material->mainTexture.get();
        ShaderProgram& program = ProgramFor(*run.material, texture != nullptr);
        UseProgram(program);
        BindMaterial(program, *run.material, run.texture);
        // BindMaterial sets culling from the material, so this has to come after it.
        SetCulling(false);
        glBindVertexArray(immediateVao_.id);
        VertexLayout::UsePlainPlacement();
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(run.indexCount / 3);
    }
    SetDepth(true, true);
}

void Renderer::DrawDebugLines() {
    const auto& lines = Debug::Lines();
    if (lines.empty()) return;
    // The buffer of the transparent pass can be used again, as GL took its copy at the upload.
    immediate_.Clear();
    for (const Debug::Line& l : lines) {
        Color32 c = Color32::From(l.color);
        uint32_t a = immediate_.AddVertex(l.from, {0, 0}, c);
        uint32_t b = immediate_.AddVertex(l.to, {0, 0}, c);
        immediate_.indices.insert(immediate_.indices.end(), {a, b});
    }
    UploadImmediate(immediate_);
    ShaderProgram& program = ProgramFor(*lineMaterial_, false);
    UseProgram(program);
    BindMaterial(program, *lineMaterial_, nullptr);
    // After BindMaterial, which sets the blend mode of the material. Lines are tested against
    // depth, so solid things hide them, but write none.
    SetBlend(BlendMode::Alpha);
    SetDepth(true, false);
    glBindVertexArray(immediateVao_.id);
    VertexLayout::UsePlainPlacement();
    glDrawElements(GL_LINES, static_cast<GLsizei>(immediate_.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    SetDepth(true, true);
}

void Renderer::DrawOverlay(const Surface& target) {
    if (overlay_.empty()) return;
    // For a target of 1280x720, pixel (0, 0) goes to (-1, 1) and (1280, 720) to (1, -1).
    FrameBlock block;
    // Pixels from the top left to clip space.
    block.viewProj =
        glm::orthoLH_NO(0.0f, static_cast<float>(target.width), static_cast<float>(target.height), 0.0f, -1.0f, 1.0f);
    // Overwrites the block of the last camera, so no camera may draw after this without uploading
    // its own.
    UploadFrame(block);
    UploadImmediate(overlay_.geometry());
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    SetDepth(false, false);
    SetCulling(false);
    glBindVertexArray(immediateVao_.id);
    VertexLayout::UsePlainPlacement();
    for (const QuadBatch::Run& run : overlay_.runs()) {
        ShaderProgram& program = ProgramFor(*defaultUnlit_, run.texture != nullptr);
        UseProgram(program);
        BindMaterial(program, *defaultUnlit_, run.texture);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(run.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(run.firstIndex * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += static_cast<int>(run.indexCount / 3);
    }
    SetDepth(true, true);
}

// ---------------------------------------------------------------------------------------------- programs and state

ShaderProgram& Renderer::ProgramFor(const Material& material, bool textured) {
    constexpr unsigned Textured = 1, Shadows = 2, Soft = 4, Points = 8;
    // Textured with hard shadows and point lights gives 1 + 2 + 8 = 11. The flags come from the
    // camera last prepared, so the same material can get another program for the next camera.
    unsigned defines = (textured ? Textured : 0u) | (shadowsThisCamera_ ? Shadows : 0u) |
                       (shadowsThisCamera_ && softShadows_ ? Soft : 0u) | (pointLights_ ? Points : 0u);
    // A known combination is found without building the text of defines, which only a new one
    // needs.
    for (const ProgramVariant& v : variants_)
        if (v.defines == defines && v.name == material.shader) return *v.program;
    std::string text;
    if (defines & Textured) text += "#define TEXTURED\n";
    if (defines & Shadows) text += "#define SHADOWS\n";
    if (defines & Soft) text += "#define SOFT_SHADOWS\n";
    if (defines & Points) text += "#define POINT_LIGHTS\n";
    ShaderProgram& program = shaders_.Get(material.shader, text);
    // The pointer is kept for later frames, so shaders_ must not move or drop a program it has
    // handed out.
    variants_.push_back({material.shader, defines, &program});
    return program;
}

void Renderer::UseProgram(ShaderProgram& program) {
    if (program_ == &program) return;
    program_ = &program;
    // Uniform values belong to a program, so the material has to be set again after a switch.
    boundMaterial_ = nullptr;
    glUseProgram(program.id());
    int unit = program.Unit("u_shadowMap");
    if (unit >= 0) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, shadowMap_.texture());
    }
}

void Renderer::BindTexture(ShaderProgram& program, std::string_view sampler, Texture* texture) {
    int unit = program.Unit(sampler);
    if (unit < 0) return;
    // Selected before Prepare, which binds its texture to whichever unit is active. A missing
    // texture is replaced by the single white texel.
    glActiveTexture(GL_TEXTURE0 + unit);
    (texture ? texture : white_.get())->Prepare();
}

void Renderer::BindMaterial(ShaderProgram& program, const Material& material, Texture* textureOverride) {
    // The overlay and sprites change only the texture, so the same material is bound again for them.
    if (boundMaterial_ == &material && !textureOverride) return;
    // An override is not remembered as this material's state, so the next draw without one binds
    // the material's own texture again.
    boundMaterial_ = textureOverride ? nullptr : &material;
    GLint color = program.Location("u_color");
    if (color >= 0) glUniform4f(color, material.color.r, material.color.g, material.color.b, material.color.a);
    GLint st = program.Location("u_mainTexST");
    if (st >= 0)
        glUniform4f(st, material.mainTextureScale.x, material.mainTextureScale.y, material.mainTextureOffset.x,
                    material.mainTextureOffset.y);
    BindTexture(program, "u_mainTex", textureOverride ? textureOverride : material.mainTexture.get());
    for (const Material::Value& v : material.values()) {
        // A value that this variant of the shader does not use has no location and is skipped.
        GLint at = program.Location(v.name);
        if (at < 0) continue;
        if (v.isColor)
            glUniform4fv(at, 1, &v.vector.x);
        else
            glUniform1f(at, v.vector.x);
    }
    for (const Material::NamedTexture& t : material.textures()) BindTexture(program, t.name, t.texture.get());
    SetBlend(material.blend);
    SetCulling(!material.doubleSided);
}

void Renderer::UploadInstances(size_t itemCount, const std::vector<MeshItem>& items) {
    // Room for at least one placement, so the buffer is not empty when there are no items. Five
    // items take 60 floats, or 240 bytes.
    instances_.resize(std::max<size_t>(itemCount, 1) * kPlacementFloats);
    for (size_t i = 0; i < itemCount; ++i)
        WritePlacement(items[i].renderer->transform().localToWorld(), &instances_[i * kPlacementFloats]);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
                 GL_STREAM_DRAW);
}

void Renderer::UploadImmediate(const ImmediateGeometry& geometry) {
    // Bound first, because the index buffer binding below is recorded in whichever vertex array is
    // current. It is left bound on return.
    glBindVertexArray(immediateVao_.id);
    glBindBuffer(GL_ARRAY_BUFFER, immediateVertices_.id);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(Vertex)),
                 geometry.vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, immediateIndices_.id);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(uint32_t)),
                 geometry.indices.data(), GL_STREAM_DRAW);
}

void Renderer::UploadFrame(const FrameBlock& block) {
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_.id);
    // Draws issued earlier still use the old contents, so one buffer serves all cameras in turn.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(FrameBlock), &block);
}

void Renderer::SetBlend(BlendMode mode) {
    if (blend_ == mode) return;
    blend_ = mode;
    if (mode == BlendMode::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Alpha mode adds up coverage: 0.5 over 0.5 leaves 0.5 + 0.5 * 0.5 = 0.75 in the target's
    // alpha. Additive mode leaves that alpha as it was.
    if (mode == BlendMode::Alpha)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
}

void Renderer::SetCulling(bool backFaces) {
    if (cull_ == int(backFaces)) return;
    cull_ = backFaces;
    if (backFaces)
        glEnable(GL_CULL_FACE);
    else
        glDisable(GL_CULL_FACE);
}

void Renderer::SetDepth(bool test, bool write) {
    if (depthTest_ != int(test)) {
        depthTest_ = test;
        if (test)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
    }
    // Remembered apart from the test, since either can change alone; the mask also decides whether
    // a clear reaches the depth buffer.
    if (depthWrite_ != int(write)) {
        depthWrite_ = write;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

// ------------------------------------------------------------------------------------------------------ read-back

Image Renderer::ReadPixels() {
    // Reads the target of the last frame, interface included, at the target's own size and not the
    // scaled picture's.
    Image image(last_.width, last_.height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, last_.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, last_.width, last_.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    Gl::Check("reading back the picture");
    // GL delivers the bottom row first, while a picture starts at the top.
    image.FlipRows();
    return image;
}

void Renderer::Screenshot(const std::filesystem::path& path) { ReadPixels().SavePng(path); }
