#pragma once
// The base of every component that draws something: its materials, whether it casts and receives sun shadows, and
// its box in the world, which cameras test against their view. Reading `material()` makes the renderer's own
// instance of its first material (once), so that writes to it touch nothing else.

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/material.h"
#include "platform/render/render_list.h"
#include "platform/scene/component.h"

class ImmediateGeometry;

class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);
    ~Drawable() override;

    /// Materials by sub-mesh; the last one also serves the sub-meshes past the end.
    std::vector<std::shared_ptr<Material>> sharedMaterials;
    bool castShadows = true;
    bool receiveShadows = true;
    /// Order among transparent things; higher draws later (over lower).
    int sortingOrder = 0;

    /// This renderer's own instance of material `index`, made from the shared one on first use (a default lit
    /// material when there is none).
    Material& material(size_t index = 0);
    const std::shared_ptr<Material>& sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// The material that draws sub-mesh `index`, or null.
    Material* materialFor(size_t index) const;

    /// The box around what it draws, in world space.
    virtual Bounds worldBounds() = 0;
    /// Whether a camera drew it in the last frame.
    bool isVisible() const { return visible_; }

    /// Drawables that build their triangles each frame (sprites, lines, trails) add them here, in world space,
    /// facing `eye` where they turn to the camera. Others add nothing.
    virtual void Build(ImmediateGeometry& out, const Vec3& eye) {
        (void)out;
        (void)eye;
    }
    /// Whether Build makes the geometry (rather than a mesh).
    virtual bool immediate() const { return true; }
    /// The texture that Build's geometry shows in place of the material's, or null.
    virtual Texture* immediateTexture() const { return nullptr; }

    /// Drawables that make their own draw in the opaque pass (particle cubes, one instanced draw) say so here.
    /// DrawSelf then runs with the program of material 0 in use and the material bound, and again in the sun's
    /// shadow pass with the shadow program when it casts shadows; `eye` is the camera's position in both. It may
    /// bind its own vertex array and buffers but leaves the program and the blend, depth and culling state alone,
    /// and returns the triangles it drew.
    virtual bool drawsItself() const { return false; }
    virtual int DrawSelf(const Vec3& eye) {
        (void)eye;
        return 0;
    }

    void Enabled() override;
    void Disabled() override;

    // Kept by the renderer.
    bool visible_ = false;

private:
    ListSlot slot_;
    std::vector<bool> ownsInstance_;
};
