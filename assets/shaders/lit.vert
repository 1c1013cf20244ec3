#version 300 es
// Lit surfaces. The placement rows come per instance; the normal turns with the placement's cofactor matrix, so
// that stretched objects keep true normals. Voxel faces are flat, so the ambient hemisphere and the sun are worked
// out per vertex; the sun's shadow, point lights and fog per pixel. Defines: TEXTURED (the main texture), SHADOWS
// (the sun casts), POINT_LIGHTS.

#include "frame.glsl"

uniform vec4 u_color;
uniform vec4 u_mainTexST;

in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_placement0;
in vec4 a_placement1;
in vec4 a_placement2;

out vec4 v_base;  // albedo times ambient light; albedo's alpha
out vec3 v_sun;   // albedo times sunlight
out vec3 v_world;
#ifdef TEXTURED
out vec2 v_uv;
#endif
#ifdef SHADOWS
out vec3 v_shadow;
#endif
#ifdef POINT_LIGHTS
out vec3 v_normal;
out vec3 v_albedo;
#endif

void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(a_placement0, p), dot(a_placement1, p), dot(a_placement2, p));
    vec3 c0 = vec3(a_placement0.x, a_placement1.x, a_placement2.x);
    vec3 c1 = vec3(a_placement0.y, a_placement1.y, a_placement2.y);
    vec3 c2 = vec3(a_placement0.z, a_placement1.z, a_placement2.z);
    vec3 normal = normalize(mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * a_normal);
    vec4 albedo = a_color * u_color;
    v_base = vec4(albedo.rgb * mix(u_ambientGround.rgb, u_ambientSky.rgb, normal.y * 0.5 + 0.5), albedo.a);
    v_sun = albedo.rgb * u_sunColor.rgb * max(dot(normal, u_sunDir.xyz), 0.0);
    v_world = world;
#ifdef TEXTURED
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
#endif
#ifdef SHADOWS
    v_shadow = (u_shadowMatrix * vec4(world + normal * u_shadowParams.z, 1.0)).xyz;
#endif
#ifdef POINT_LIGHTS
    v_normal = normal;
    v_albedo = albedo.rgb;
#endif
    gl_Position = u_viewProj * vec4(world, 1.0);
}
