#version 300 es
// Unlit: texture times vertex colour times the material's colour, faded into the fog.

precision mediump float;

#include "frame.glsl"

uniform vec4 u_color;
uniform sampler2D u_mainTex;

in vec2 v_uv;
in vec4 v_color;
in float v_fog;

out vec4 fragColor;

void main() {
    vec4 c = texture(u_mainTex, v_uv) * v_color * u_color;
    fragColor = vec4(mix(u_fogColor.rgb, c.rgb, v_fog), c.a);
}
