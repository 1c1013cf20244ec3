/*
 * Reads sprites and pictures by name from content and turns images into triangles. Both codecs go
 * through one shared loader, which SetLoader has to supply before a named sprite is read.
 * UiImage::Populate takes the transform's rectangle, the sprite's texture coordinates and the draw
 * colour, and picks a plain quad, Sliced or Filled by image type. The fills cut position and
 * texture coordinates by the same fractions, so the picture is uncovered rather than squeezed.
 */
#include "platform/ui/ui_image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/type.h"
#include "platform/ui/rect_transform.h"

namespace {

// A static inside a function is built on first use, so setting the loader does not depend on the
// order in which files are initialised.
Codec<std::shared_ptr<UiSprite>>::Loader& SpriteLoader() {
    static Codec<std::shared_ptr<UiSprite>>::Loader loader;
    return loader;
}

}  // namespace

void Codec<std::shared_ptr<UiSprite>>::SetLoader(Loader loader) { SpriteLoader() = std::move(loader); }

void Codec<std::shared_ptr<UiSprite>>::Read(const YAML::Node& node, std::shared_ptr<UiSprite>& value,
                                            ReadContext& ctx) {
    // A null node, an empty name and "none" all mean no sprite; "none" is also what Print writes
    // for one.
    std::string name = node.IsNull() ? "" : detail::ScalarOf(node, ctx);
    if (name.empty() || name == "none") {
        value = nullptr;
        return;
    }
    if (!SpriteLoader()) ctx.Fail(node, "no sprites can be named here: " + name);
    value = SpriteLoader()(name);
    if (!value) ctx.Fail(node, "no sprite is called " + name);
}

void Codec<std::shared_ptr<UiTexture>>::Read(const YAML::Node& node, std::shared_ptr<UiTexture>& value,
                                             ReadContext& ctx) {
    std::shared_ptr<UiSprite> sprite;
    Codec<std::shared_ptr<UiSprite>>::Read(node, sprite, ctx);
    value = sprite ? sprite->texture : nullptr;
    // Print writes a picture by this name, so it is put on the texture itself.
    if (value) value->name = sprite->name;
}

void UiImage::Describe(Type<UiImage>& type) {
    type.Base<Graphic>()
        .Field("sprite", &UiImage::sprite)
        .Field("imageType", &UiImage::imageType)
        .Field("preserveAspect", &UiImage::preserveAspect)
        .Field("fillCenter", &UiImage::fillCenter)
        .Field("fillMethod", &UiImage::fillMethod)
        .Field("fillOrigin", &UiImage::fillOrigin)
        .Field("fillAmount", &UiImage::fillAmount)
        .Field("fillClockwise", &UiImage::fillClockwise)
        .Field("pixelsPerUnitMultiplier", &UiImage::pixelsPerUnitMultiplier);
}

float UiImage::preferredSize(int axis) const { return sprite ? sprite->size()[axis] : -1; }

void UiImage::Populate(UiMesh& mesh, float) {
    Rect r = rectTransform().rect();
    Rect uv = sprite ? sprite->uvRect() : Rect{Vec2(0), Vec2(1)};
    Color color = drawColor();
    switch (imageType) {
        case ImageType::Sliced:
            // Sliced reads the sprite's border, so an image without a sprite drops through to the
            // plain quad.
            if (sprite) return Sliced(mesh, r, uv, color);
            break;
        case ImageType::Filled:
            return Filled(mesh, r, uv, color);
        case ImageType::Simple:
            break;
    }
    if (preserveAspect && sprite) {
        Vec2 own = sprite->texelRect().size;
        if (own.x > 0 && own.y > 0) {
            // The smaller ratio fits both ways: a 20 by 20 sprite in a 100 by 40 rectangle has
            // ratios 5 and 2, and is drawn 40 by 40.
            float scale = std::min(r.size.x / own.x, r.size.y / own.y);
            Vec2 size = own * scale;
            r = {r.center() - size * 0.5f, size};
        }
    }
    mesh.Quad(r, uv, color);
}

void UiImage::Sliced(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color) const {
    const Vec4& b = sprite->border;  // left, bottom, right, top in texels
    // Texels per canvas unit for the borders: 16 texels at 8 a unit are 2 units, or 1 with a
    // multiplier of 2. The lower bound keeps a zero multiplier from dividing by zero.
    float perUnit = sprite->pixelsPerUnit * std::max(pixelsPerUnitMultiplier, 1e-4f);
    Vec2 lo(b.x / perUnit, b.y / perUnit), hi(b.z / perUnit, b.w / perUnit);
    // Borders wider than the rectangle shrink together.
    for (int a = 0; a < 2; ++a) {
        // Each axis shrinks on its own: borders of 6 and 2 in a width of 4 get k = 0.5 and become
        // 3 and 1, leaving no middle.
        float sum = lo[a] + hi[a];
        if (sum > r.size[a] && sum > 0) {
            float k = r.size[a] / sum;
            lo[a] *= k;
            hi[a] *= k;
        }
    }
    Vec2 texel(uv.size.x / sprite->texelRect().size.x, uv.size.y / sprite->texelRect().size.y);
    float xs[4] = {r.min.x, r.min.x + lo.x, r.max().x - hi.x, r.max().x};
    float ys[4] = {r.min.y, r.min.y + lo.y, r.max().y - hi.y, r.max().y};
    // The texture cuts use the full border even when the drawn one has shrunk, so corners are
    // scaled down, not cropped.
    float us[4] = {uv.min.x, uv.min.x + b.x * texel.x, uv.max().x - b.z * texel.x, uv.max().x};
    float vs[4] = {uv.min.y, uv.min.y + b.y * texel.y, uv.max().y - b.w * texel.y, uv.max().y};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter) continue;
            Rect part = Rect::FromMinMax({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]});
            if (part.empty()) continue;
            mesh.Quad(part, Rect::FromMinMax({us[x], vs[y]}, {us[x + 1], vs[y + 1]}), color);
        }
}

void UiImage::Filled(UiMesh& mesh, const Rect& r, const Rect& uv, const Color& color) const {
    float amount = Math::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod != FillMethod::Radial) {
        int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
        Rect part = r, partUv = uv;
        part.size[axis] *= amount;
        partUv.size[axis] *= amount;
        // Moves the part to the far end: from 0 to 10 at an amount of 0.3 it covers 7 to 10.
        if (fillOrigin == 1) {
            part.min[axis] = r.max()[axis] - part.size[axis];
            partUv.min[axis] = uv.max()[axis] - partUv.size[axis];
        }
        mesh.Quad(part, partUv, color);
        return;
    }
    // A fan from the middle over the edge of the square [-1, 1]^2, mapped onto the rectangle.
    const float pi = 3.14159265358979f;
    // Angles run anticlockwise from the right, so these are bottom, right, top and left, in the
    // order of `fillOrigin`.
    const float starts[4] = {-pi / 2, 0, pi / 2, pi};
    float start = starts[std::clamp(fillOrigin, 0, 3)];
    float sweep = amount * 2 * pi * (fillClockwise ? -1 : 1);
    // Dividing by the larger component pushes a direction out to the square's edge: 45 degrees
    // gives (1, 1).
    auto edge = [](float angle) {
        Vec2 d(std::cos(angle), std::sin(angle));
        return d / std::max(std::abs(d.x), std::abs(d.y));
    };
    std::vector<float> angles{start};
    // The square's corners that the sweep passes.
    for (int k = -8; k <= 8; ++k) {
        // Without a vertex at each corner passed, the fan would cut straight across it. `t` is the
        // corner's fraction of the sweep: a clockwise quarter from the bottom passes -3pi/4 at t =
        // 0.5. The strict bounds keep the two ends from being added twice.
        float corner = pi / 4 + k * pi / 2;
        float t = (corner - start) / sweep;
        if (t > 0 && t < 1) angles.push_back(corner);
    }
    // Orders by progress along the sweep, because a clockwise sweep meets the corners by falling
    // angle. The start stays first.
    std::sort(angles.begin() + 1, angles.end(),
              [&](float a, float b) { return (a - start) / sweep < (b - start) / sweep; });
    angles.push_back(start + sweep);
    auto add = [&](Vec2 p) {
        // Maps -1..1 to 0..1, one fraction for both rectangle and texture.
        Vec2 f = p * 0.5f + Vec2(0.5f);
        return mesh.Add(r.min + r.size * f, uv.min + uv.size * f, color);
    };
    uint32_t middle = add(Vec2(0));
    uint32_t previous = add(edge(angles[0]));
    for (size_t i = 1; i < angles.size(); ++i) {
        // The order of the corners depends on the direction, so that triangles always wind
        // clockwise, as UiMesh::Quad does.
        uint32_t next = add(edge(angles[i]));
        if (fillClockwise)
            mesh.Triangle(middle, previous, next);
        else
            mesh.Triangle(middle, next, previous);
        previous = next;
    }
}

void RawImage::Describe(Type<RawImage>& type) {
    type.Base<Graphic>().Field("picture", &RawImage::picture).Field("uvRect", &RawImage::uvRect);
}

void RawImage::Populate(UiMesh& mesh, float) {
    mesh.Quad(rectTransform().rect(), {{uvRect.x, uvRect.y}, {uvRect.z, uvRect.w}}, drawColor());
}
