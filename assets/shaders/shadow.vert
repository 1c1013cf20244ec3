#version 300 es
// The sun's depth map: positions only, either already placed in the world (the gathered casters) or, with PLACED,
// placed per instance (drawables that draw themselves, such as particle cubes).

uniform mat4 u_lightViewProj;

in vec3 a_position;
#ifdef PLACED
in vec4 a_placement0;
in vec4 a_placement1;
in vec4 a_placement2;
#endif

void main() {
#ifdef PLACED
    vec4 p = vec4(a_position, 1.0);
    gl_Position = u_lightViewProj * vec4(dot(a_placement0, p), dot(a_placement1, p), dot(a_placement2, p), 1.0);
#else
    gl_Position = u_lightViewProj * vec4(a_position, 1.0);
#endif
}
