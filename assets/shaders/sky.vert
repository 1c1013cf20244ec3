#version 300 es
// The sky: one triangle over the whole view at the far plane; the view direction of each corner comes from the
// inverse of the view-projection.

uniform mat4 u_inverseViewProj;

out vec3 v_direction;

void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 nearPoint = u_inverseViewProj * vec4(corner, -1.0, 1.0);
    vec4 farPoint = u_inverseViewProj * vec4(corner, 1.0, 1.0);
    v_direction = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
