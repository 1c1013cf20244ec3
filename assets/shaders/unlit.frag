#version 300 es
// Unlit: texture times vertex colour times the material's colour, faded into the fog.

precision mediump float;

#include "frame.glsl"

uniform vec4 u_color;
uniform sampler2D u_mainTex;

in vec2 v_uv;
in vec4 v_color;
in vec3 v_world;

out vec4 fragColor;

void main() {
    vec4 c = texture(u_mainTex, v_uv) * v_color * u_color;
    float fog = clamp((u_fogParams.y - length(v_world - u_cameraPos.xyz)) * u_fogParams.z, 0.0, 1.0);
    fragColor = vec4(mix(u_fogColor.rgb, c.rgb, u_fogParams.w > 0.5 ? fog : 1.0), c.a);
}
