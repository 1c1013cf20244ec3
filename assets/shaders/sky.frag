#version 300 es
// The sky's gradient by the height of the view direction: the zenith colour straight up, the horizon colour (the
// fog's, when there is fog, so that far things melt into it) at the horizon, and the ground colour straight down.
// Above, the zenith's colour comes in quickly; below, the ground's comes in gently from the horizon, so the haze
// lies on the ground's edge as it does on a far field.

precision highp float;

#include "frame.glsl"

in vec3 v_direction;

out vec4 fragColor;

void main() {
    vec3 d = normalize(v_direction);
    vec3 horizon = u_fogParams.w > 0.5 ? u_fogColor.rgb : u_skyHorizon.rgb;
    float up = sqrt(clamp(d.y, 0.0, 1.0));
    float down = smoothstep(0.0, 0.6, -d.y);
    vec3 sky = d.y >= 0.0 ? mix(horizon, u_skyColor.rgb, up) : mix(horizon, u_skyGround.rgb, down);
    // A warm glow around the sun.
    float glow = pow(max(dot(d, u_sunDir.xyz), 0.0), 24.0) * u_sunDir.w;
    fragColor = vec4(sky + u_sunColor.rgb * glow * 0.35, 1.0);
}
