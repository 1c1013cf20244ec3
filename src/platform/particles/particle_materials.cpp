/*
 * Makes the default particle texture and material on first use and keeps each in a function-local
 * static, so every later call hands out the same shared object. Billboard and AddTextures both
 * take their texture from SoftDot, so changing that texture changes it for both.
 */
#include "platform/particles/particle_materials.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/asset_store.h"
#include "platform/render/material.h"
#include "platform/render/texture.h"

namespace ParticleMaterials {

std::shared_ptr<Texture2D> SoftDot() {
    static const std::shared_ptr<Texture2D> dot = [] {
        constexpr int kSize = 64;
        auto texture = std::make_shared<Texture2D>(kSize, kSize);
        texture->name = kDotName;
        texture->wrapMode = TextureWrap::Clamp;
        std::vector<Color32> texels(kSize * kSize);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                // Texel centres map to -1..1, symmetric about the middle: x = 0 gives -0.984 and x
                // = 63 gives 0.984.
                float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
                float r = std::sqrt(dx * dx + dy * dy);
                // Densest in the middle, falling smoothly all the way to nothing at the rim, so that overlapping
                // dots blend into one cloud.
                float t = std::clamp(1 - r, 0.0f, 1.0f);
                // Smoothstep flattens the fade at both ends. Halfway out, t = 0.5 gives alpha 0.5,
                // stored as 127; the corners, where r exceeds 1, stay at 0.
                float alpha = t * t * (3 - 2 * t);
                texels[static_cast<size_t>(y * kSize + x)] = Color32(255, 255, 255, static_cast<uint8_t>(alpha * 255));
            }
        texture->SetPixels(texels);
        texture->Apply();
        return texture;
    }();
    return dot;
}

std::shared_ptr<Material> Billboard() {
    static const std::shared_ptr<Material> material = [] {
        auto m = std::make_shared<Material>("unlit");
        m->name = "particle billboard";
        m->blend = BlendMode::Alpha;
        m->mainTexture = SoftDot();
        return m;
    }();
    return material;
}

void AddTextures() { AssetStore<Texture>::Add(kDotName, SoftDot()); }

}  // namespace ParticleMaterials
