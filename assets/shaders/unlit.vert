#version 300 es
// Unlit surfaces, sprites, lines, trails and interface quads: the placement rows come per instance (or are the
// identity for geometry already in place). Defines: TEXTURED.

#include "frame.glsl"

uniform vec4 u_color;
uniform vec4 u_mainTexST;

in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_placement0;
in vec4 a_placement1;
in vec4 a_placement2;

out vec4 v_color;
out vec3 v_world;
#ifdef TEXTURED
out vec2 v_uv;
#endif

void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(a_placement0, p), dot(a_placement1, p), dot(a_placement2, p));
    v_color = a_color * u_color;
    v_world = world;
#ifdef TEXTURED
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
#endif
    gl_Position = u_viewProj * vec4(world, 1.0);
}
