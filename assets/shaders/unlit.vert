#version 300 es
// Unlit surfaces, sprites, lines, trails and interface quads: the placement rows come per instance (or are the
// identity for geometry already in place).

#include "frame.glsl"

uniform vec4 u_mainTexST;

in vec3 a_position;
in vec2 a_uv;
in vec4 a_color;
in vec4 a_placement0;
in vec4 a_placement1;
in vec4 a_placement2;

out vec2 v_uv;
out vec4 v_color;
out vec3 v_world;

void main() {
    vec4 p = vec4(a_position, 1.0);
    vec3 world = vec3(dot(a_placement0, p), dot(a_placement1, p), dot(a_placement2, p));
    v_uv = a_uv * u_mainTexST.xy + u_mainTexST.zw;
    v_color = a_color;
    v_world = world;
    gl_Position = u_viewProj * vec4(world, 1.0);
}
