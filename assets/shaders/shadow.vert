#version 300 es
// The sun's depth map: positions only, placed per instance.

uniform mat4 u_lightViewProj;

in vec3 a_position;
in vec4 a_placement0;
in vec4 a_placement1;
in vec4 a_placement2;

void main() {
    vec4 p = vec4(a_position, 1.0);
    gl_Position = u_lightViewProj * vec4(dot(a_placement0, p), dot(a_placement1, p), dot(a_placement2, p), 1.0);
}
