#version 300 es
// Lit surfaces: albedo from the vertex colour, the material's colour and its main texture; light from a
// hemisphere of ambient (sky above, ground below), the sun with its shadow, and up to eight point lights; then fog.
// SOFT_SHADOWS takes four filtered taps of the shadow map, otherwise one.

precision highp float;
precision highp sampler2DShadow;

#include "frame.glsl"

uniform vec4 u_color;
uniform sampler2D u_mainTex;
uniform sampler2DShadow u_shadowMap;
uniform float u_receiveShadows;

in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec3 v_shadow;

out vec4 fragColor;

float SunShadow() {
    vec3 s = v_shadow;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
    float d = u_shadowParams.y * 1.2;
    float lit = texture(u_shadowMap, s + vec3(-d, -0.4 * d, 0.0)) + texture(u_shadowMap, s + vec3(d, 0.4 * d, 0.0)) +
                texture(u_shadowMap, s + vec3(-0.4 * d, d, 0.0)) + texture(u_shadowMap, s + vec3(0.4 * d, -d, 0.0));
    return lit * 0.25;
#else
    return texture(u_shadowMap, s);
#endif
}

void main() {
    vec4 albedo = texture(u_mainTex, v_uv) * v_color * u_color;
    vec3 n = normalize(v_normal);
    vec3 light = mix(u_ambientGround.rgb, u_ambientSky.rgb, n.y * 0.5 + 0.5);
    float sun = max(dot(n, u_sunDir.xyz), 0.0);
    if (sun > 0.0 && u_shadowParams.w * u_receiveShadows > 0.5)
        sun *= 1.0 - u_shadowParams.x * (1.0 - SunShadow());
    light += u_sunColor.rgb * sun;
    int points = int(u_pointCount.x);
    for (int i = 0; i < points; ++i) {
        vec3 toLight = u_pointPos[i].xyz - v_world;
        float fade = clamp(1.0 - length(toLight) * u_pointPos[i].w, 0.0, 1.0);
        light += u_pointColor[i].rgb * (fade * fade * max(dot(n, normalize(toLight)), 0.0));
    }
    // Bright sunlit colours roll off towards white rather than clip.
    vec3 lit = albedo.rgb * light;
    vec3 over = max(lit - 0.8, 0.0);
    lit = min(lit, 0.8) + 0.2 * (1.0 - exp(-over * 5.0));
    float fog = clamp((u_fogParams.y - length(v_world - u_cameraPos.xyz)) * u_fogParams.z, 0.0, 1.0);
    vec3 colour = mix(u_fogColor.rgb, lit, u_fogParams.w > 0.5 ? fog : 1.0);
    fragColor = vec4(colour, albedo.a);
}
