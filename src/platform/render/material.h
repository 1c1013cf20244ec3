#pragma once
// How a surface is drawn: a shader program by name ("lit" by default, "unlit"), a colour, a main texture with its
// offset and scale, how it blends, and further named colours, numbers and textures that the shader reads as
// uniforms of the same name. Materials are shared assets; a renderer makes its own instance on its first write.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/texture.h"
#include "platform/scene/codec.h"

enum class BlendMode { Opaque, Alpha, Additive };

template <>
struct EnumNames<BlendMode> {
    static constexpr std::pair<std::string_view, BlendMode> list[] = {
        {"opaque", BlendMode::Opaque}, {"alpha", BlendMode::Alpha}, {"additive", BlendMode::Additive}};
    static constexpr std::span<const std::pair<std::string_view, BlendMode>> values{list};
};

class Material {
public:
    static constexpr std::string_view kAssetKind = "material";
    using AssetBase = Material;
    static void Describe(Type<Material>& type);

    Material() = default;
    explicit Material(std::string shader) : shader(std::move(shader)) {}

    std::string name;
    /// The program: files SHADER.vert and SHADER.frag in the shader folder.
    std::string shader = "lit";
    Color color{1, 1, 1, 1};
    std::shared_ptr<Texture> mainTexture;
    Vec2 mainTextureOffset{0, 0};
    Vec2 mainTextureScale{1, 1};
    BlendMode blend = BlendMode::Opaque;
    /// Draws back faces too.
    bool doubleSided = false;
    /// Order among transparent things at the same distance; higher draws later.
    int sortingOrder = 0;

    /// Named values. "_Color" and "_MainTex" are the colour and main texture above.
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture> texture);
    std::shared_ptr<Texture> GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    /// A copy with its own values, named after this one with " (Instance)".
    std::shared_ptr<Material> Clone() const;

    struct Value {
        std::string name;
        Vec4 vector{0};  ///< colours; a number is in x
        bool isColor = true;
    };
    struct NamedTexture {
        std::string name;
        std::shared_ptr<Texture> texture;
    };
    const std::vector<Value>& values() const { return values_; }
    const std::vector<NamedTexture>& textures() const { return textures_; }

private:
    Value* FindValue(std::string_view property);
    const Value* FindValue(std::string_view property) const;

    std::vector<Value> values_;
    std::vector<NamedTexture> textures_;
};
