#version 300 es
// Lit surfaces: the placement rows come per instance; the normal turns with the placement's cofactor matrix, so
// that stretched objects keep true normals. The shadow-map position is worked out per vertex.

#include "frame.glsl"

uniform vec4 u_mainTexST;

in vec3 a_position;
in vec3 a_normal;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_placement0;
in vec4 a_placement1;
in vec4 a_placement2;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec3 v_shadow;

void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(a_placement0, p), dot(a_placement1, p), dot(a_placement2, p));
    vec3 c0 = vec3(a_placement0.x, a_placement1.x, a_placement2.x);
    vec3 c1 = vec3(a_placement0.y, a_placement1.y, a_placement2.y);
    vec3 c2 = vec3(a_placement0.z, a_placement1.z, a_placement2.z);
    vec3 normal = normalize(mat3(cross(c1, c2), cross(c2, c0), cross(c0, c1)) * a_normal);
    v_world = world;
    v_normal = normal;
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
    v_color = a_color;
    v_shadow = (u_shadowMatrix * vec4(world + normal * u_shadowParams.z, 1.0)).xyz;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
