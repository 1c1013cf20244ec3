/*
 * Turns a sprite's optional rectangle and scale into the texel area and world size that drawing
 * uses. size() builds on pixelRect(), so both share its fallbacks.
 */
#include "platform/render/sprite.h"

#include "platform/render/asset_store.h"
#include "platform/scene/type.h"

void Sprite::Describe(Type<Sprite>& type) {
    type.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("pixelsPerUnit", &Sprite::pixelsPerUnit)
        .Field("border", &Sprite::border);
}

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture, float pixelsPerUnit) {
    auto sprite = std::make_shared<Sprite>();
    // The name is read before the pointer is moved away on the next line.
    if (texture) sprite->name = texture->name;
    sprite->texture = std::move(texture);
    sprite->pixelsPerUnit = pixelsPerUnit;
    return sprite;
}

Vec4 Sprite::pixelRect() const {
    // Width and height must both be positive; otherwise the whole texture counts, or 1 by 1
    // without a texture.
    if (rect.z > 0 && rect.w > 0) return rect;
    if (!texture) return {0, 0, 1, 1};
    return {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
}

Vec2 Sprite::size() const {
    Vec4 r = pixelRect();
    // A scale of zero or less counts as 100, which avoids dividing by zero: 64 texels then span
    // 0.64 units.
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return {r.z / ppu, r.w / ppu};
}
