#version 300 es
// Lit surfaces: albedo (vertex colour, material colour, main texture) times the ambient hemisphere, the sun less
// its shadow and the point lights; bright colours roll off towards white; then fog. The shadow map is read by
// filtered comparisons, each of them blending the four nearest texels' tests: a hard shadow takes two of them half a
// texel from the point, on the diagonals that alternate from pixel to pixel, which together weigh the nine nearest
// texels as a tent, so that its edge is a ramp two texels wide instead of a staircase of whole texels;
// SOFT_SHADOWS takes eight spread over ten texels.

precision highp float;
precision highp sampler2DShadow;

#include "frame.glsl"

uniform sampler2D u_mainTex;
uniform sampler2DShadow u_shadowMap;
uniform float u_receiveShadows;

in vec4 v_base;
in vec3 v_sun;
in vec3 v_world;
#ifdef TEXTURED
in vec2 v_uv;
#endif
#ifdef SHADOWS
in vec3 v_shadow;
#endif
#ifdef POINT_LIGHTS
in vec3 v_normal;
in vec3 v_albedo;
#endif

out vec4 fragColor;

#ifdef SHADOWS
float SunShadow() {
    vec3 s = v_shadow;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
#ifdef SOFT_SHADOWS
    // Eight taps 1.25 texels apart across and along: whichever way an edge runs, they spread over it evenly, and
    // their ramps of a texel each join into one of ten.
    const vec2 taps[8] = vec2[](vec2(-3.5, 0.5), vec2(-2.5, -1.5), vec2(-1.5, 2.5), vec2(-0.5, -3.5), vec2(0.5, 3.5),
                                vec2(1.5, -2.5), vec2(2.5, 1.5), vec2(3.5, -0.5));
    float lit = 0.0;
    for (int i = 0; i < 8; ++i) lit += texture(u_shadowMap, s + vec3(taps[i] * (1.25 * u_shadowParams.y), 0.0));
    return lit * 0.125;
#else
    // Two of the tent's four taps here, the other two in the neighbouring pixels (a checkerboard): half the reads,
    // and the eye blends the pairs into the tent's ramp.
    float h = u_shadowParams.y * 0.5;
    vec2 o = fract((gl_FragCoord.x + gl_FragCoord.y) * 0.5) > 0.25 ? vec2(h, -h) : vec2(h, h);
    return 0.5 * (texture(u_shadowMap, s + vec3(o, 0.0)) + texture(u_shadowMap, s - vec3(o, 0.0)));
#endif
}
#endif

void main() {
    vec3 sun = v_sun;
#ifdef SHADOWS
    if (u_receiveShadows > 0.5 && sun.r + sun.g + sun.b > 0.0) sun *= 1.0 - u_shadowParams.x * (1.0 - SunShadow());
#endif
    vec3 lit = v_base.rgb + sun;
#ifdef POINT_LIGHTS
    vec3 n = normalize(v_normal);
    int points = int(u_pointCount.x);
    for (int i = 0; i < points; ++i) {
        vec3 toLight = u_pointPos[i].xyz - v_world;
        float fade = clamp(1.0 - length(toLight) * u_pointPos[i].w, 0.0, 1.0);
        lit += v_albedo * u_pointColor[i].rgb * (fade * fade * max(dot(n, normalize(toLight)), 0.0));
    }
#endif
    float alpha = v_base.a;
#ifdef TEXTURED
    vec4 texel = texture(u_mainTex, v_uv);
    lit *= texel.rgb;
    alpha *= texel.a;
#endif
    vec3 over = max(lit - 0.8, 0.0);
    lit = min(lit, 0.8) + over / (1.0 + 5.0 * over);
    float fog = clamp((u_fogParams.y - length(v_world - u_cameraPos.xyz)) * u_fogParams.z, 0.0, 1.0);
    fragColor = vec4(mix(u_fogColor.rgb, lit, u_fogParams.w > 0.5 ? fog : 1.0), alpha);
}
