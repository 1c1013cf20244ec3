#version 300 es
// Unlit: vertex colour times the material's colour (times the main texture), faded into the fog.

precision mediump float;

#include "frame.glsl"

uniform sampler2D u_mainTex;

in vec4 v_color;
in vec3 v_world;
#ifdef TEXTURED
in vec2 v_uv;
#endif

out vec4 fragColor;

void main() {
    vec4 c = v_color;
#ifdef TEXTURED
    c *= texture(u_mainTex, v_uv);
#endif
    float fog = clamp((u_fogParams.y - length(v_world - u_cameraPos.xyz)) * u_fogParams.z, 0.0, 1.0);
    fragColor = vec4(mix(u_fogColor.rgb, c.rgb, u_fogParams.w > 0.5 ? fog : 1.0), c.a);
}
