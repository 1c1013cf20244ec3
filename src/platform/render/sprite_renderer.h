#pragma once
// Draws a sprite as a flat picture in its object's x-y plane, at the object's placement, tinted by a colour and
// blended over what is behind it.

#include <memory>

#include "platform/render/drawable.h"
#include "platform/render/sprite.h"

class SpriteRenderer : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);
    SpriteRenderer() { castShadows = receiveShadows = false; }

    std::shared_ptr<Sprite> sprite;
    Color color{1, 1, 1, 1};
    bool flipX = false;
    bool flipY = false;

    Bounds worldBounds() override;
    void Build(ImmediateGeometry& out, const Vec3& eye) override;
    Texture* immediateTexture() const override { return sprite ? sprite->texture.get() : nullptr; }

private:
    void Corners(Vec3 (&corners)[4]);
};
