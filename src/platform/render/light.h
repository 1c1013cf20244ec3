#pragma once
// A light: the sun (directional, shining along its object's forward axis, with shadows) or a point light with a
// range. The renderer takes the brightest enabled directional light as the sun and the nearest point lights in view.

#include <cstdint>

#include "platform/core/math.h"
#include "platform/render/render_list.h"
#include "platform/scene/codec.h"
#include "platform/scene/component.h"

enum class LightType { Directional, Point };
enum class LightShadows { None, Hard, Soft };

template <>
struct EnumNames<LightType> {
    static constexpr std::pair<std::string_view, LightType> list[] = {{"directional", LightType::Directional},
                                                                      {"point", LightType::Point}};
    static constexpr std::span<const std::pair<std::string_view, LightType>> values{list};
};
template <>
struct EnumNames<LightShadows> {
    static constexpr std::pair<std::string_view, LightShadows> list[] = {
        {"none", LightShadows::None}, {"hard", LightShadows::Hard}, {"soft", LightShadows::Soft}};
    static constexpr std::span<const std::pair<std::string_view, LightShadows>> values{list};
};

class Light : public Component {
public:
    static void Describe(Type<Light>& type);
    ~Light() override;

    LightType type = LightType::Directional;
    Color color{1.0f, 0.95f, 0.85f, 1};
    float intensity = 1;
    /// How far a point light reaches, in world units.
    float range = 10;
    /// Soft shadows need quality 1; at quality 0 they are drawn hard.
    LightShadows shadows = LightShadows::None;
    /// 0..1: how much of the sun a shadow takes away.
    float shadowStrength = 1;
    /// World units by which shadow tests are pushed towards the light and along the surface normal.
    float shadowBias = 0.05f;
    float shadowNormalBias = 0.05f;
    /// How far from the camera shadows reach, in world units.
    float shadowDistance = 60;

    void Enabled() override;
    void Disabled() override;

private:
    ListSlot slot_;
};
