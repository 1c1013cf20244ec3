#pragma once
// Hands the interface to the renderer. Overlay canvases become the renderer's overlay quads, drawn after every
// camera; world canvases draw among the transparent things through a WorldCanvasLayer per batch on the canvas's
// object. Pictures kept on the CPU (the glyph atlas) are sent as textures, again whenever they change, and sprites
// that content names come from the renderer's sprite store.
//
// At start-up the application calls Interface::Install; the drawing system calls Interface::Draw before
// Renderer::Render each frame.

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas_batcher.h"
#include "platform/ui/ui_texture.h"

class Renderer;

/// A texture that the renderer holds, as interface graphics see it.
class SharedUiTexture : public UiTexture {
public:
    explicit SharedUiTexture(std::shared_ptr<Texture> texture)
        : UiTexture(texture->width(), texture->height()), texture_(std::move(texture)) {}
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
};

namespace Interface {

/// Names the interface's types to the member table, lets content name sprites from the renderer's store, and aims
/// pointers at world canvases through the main camera.
void Install();

/// Lays out every canvas and queues the overlays for the renderer's next frame; the screen is Input's.
void Draw(Renderer& renderer);
/// The renderer's texture for an interface texture; null for plain colour.
Texture* TextureFor(const std::shared_ptr<UiTexture>& texture);
/// An interface sprite of a renderer sprite, with its border for slicing.
std::shared_ptr<UiSprite> SpriteOf(const Sprite& sprite);
/// Lets content name interface sprites by the renderer's sprite names.
void UseSpriteStore();

}  // namespace Interface

/// One batch of a world canvas, drawn among the transparent things; made and dropped by Interface::Draw.
class WorldCanvasLayer : public Drawable {
public:
    static void Describe(Type<WorldCanvasLayer>& type);

    Bounds worldBounds() override { return bounds_; }
    void Build(ImmediateGeometry& out, const Vec3& eye) override;
    Texture* immediateTexture() const override { return texture_; }

    /// Takes batch `index` of a canvas's draw.
    void Take(const std::shared_ptr<const CanvasDraw>& draw, size_t index);

private:
    std::shared_ptr<const CanvasDraw> draw_;
    size_t index_ = 0;
    Texture* texture_ = nullptr;
    Bounds bounds_;
};
